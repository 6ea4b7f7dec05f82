#!/usr/bin/env bash
# Installs the Debian packages of the given groups that are missing. Elsewhere it names them.
set -euo pipefail

packages_of() {
  case $1 in
    build)
      echo g++ make cmake ninja-build pkgconf
      echo libsdl2-dev libsdl2-mixer-dev libasound2-dev libgles-dev libegl-dev
      echo libglm-dev libstb-dev libfmt-dev libfast-float-dev libbenchmark-dev
      echo librsvg2-bin libpng-dev libfontconfig-dev fonts-quicksand
      echo abcmidi fluidsynth fluidr3mono-gm-soundfont sox libsox-fmt-base
      ;;
    play) echo libgles2 libegl1 libegl-mesa0 libgl1 libglx-mesa0 libgl1-mesa-dri ;;
    # Tests draw Cyrillic, Greek and Chinese names from the machine's fonts.
    test) echo libgtest-dev libgmock-dev xvfb xauth xdotool tzdata fonts-dejavu-core fonts-droid-fallback dpkg-dev file ;;
    web) echo emscripten nodejs webp ;;
    browser) echo chromium fonts-dejavu-core fonts-droid-fallback ;;
    package) echo dpkg-dev file ;;
    format) echo clang-format ;;
    check) echo clang clang-tidy libclang-rt-dev llvm ;;
    *)
      echo "usage: install_packages.sh build|play|test|web|browser|package|format|check..." >&2
      exit 2
      ;;
  esac
}

is_installed() { [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$1" 2>/dev/null) == installed* ]]; }

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

wanted=$(for group in "$@"; do packages_of "$group"; done)

if ! command -v apt-get >/dev/null; then
  printf 'This needs what Debian calls:\n%s\n' "$wanted"
  exit 0
fi

missing=()
for package in $wanted; do
  is_installed "$package" || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

echo "Installing ${missing[*]}"
as_root apt-get update
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
