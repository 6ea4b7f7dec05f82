#!/usr/bin/env bash
# Bakes a sound from its recipe. A recipe has one step a line, a verb and then SoX effects:
#
#   add EFFECTS   make a piece of sound and append it to what there is
#   mix EFFECTS   make a piece of sound and lay it over what there is, from the start
#   all EFFECTS   run what there is through the effects
#
# A # starts a comment. Pitch glides (`synth SECONDS WAVE FROM:TO`) join without a click when
# each lasts a whole number of cycles: SECONDS x (FROM + TO) / 2.
set -euo pipefail
export LC_ALL=C

usage="usage: sound.sh RECIPE.sox OUTPUT.ogg"
recipe=${1:?$usage} output=${2:?$usage}

readonly rate=44100
readonly working_rate=$((rate * 8)) # SoX's sawtooth aliases audibly at the final rate.

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sound=$work/sound.wav piece=$work/piece.wav next=$work/next.wav

sox() { command sox -R -V1 "$@"; }

# Leaves headroom for the resonant filters of later steps.
make_piece() { sox -r $working_rate -c 1 -n -b 32 "$piece" "$@" gain -30; }

make_piece trim 0 0
mv "$piece" "$sound"

while read -ra step; do
  effects=("${step[@]:1}")
  case ${step[0]} in
    add) make_piece "${effects[@]}"; sox "$sound" "$piece" "$next" ;;
    mix) make_piece "${effects[@]}"; sox -m -v 1 "$sound" -v 1 "$piece" "$next" ;;
    all) sox "$sound" "$next" "${effects[@]}" ;;
    *) echo "$recipe: unknown step '${step[0]}'" >&2; exit 1 ;;
  esac
  mv "$next" "$sound"
done < <(sed 's/#.*//; /^[[:space:]]*$/d' "$recipe")

mkdir -p "$(dirname "$output")"
sox "$sound" -C 4 --comment "" "$output" rate $rate
