#!/usr/bin/env bash
# Builds the Debian package kvo-moltevanir with `cpack -G DEB`.
#   tools/package.sh [BUILD_DIR]     a Release build with the "package" preset
#                                    (no tests, no benchmarks), default
#                                    build/package
#   tools/package.sh --tested-build BUILD_DIR
#                                    packs the programs of a tree configured
#                                    with the "default" preset (the tested
#                                    build: same hardening flags and prefix,
#                                    debug information stripped like the
#                                    Release's); the package check uses it so
#                                    that the binaries packed are the ones the
#                                    suite ran
# The last line of the output is the path of the .deb; install it with
#   sudo apt install ./kvo-moltevanir_<version>_<arch>.deb
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tested=false
if [ "${1:-}" = "--tested-build" ]; then
  tested=true
  shift
  [ $# -eq 1 ] || { echo "usage: tools/package.sh --tested-build BUILD_DIR" >&2; exit 2; }
fi
build=$(realpath -m "${1:-$root/build/package}")
cd "$root"

tools/install-deps.sh
# Files and folders of the package must not be group- or world-writable.
umask 022
if $tested; then
  cache="$build/CMakeCache.txt"
  [ -f "$cache" ] || { echo "$build is no configured build tree (no CMakeCache.txt)" >&2; exit 1; }
  # The manual pages name the installed settings file: the tree must have
  # been configured for the package's prefix.
  grep -qx 'CMAKE_INSTALL_PREFIX:PATH=/usr' "$cache" || {
    echo "$build is not configured with CMAKE_INSTALL_PREFIX=/usr (use the default preset)" >&2
    exit 1
  }
else
  cmake --preset package -B "$build"
fi
cmake --build "$build" -j"$(nproc)"

rm -f "$build"/deb/*.deb
(cd "$build" && cpack -G DEB -B "$build/deb")
shopt -s nullglob
debs=("$build"/deb/*.deb)
if [ ${#debs[@]} -ne 1 ]; then
  echo "cpack made ${#debs[@]} .deb files in $build/deb, expected one" >&2
  exit 1
fi
echo "${debs[0]}"
