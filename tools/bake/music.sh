#!/usr/bin/env bash
# Bakes a piece of music into a seamless loop. The piece keeps one tempo throughout.
set -euo pipefail
export LC_ALL=C

usage="usage: music.sh PIECE.abc OUTPUT.ogg SOUNDFONT"
score=${1:?$usage} output=${2:?$usage} soundfont=${3:?$usage}

readonly rate=44100
readonly loudness=-24 # RMS in dB, about 6 under the creatures' voices.
readonly quality=1    # Vorbis: about 70 kbit/s, which keeps the browser's download small.

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sox() { command sox -R -V1 "$@"; }

# abc2midi reports a bar of the wrong length and carries on, with the voices out of step.
write_midi() {
  if ! abc2midi "$score" -o "$work/piece.mid" >"$work/log" || grep -qE 'Warning|Error' "$work/log"; then
    sed "s|^|$score: |" "$work/log" >&2
    exit 1
  fi
}

# The written length in samples. Tracks end a few ticks late, so count whole beats.
loop_length() {
  mftext "$work/piece.mid" | awk -F '[= ]+' -v rate=$rate '
    /^Header/      { ticks_per_beat = $NF }
    /Tempo,/       { seconds_per_beat = $NF / 1e6 }
    /end of track/ { if ($2 > ticks) ticks = $2 }
    END            { printf "%.0f", int(ticks / ticks_per_beat) * seconds_per_beat * rate }'
}

perform() {
  fluidsynth -niq -r $rate -g 0.5 -O float -F "$work/take.wav" \
    -o synth.dynamic-sample-loading=1 -o synth.chorus.active=0 \
    -o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.4 -o synth.reverb.width=0.9 \
    -o synth.reverb.level=0.7 "$soundfont" "$work/piece.mid"
}

# What rings on past the last bar is laid over the first, as if the players had gone round again.
fold_tail() {
  local length=$1
  sox "$work/take.wav" "$work/body.wav" trim 0 "${length}s"
  sox "$work/take.wav" "$work/tail.wav" trim "${length}s" fade h 0 -0 0.5
  sox -m -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$work/loop.wav"
}

encode() {
  local gain
  gain=$(sox "$work/loop.wav" -n stats 2>&1 | awk -v to=$loudness '/^RMS lev/ { print to - $4 }')
  mkdir -p "$(dirname "$output")"
  sox "$work/loop.wav" -C $quality --comment "" "$output" gain "$gain"
}

write_midi
perform
fold_tail "$(loop_length)"
encode
