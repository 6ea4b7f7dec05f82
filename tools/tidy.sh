#!/usr/bin/env bash
# Runs clang-tidy over every source that a configured build folder compiles.
set -euo pipefail

build=${1:?usage: tidy.sh BUILD_DIR [JOBS]}
jobs=${2:-$(nproc)}

# Without carets the compiler keeps quiet about what it found in system headers.
sed -n 's/^ *"file": "\(.*\)",\?$/\1/p' "$build/compile_commands.json" | sort -u |
  xargs -d '\n' -n 1 -P "$jobs" clang-tidy -p "$build" --quiet --extra-arg=-fno-caret-diagnostics
