#!/usr/bin/env bash
# test.sh PREFIX INSTALLER: the Windows build's tests under wine, as
# tools/windows/build.sh runs them: the suite of build/windows (ctest
# --preset windows: the tests, kvo-razv's files read back, the comparison
# with the Linux build, both windows under Xvfb), then the installer
# installed, started and uninstalled under wine.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
prefix=$1
installer=$2
jobs=${KVO_WINDOWS_JOBS:-$(nproc)}
[ "$jobs" -gt 10 ] && jobs=10

cd "$root"
# The wine prefix of the tests, made before they start so that parallel
# tests do not each make it.
KVO_WINEPREFIX="${KVO_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/kvo-windows-wine}"
export KVO_WINEPREFIX
[ -d "$KVO_WINEPREFIX" ] ||
  WINEPREFIX="$KVO_WINEPREFIX" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1
ctest --preset windows -j"$jobs"
tests/windows/installer_test.sh "$installer" "$root/dist/Kvo_ini.txt"
