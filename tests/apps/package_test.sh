#!/usr/bin/env bash
# usage: package_test.sh BUILD INSTALL_PACKAGES
# The Debian package recommends the fonts that the tests draw foreign letters from.
set -euo pipefail

build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack -G DEB -B "$scratch" --config "$build/CPackConfig.cmake" >/dev/null
recommends=$(dpkg-deb -f "$scratch"/*.deb Recommends)
fonts=$(sed -n 's/^ *test) echo //p' "$2" | grep -o 'fonts-[^ ;]*')
[[ -n $fonts ]] || { echo "FAILED: the tests name no fonts" >&2 && exit 1; }
for font in $fonts; do
  [[ ", $recommends," == *", $font,"* ]] || { echo "FAILED: $font is not recommended" >&2 && exit 1; }
done
