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
