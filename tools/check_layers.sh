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

    # Inside core the same rule holds between its parts: the plain records of the state of play,
    # the save files, the `Game` and what it holds, the widgets, the 3D camera, the `Hand`.
    count = split("state save game ui camera hand shader_test", stack)
    for (i = 1; i <= count; ++i) core_height[stack[i]] = i
    count = split("scene options vazud_record records progress catalogue game_state", files)
    for (i = 1; i <= count; ++i) core_part_of[files[i]] = "state"
    count = split("game_entity overlay stage lens convert press_router edge_furniture", files)
    for (i = 1; i <= count; ++i) core_part_of[files[i]] = "game"
    count = split("holdable pet game", files)
    for (i = 1; i <= count; ++i) core_part_of[files[i]] = "game"
  }

  # The part of core that a path below core/ belongs to: its folder, or the part of its root file.
  function core_part(rest,    pieces, stem) {
    if (split(rest, pieces, "/") > 1) return pieces[1]
    stem = rest
    sub(/\.[a-z]+$/, "", stem)
    return (stem in core_part_of) ? core_part_of[stem] : ""
  }

  function core_allowed(from, to) {
    if (from == to) return 1
    return (from in core_height) && (to in core_height) && core_height[to] < core_height[from]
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
    part = layer == "core" ? core_part(substr(FILENAME, 8)) : ""
    if (layer == "core" && !(part in core_height)) complain("core has no part for this file")
  }

  /^[ \t]*#[ \t]*include/ {
    split($0, pieces, /["<>]/)
    header = pieces[2]
    split(header, path, "/")
    target = header ~ /^(SDL|GL|EGL|KHR|emscripten)/ ? "platform" : path[1]
    if (header ~ /\.\.\//) complain(header " should be named from src/")
    else if (((target in height) || target == "platform") && !allowed(layer, target))
      complain(layer " may not include " header)
    else if (layer == "core" && target == "core" && !core_allowed(part, core_part(substr(header, 6))))
      complain("core/" part " may not include " header)
  }

  END { exit failed }
' >&2
