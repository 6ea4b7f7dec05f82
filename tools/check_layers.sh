#!/usr/bin/env bash
# Fails if a source includes a header that its layer may not know.
set -euo pipefail

cd "${1:?usage: check_layers.sh SOURCE_DIR}"

find . -name '*.cpp' -o -name '*.h' | sort | xargs -r -d '\n' awk '
  BEGIN {
    # Each of these may include itself and those before it. `platform` stands beside them, on
    # `engine` alone, and only `apps` may use it or the system libraries behind it.
    count = split("engine art core garden creatures services store minigames scenes apps", stack)
    for (i = 1; i <= count; ++i) height[stack[i]] = i
  }

  function allowed(from, to) {
    if (from == to || from == "apps") return 1
    if (from == "platform") return to == "engine"
    return (to in height) && height[to] < height[from]
  }

  function complain(message) {
    printf "%s:%d: %s\n", substr(FILENAME, 3), FNR, message
    failed = 1
  }

  FNR == 1 {
    split(FILENAME, path, "/")
    layer = path[2]
    if (!(layer in height) && layer != "platform") complain(layer " is no layer")
  }

  /^[ \t]*#[ \t]*include/ {
    split($0, pieces, /["<>]/)
    header = pieces[2]
    split(header, path, "/")
    target = header ~ /^(SDL|GL|EGL|KHR|emscripten)/ ? "platform" : path[1]
    if (header ~ /\.\.\//) complain(header " should be named from src/")
    else if (((target in height) || target == "platform") && !allowed(layer, target))
      complain(layer " may not include " header)
  }

  END { exit failed }
' >&2
