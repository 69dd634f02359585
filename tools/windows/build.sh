#!/usr/bin/env bash
# The Windows build, made on Debian 12: installs the MinGW-w64 toolchain,
# wine, NSIS and Xvfb from Debian; builds what Debian has no MinGW build of
# (Qt base, cairo with pixman, libpng, FreeType, fontconfig and expat,
# dxflib, GoogleTest) from Debian's source packages, once, into a cache
# folder outside the repository that is keyed by their versions and reused
# by every later run; then builds the three programs for Windows in
# build/windows, runs the tests under wine and makes the installer.
#
#   tools/windows/build.sh              all of it; the last line names the installer
#   tools/windows/build.sh --no-tests   without the tests
#   tools/windows/build.sh --libraries  the cache only
#   tools/windows/build.sh --cache-path prints the cache's folder (and builds nothing)
#
# KVO_WINDOWS_CACHE names the cache's parent folder (default
# /var/cache/kvo-windows); KVO_WINDOWS_JOBS the parallel jobs (default: the
# processors, at most 10).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
here="$root/tools/windows"
toolchain="$here/mingw-w64.cmake"
host=x86_64-w64-mingw32

# The sources, by Debian source package and version. A new version here
# makes a new cache folder; the recipe's revision counts too.
recipe=3
sources=(
  qt6-base=6.4.2+dfsg-10
  pixman=0.42.2-1
  libpng1.6=1.6.39-2+deb12u5
  freetype=2.12.1+dfsg-5+deb12u4
  expat=2.5.0-1+deb12u2
  fontconfig=2.14.1-4
  cairo=1.16.0-7
  dxflib=3.26.4-1
)
# Small libraries added after a cache was built: each is built into the
# same cache folder when it is missing there, so that adding one does not
# rebuild Qt.
extras=(
  libpolyclipping=6.4.2-7
)
# Taken from Debian's installed packages: header-only libraries and the
# GoogleTest sources in /usr/src, and the Windows zlib.
installed=(googletest libcli11-dev nlohmann-json3-dev libz-mingw-w64-dev)

packages=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools libz-mingw-w64-dev
  wine wine64 nsis xvfb xauth xdotool x11-utils imagemagick
  cmake ninja-build pkg-config gperf make patch python3 dpkg-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  googletest libcli11-dev nlohmann-json3-dev fonts-liberation
)

jobs=${KVO_WINDOWS_JOBS:-$(nproc)}
[ "$jobs" -gt 10 ] && jobs=10

cache_key() {
  local versions="recipe=$recipe ${sources[*]}"
  local p
  for p in "${installed[@]}"; do
    versions+=" $p=$(dpkg-query -W -f='${Version}' "$p" 2>/dev/null || echo none)"
  done
  echo "qt6.4.2-cairo1.16.0-$(printf '%s' "$versions" | sha256sum | cut -c1-12)"
}

cache_dir() { echo "${KVO_WINDOWS_CACHE:-/var/cache/kvo-windows}/$(cache_key)"; }

install_packages() {
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  local sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# --- the sources --------------------------------------------------------------

# apt with a deb-src list of its own in the cache: the system's lists and
# settings stay as they are.
apt_own() {
  local state="$cache_root/apt"
  mkdir -p "$state/lists/partial"
  cat >"$state/sources.list" <<'EOF'
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main
EOF
  "$@" -o Dir::Etc::SourceList="$state/sources.list" -o Dir::Etc::SourceParts=/dev/null \
    -o Dir::State::Lists="$state/lists" -o Dir::Cache="$state/cache"
}

# The upstream tarballs of every source package, checked against the
# checksums of Debian's source index. Only the .orig tarballs are used
# (upstream's code; Debian's packaging is not needed to cross-build), so a
# mirror that lacks a .debian.tar.xz does not stop the build.
fetch_sources() {
  local downloads="$cache_root/sources"
  mkdir -p "$downloads"
  apt_own apt-get -qq update
  local wanted uris line file sum empty="$cache_root/apt/empty"
  mkdir -p "$empty"
  for wanted in "${sources[@]}"; do
    # From an empty folder: apt names no file it finds already downloaded.
    uris=$(cd "$empty" && apt_own apt-get source --download-only --print-uris "$wanted" | grep "^'" || true)
    line=$(grep -E "\.orig\.tar\.[a-z0-9]+' " <<<"$uris" | head -1)
    [ -n "$line" ] || { echo "No source package $wanted in Debian's index" >&2; exit 1; }
    file=$(awk '{print $2}' <<<"$line")
    sum=$(awk '{print $4}' <<<"$line")
    if [ ! -f "$downloads/$file" ] || ! check_sum "$downloads/$file" "$sum"; then
      echo "Fetching $wanted ($file)"
      (cd "$downloads" && apt_own apt-get -qq source --download-only "$wanted") >/dev/null 2>&1 || true
    fi
    [ -f "$downloads/$file" ] && check_sum "$downloads/$file" "$sum" || {
      echo "Could not fetch $file of $wanted from Debian" >&2
      exit 1
    }
    tarball[${wanted%%=*}]="$downloads/$file"
  done
}

check_sum() {
  local algorithm=${2%%:*} value=${2#*:}
  case "$algorithm" in
    SHA256) echo "$value  $1" | sha256sum -c --quiet - >/dev/null 2>&1 ;;
    *) echo "$value  $1" | md5sum -c --quiet - >/dev/null 2>&1 ;;
  esac
}

unpack() {  # PACKAGE: unpacks its tarball afresh into the work folder, prints the folder
  local folder="$work/$1"
  rm -rf "$folder"
  mkdir -p "$folder"
  tar -xf "${tarball[$1]}" -C "$folder" --strip-components=1
  echo "$folder"
}

# --- the libraries --------------------------------------------------------------

cross_env() {
  export CC="$host-gcc-posix" CXX="$host-g++-posix" AR="$host-gcc-ar-posix" \
    RANLIB="$host-gcc-ranlib-posix" RC="$host-windres" WINDRES="$host-windres" STRIP="$host-strip"
  export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH="" PKG_CONFIG_SYSROOT_DIR=""
  export CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib"
}

# FOLDER CONFIGURE-OPTIONS...: configure, make, install; MAKE_IN names the
# subfolder to make when the rest (tests, tools) is not wanted.
autotools() {
  local folder=$1
  shift
  (cd "$folder" && cross_env && ./configure -q --host=$host --prefix="$prefix" \
    --enable-shared --disable-static "$@" &&
    make -s -C "${MAKE_IN:-.}" -j"$jobs" && make -s -C "${MAKE_IN:-.}" install) >"$folder.log" 2>&1 || {
    echo "Building $(basename "$folder") failed; the end of $folder.log:" >&2
    tail -n 30 "$folder.log" >&2
    return 1
  }
}

# LOG COMMAND...: runs COMMAND into LOG, showing LOG's end when it fails.
quietly() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 || {
    echo "Failed: $*; the end of $log:" >&2
    tail -n 30 "$log" >&2
    return 1
  }
}

build_qt() {
  local src build="$work/qt-build"
  src=$(unpack qt6-base)
  # Widgets with the Windows platform plugin and styles, Concurrent and
  # Test; no network, SQL, OpenGL, D-Bus, printing or XML. Debian's source
  # drops the Wintab headers: no tablet events.
  quietly "$work/qt-configure.log" cmake -G Ninja -S "$src" -B "$build" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no \
    -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_glib=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  quietly "$work/qt-build.log" cmake --build "$build" -j"$jobs"
  quietly "$work/qt-install.log" cmake --install "$build"
}

build_expat() {
  local src
  src=$(unpack expat)
  quietly "$work/expat.log" cmake -G Ninja -S "$src/expat" -B "$work/expat-build" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
    -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF
  quietly "$work/expat.log" cmake --build "$work/expat-build" -j"$jobs"
  quietly "$work/expat.log" cmake --install "$work/expat-build"
}

build_dxflib() {
  # No build files of its own but qmake's: its five sources into a static
  # library, with the pkg-config file Debian's package has.
  local src f
  src=$(unpack dxflib)
  mkdir -p "$prefix/include/dxflib" "$prefix/lib/pkgconfig" "$work/dxflib-build"
  for f in "$src"/src/*.cpp; do
    "$host-g++-posix" -O2 -c "$f" -o "$work/dxflib-build/$(basename "$f" .cpp).o"
  done
  "$host-gcc-ar-posix" rcs "$prefix/lib/libdxflib.a" "$work"/dxflib-build/*.o
  cp "$src"/src/*.h "$prefix/include/dxflib/"
  cat >"$prefix/lib/pkgconfig/dxflib.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include/dxflib

Name: dxflib
Description: Library for reading and writing DXF files
Version: ${sources[7]#*=}
Libs: -L\${libdir} -ldxflib
Cflags: -I\${includedir}
EOF
}

build_googletest() {
  quietly "$work/gtest.log" cmake -G Ninja -S /usr/src/googletest -B "$work/gtest-build" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF
  quietly "$work/gtest.log" cmake --build "$work/gtest-build" -j"$jobs"
  quietly "$work/gtest.log" cmake --install "$work/gtest-build"
}

copy_header_libraries() {
  # CLI11 and nlohmann/json are headers only: Debian's, with their CMake
  # packages, which find the headers relative to themselves.
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  cp -r /usr/include/CLI /usr/include/nlohmann "$prefix/include/"
  cp -r /usr/share/cmake/CLI11 /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
}

build_libraries() {
  local started=$SECONDS
  echo "Building the Windows libraries into $prefix ($jobs jobs)"
  rm -rf "$prefix" "$work"
  mkdir -p "$prefix/lib" "$work"
  declare -gA tarball=()
  fetch_sources
  # Every DLL a program loads in one folder, for wine (tools/windows/wine-run)
  # and the installer: the MinGW runtime and Debian's MinGW zlib too.
  mkdir -p "$prefix/bin" "$prefix/include"
  cp /usr/lib/gcc/$host/12-posix/libstdc++-6.dll /usr/lib/gcc/$host/12-posix/libgcc_s_seh-1.dll \
    /usr/lib/gcc/$host/12-posix/libssp-0.dll /usr/$host/lib/libwinpthread-1.dll \
    /usr/$host/lib/zlib1.dll "$prefix/bin/"
  mkdir -p "$prefix/lib/pkgconfig"
  cp /usr/$host/lib/libz.dll.a /usr/lib/gcc/$host/12-posix/libssp.dll.a "$prefix/lib/"
  cp /usr/$host/lib/pkgconfig/zlib.pc "$prefix/lib/pkgconfig/"
  cp /usr/$host/include/zlib.h /usr/$host/include/zconf.h "$prefix/include/"
  echo "  Qt base"
  build_qt
  echo "  pixman, libpng, FreeType, expat, fontconfig, cairo"
  autotools "$(unpack pixman)" --disable-gtk --disable-libpng --disable-openmp
  autotools "$(unpack libpng1.6)"
  autotools "$(unpack freetype)" --with-zlib=yes --with-png=no --with-bzip2=no \
    --with-brotli=no --with-harfbuzz=no
  build_expat
  autotools "$(unpack fontconfig)" --disable-docs --disable-cache-build --disable-nls \
    --enable-libxml2=no
  # Text through FreeType and fontconfig, as on Linux, so that a PDF's text
  # and its embedded font are the same bytes; no Windows fonts, PostScript,
  # SVG or script surfaces. Its configure fortifies the build, whose checks
  # MinGW has in libssp (its import library in PREFIX/lib, where libtool
  # looks for it). Its numbers in a PDF are printed with MinGW's own printf,
  # which rounds a half as glibc does; cairo-windows.patch says what else
  # makes its PDF files the Linux build's bytes.
  local cairo
  cairo=$(unpack cairo)
  patch -s -p1 -d "$cairo" <"$here/cairo-windows.patch"
  CFLAGS="-O2 -D__USE_MINGW_ANSI_STDIO=1" LIBS=-lssp MAKE_IN=src autotools "$cairo" --enable-win32=yes --enable-win32-font=no --enable-ft=yes \
    --enable-fc=yes --enable-pdf=yes --enable-png=yes --enable-ps=no --enable-svg=no \
    --enable-script=no --enable-xlib=no --enable-xcb=no --enable-gobject=no \
    --enable-interpreter=no --enable-trace=no --disable-valgrind --enable-full-testing=no
  echo "  dxflib, GoogleTest, CLI11, nlohmann/json"
  build_dxflib
  build_googletest
  copy_header_libraries
  # The PDF's font for the tests' runs, found by the fontconfig setup the
  # installer ships (beside the fontconfig DLL: PREFIX/etc/fonts).
  mkdir -p "$prefix/fonts" "$prefix/etc/fonts"
  cp /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf "$prefix/fonts/"
  cp "$here/fonts.conf" "$prefix/etc/fonts/fonts.conf"
  rm -rf "$work"
  echo "$(cache_key)" >"$prefix/COMPLETE"
  echo "The Windows libraries took $((SECONDS - started)) s"
}

build_extras() {
  [ -f "$prefix/lib/libpolyclipping.a" ] && return
  echo "Building Clipper into $prefix"
  declare -gA tarball=()
  local saved=("${sources[@]}") src file
  sources=("${extras[@]}")
  fetch_sources
  sources=("${saved[@]}")
  mkdir -p "$work/polyclipping-build" "$prefix/include/polyclipping"
  src=$(unpack libpolyclipping)
  file=$(find "$src" -name clipper.cpp | head -1)
  [ -n "$file" ] || { echo "No clipper.cpp in the polyclipping sources" >&2; exit 1; }
  "$host-g++-posix" -O2 -c "$file" -o "$work/polyclipping-build/clipper.o"
  "$host-gcc-ar-posix" rcs "$prefix/lib/libpolyclipping.a" "$work/polyclipping-build/clipper.o"
  cp "$(dirname "$file")/clipper.hpp" "$prefix/include/polyclipping/"
  rm -rf "$work"
}

# --- the programs ---------------------------------------------------------------

build_programs() {
  local started=$SECONDS
  cd "$root"
  # The sketches are recorded by the build machine's Qt Svg; the Linux
  # build's kvo-razv is the reference of the comparison test.
  mkdir -p build
  local log=build/windows-build.log
  quietly $log cmake -G Ninja -S "$here/host" -B build/windows-host -DCMAKE_BUILD_TYPE=Release
  quietly $log cmake --build build/windows-host
  if [ "${1:-}" != --no-tests ]; then
    quietly $log cmake --preset default
    quietly $log cmake --build --preset default --target kvo-razv -j"$jobs"
  fi
  quietly $log cmake --preset windows -DKVO_WINDOWS_PREFIX="$prefix" \
    -DKVO_SVG_TO_PICTURE="$root/build/windows-host/svg_to_picture" \
    -DKVO_LINUX_KVO_RAZV="$root/build/default/cli/kvo-razv"
  quietly $log cmake --build --preset windows -j"$jobs"
  echo "The Windows programs took $((SECONDS - started)) s"
}

case "${1:-}" in
  --cache-path)
    cache_dir
    exit 0
    ;;
  "" | --no-tests | --libraries) ;;
  *)
    echo "usage: tools/windows/build.sh [--no-tests | --libraries | --cache-path]" >&2
    exit 2
    ;;
esac

install_packages
cache_root=${KVO_WINDOWS_CACHE:-/var/cache/kvo-windows}
prefix=$(cache_dir)
work="$cache_root/work"
if [ -f "$prefix/COMPLETE" ]; then
  echo "Reusing the Windows libraries in $prefix"
else
  build_libraries
fi
build_extras
[ "${1:-}" = --libraries ] && exit 0

build_programs "${1:-}"
installer=$("$here/installer.sh" "$prefix")
echo "The installer: $(du -k "$installer" | cut -f1) KiB"
if [ "${1:-}" != --no-tests ]; then
  "$here/test.sh" "$prefix" "$installer"
fi
echo "$installer"
