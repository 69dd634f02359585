#!/usr/bin/env bash
# Builds the Debian package kvo-moltevanir: a Release build with the "package"
# preset (no tests, no benchmarks), then `cpack -G DEB`.
#   tools/package.sh [BUILD_DIR]      default build/package
# The last line of the output is the path of the .deb; install it with
#   sudo apt install ./kvo-moltevanir_<version>_<arch>.deb
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${1:-$root/build/package}")
cd "$root"

tools/install-deps.sh
# Files and folders of the package must not be group- or world-writable.
umask 022
cmake --preset package -B "$build"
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
