#!/usr/bin/env bash
# installer.sh PREFIX: stages what the Windows installer holds from the
# build in build/windows and the libraries in PREFIX, and makes
# build/windows/kvo-moltevanir-VERSION-setup.exe with NSIS (its last line
# is that path). Run by tools/windows/build.sh.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
here="$root/tools/windows"
prefix=$1
build="$root/build/windows"
stage="$build/stage"
host=x86_64-w64-mingw32

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "installer.sh: no configured build in $build" >&2; exit 1; }

rm -rf "$stage"
mkdir -p "$stage/plugins/platforms" "$stage/plugins/styles" "$stage/translations" \
  "$stage/fonts" "$stage/etc/fonts"

cp "$build/ui/Kvo_MOLTEVANIR.exe" "$build/ekscentr/Kvo_EKSCENTR.exe" "$build/cli/kvo-razv.exe" "$stage/"
cp "$root/dist/Kvo_ini.txt" "$stage/"
# The DLLs the programs load, found by walking their imports from the
# programs and plugins through PREFIX/bin (Qt, cairo and its libraries,
# the MinGW runtime).
cp "$prefix/plugins/platforms/qwindows.dll" "$stage/plugins/platforms/"
cp "$prefix/plugins/styles/qwindowsvistastyle.dll" "$stage/plugins/styles/"
"$here/needed-dlls.sh" "$prefix/bin" "$stage"/*.exe "$stage"/plugins/*/*.dll |
  while read -r dll; do cp "$dll" "$stage/"; done
for f in "$stage"/*.exe "$stage"/*.dll "$stage"/plugins/*/*.dll; do "$host-strip" --strip-unneeded "$f"; done

# Qt finds its plugins and catalogues beside the programs.
printf '[Paths]\nPrefix=.\nPlugins=plugins\nTranslations=translations\n' >"$stage/qt.conf"
cp /usr/share/qt6/translations/qtbase_ru.qm /usr/share/qt6/translations/qtbase_en.qm "$stage/translations/"
# The PDF's font, as on Linux (Liberation Sans through fontconfig), and a
# fontconfig setup that knows only the shipped fonts.
cp /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf "$stage/fonts/"
cp "$here/fonts.conf" "$stage/etc/fonts/fonts.conf"
cp "$root/LICENSE" "$stage/LICENSE.txt"

# The uninstaller removes exactly the staged files, deepest folders last.
{
  (cd "$stage" && find . -type f | sort) | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|'
  (cd "$stage" && find . -mindepth 1 -type d | sort -r) | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|'
} >"$stage.uninstall.nsh"

out="$build/kvo-moltevanir-$version-setup.exe"
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$out" "$here/installer.nsi" >/dev/null
echo "$out"
