#!/usr/bin/env bash
# Shows the layer check one include at a time.
set -euo pipefail

check=${1:?usage: check_layers_test.sh CHECK_SCRIPT}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

while read -r expected folder header; do
  rm -rf "$work/src"
  mkdir -p "$work/src/$folder"
  echo "#include $header" >"$work/src/$folder/file.h"
  "$check" "$work/src" 2>/dev/null && verdict=passes || verdict=fails
  if [[ $verdict != "$expected" ]]; then
    echo "$folder including $header $verdict" >&2
    status=1
  fi
done <<'CASES'
passes  minigames/race  "store/panel.h"
passes  core/ui         "art/goods.h"
passes  core/ui         "core/game.h"
passes  core/hand       "core/camera/camera_rig.h"
fails   core/camera     "core/hand/hand.h"
fails   core/save       "core/game.h"
fails   core            "core/ui/button.h"
passes  engine          <glm/vec2.hpp>
passes  platform/gl     <GLES3/gl3.h>
passes  platform/gl     "engine/picture.h"
passes  apps            "platform/sdl/host.h"
fails   garden          "creatures/egg.h"
fails   core/ui         "../../garden/fruit.h"
fails   engine          "art/goods.h"
fails   engine          <SDL.h>
fails   scenes          "platform/sdl/host.h"
fails   platform/sdl    "core/game.h"
fails   platform/sdl    "art/goods.h"
fails   stray           <vector>
CASES
exit $status
