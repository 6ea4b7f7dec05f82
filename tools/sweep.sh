#!/usr/bin/env bash
# Plays every screen in every window shape, platform and view, writes a contact sheet of each
# set to the folder (build/sweep by default), and prints what lies outside the window or on
# something else. Fails if anything does.
#   tools/sweep.sh [FOLDER] [PRESET]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/sweep}
preset=${2:-release}
jobs=${JOBS:-6}

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target radidode-sweep -j "$jobs" >/dev/null
sweep=build/$preset/bin/radidode-sweep
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.txt

sizes="800x480 960x540 1280x720 1920x1080 2400x1080 3840x1080 3840x2160 1080x1920"
runs=()
for size in $sizes; do
  for way in linux:flat linux:solid android:flat android:solid browser:flat; do
    runs+=("$size ${way%%:*} ${way##*:}")
  done
done

status=0
printf '%s\n' "${runs[@]}" |
  xargs -P "$jobs" -L 1 sh -c '"$0" --out "$1" --display "$2" --platform "$3" --view "$4"' \
    "$sweep" "$out" >"$out/faults.log" 2>&1 || status=$?
grep -h '^FAULT' "$out/faults.log" | sort || true
grep -h 'screens,' "$out/faults.log" | sort
echo "Sheets are in $out; each .txt file says which screen stands where."
exit $status
