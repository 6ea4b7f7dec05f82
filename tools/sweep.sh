#!/usr/bin/env bash
# Plays every screen in every window shape, platform and view, writes a contact sheet of each
# set to the folder (build/sweep by default), and prints what the player cannot read, press or
# see whole. Fails if there is any.
#   tools/sweep.sh [--short] [FOLDER] [PRESET]
# --short plays only the sets most likely to break: the smallest portrait and the shortest
# landscape phones, and the widest desktop windows.
set -euo pipefail
cd "$(dirname "$0")/.."
short=false
if [[ ${1:-} == --short ]]; then
  short=true
  shift
fi
out=${1:-build/sweep}
preset=${2:-release}
jobs=${JOBS:-4}

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target radidode-sweep -j "$jobs" >/dev/null
sweep=build/$preset/bin/radidode-sweep
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.txt "$out"/*.out "$out"/faults.log

runs=()
if $short; then
  runs=("360x640 browser flat" "390x844 android solid" "932x340 browser flat"
    "1001x333 android solid" "844x390 android flat" "3840x1080 linux solid"
    "2400x1080 linux flat")
else
  # Desktop windows, then phones: portrait, and landscape with the browser's bar showing. A
  # desktop window is never made smaller than 800 by 480, so phones play on phones and browsers.
  desktops="800x480 960x540 1280x720 1920x1080 2400x1080 3840x1080 3840x2160 1080x1920"
  phones="360x640 390x844 412x915 844x390 915x360 932x340 1001x333"
  for size in $desktops $phones; do
    ways="android:flat android:solid browser:flat"
    [[ " $desktops " == *" $size "* ]] && ways="linux:flat linux:solid $ways"
    for way in $ways; do
      runs+=("$size ${way%%:*} ${way##*:}")
    done
  done
fi

status=0
echo "Playing ${#runs[@]} sets, $jobs at a time; each is named as it finishes."
# shellcheck disable=SC2016
printf '%s\n' "${runs[@]}" |
  xargs -P "$jobs" -L 1 sh -c '
    log="$1/$2-$3-$4.out"
    "$0" --out "$1" --display "$2" --platform "$3" --view "$4" >"$log" 2>&1 && played=0 || played=$?
    grep -h "screens," "$log" || echo "$2-$3-$4: stopped with status $played"
    exit $played' \
    "$sweep" "$out" || status=$?
cat "$out"/*.out >"$out/faults.log"
grep -h '^FAULT' "$out/faults.log" | sort || true
grep -h '^error' "$out/faults.log" || true
echo "Sheets are in $out; each .txt file says which screen stands where."
exit $status
