#!/usr/bin/env bash
# usage: program_test.sh RADIDODE_PLAYTEST
set -euo pipefail

playtest=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

fail() { echo "FAILED: $*" >&2 && exit 1; }

for run in first second; do
  printf 'wait 120\ntap 480 300\nwait 60\nshot %s.png\n' $run >script
  "$playtest" --saves $run --seed 7 --clock 2027-06-01T12:00:00 --display 640x360 script
done
cmp first.png second.png || fail "the same seed and script gave two pictures"

echo 'wait 5' | "$playtest" --saves cut_short
[[ ! -e cut_short/savefile.ini ]] || fail "the end of the input saved"

[[ $(echo quit | "$playtest" --saves closed --platform android) == ended ]] || fail "no 'ended'"
[[ -s closed/savefile.ini ]] || fail "quit did not save"

! echo 'expect Nonsense' | "$playtest" --saves failed || fail "a failed command exited with 0"
! "$playtest" --saves failed --platform toaster </dev/null || fail "a bad option exited with 0"

# Without any font on the machine, a name in letters that the game's typeface lacks still shows.
mkdir -p fontless
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >fontless/fonts.conf
printf '[VazudData]\nSize=1\nName1="Жук 好"\nx1=620\ny1=300\n' >fontless/savefile.ini
printf '[Tutorial]\nintro=1\n' >fontless/options.ini
for hint in 0 1 2 3 4 5 6 7 8; do echo "number$hint=1" >>fontless/options.ini; done
printf 'wait 30\nclick Enter Garden\nwait 10\ntap 928 32\nwait 40\nexpect Жук 好\nshot fontless.png\n' \
  >script
FONTCONFIG_FILE=$scratch/fontless/fonts.conf "$playtest" --saves fontless script >/dev/null ||
  fail "a name that no font has broke the game"
