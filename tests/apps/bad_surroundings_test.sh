#!/usr/bin/env bash
# usage: bad_surroundings_test.sh RADIDODE
set -euo pipefail

game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

# expect_refusal WORDS COMMAND...: it fails with one line that holds the words, and saves nothing.
expect_refusal() {
  local words=$1 status=0 said
  shift
  said=$(timeout 60 "$@" 2>&1) || status=$?
  if ((status != 1)) || [[ $said != *"$words"* || $said == *$'\n'* || -e $XDG_DATA_HOME ]]; then
    echo "FAILED: expected one line about '$words', got status $status and: $said" >&2
    exit 1
  fi
}

expect_refusal "OpenGL ES 3" env SDL_VIDEODRIVER=dummy "$game"
expect_refusal "cannot open a window" env SDL_VIDEODRIVER=x11 "$game"

mkdir -p "$scratch/bin" "$scratch/share/radidode"
cp "$game" "$scratch/bin/radidode"
expect_refusal "atlas.txt is missing" "$scratch/bin/radidode"

cp "$(dirname "$game")/../share/radidode/atlas.txt" "$scratch/share/radidode"
expect_refusal ".png is missing" "$scratch/bin/radidode"
