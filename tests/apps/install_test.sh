#!/usr/bin/env bash
# Installs a build under an odd prefix, moves it, and plays it from there in a real window.
set -euo pipefail

build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix/first home" >/dev/null
grep -qxF "Exec=\"$prefix/first home/bin/radidode\"" "$prefix/first home/share/applications/radidode.desktop"
mv "$prefix/first home" "$prefix/moved"
"$(dirname "$0")/window_test.sh" "$prefix/moved/bin/radidode"
