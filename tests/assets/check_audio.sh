#!/usr/bin/env bash
# Checks the baked music and sounds: lengths, levels, the loops' seams and the voices' rests.
set -euo pipefail
export LC_ALL=C

assets=${1:?usage: check_audio.sh ASSET_DIR}
status=0

# level Pk|RMS FILE [EFFECTS...]: the level in dB after the effects; silence reads as -999.
level() {
  sox -V1 "$2" -n "${@:3}" stats 2>&1 |
    awk -v row="$1" '$1 == row && $2 == "lev" { print $4 == "-inf" ? -999 : $4 }'
}

# expect WHAT VALUE LOW HIGH
expect() {
  if [[ -z $2 ]] || ! awk "BEGIN { exit !($2 >= $3 && $2 <= $4) }"; then
    echo "$1 is ${2:-unreadable}, expected $3 to $4" >&2
    status=1
  fi
}

# The peak limits of the music and of a sound add up to just under full scale.
for name in garden_morning garden_evening arcade_bounce arcade_skies arcade_dash contest; do
  file=$assets/music/$name.ogg
  expect "$name: length" "$(soxi -D "$file")" 45 90
  expect "$name: peak" "$(level Pk "$file")" -12 -5
  expect "$name: loudness" "$(level RMS "$file")" -25 -23
  # The first note takes longer than this to speak: only the last bar's echo sounds here.
  expect "$name: level after the seam" "$(level RMS "$file" trim 0 0.002)" -45 -12
  expect "$name: level before the seam" "$(level RMS "$file" trim -0.05)" -45 -12
done
expect "music: bytes" "$(cat "$assets"/music/*.ogg | wc -c)" 1 3500000

for name in sigh4 sigh6 mem cry2 growl oo_oo; do
  file=$assets/sounds/$name.ogg
  expect "$name: length" "$(soxi -D "$file")" 1 2.5
  expect "$name: peak" "$(level Pk "$file")" -12 -7.2
  # A voice restarts as soon as it ends; without a rest it would nag.
  expect "$name: closing rest" "$(level Pk "$file" trim -0.5)" -999 -60
done

file=$assets/sounds/snd_type.ogg
expect "snd_type: length" "$(soxi -D "$file")" 0.02 0.1
expect "snd_type: peak" "$(level Pk "$file")" -12 -7.2

exit $status
