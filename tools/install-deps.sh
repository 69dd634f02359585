#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the window and the tests need.
# Does nothing (and needs no network) when they are all present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libxkbcommon-dev
  qt6-translations-l10n  # qtbase_ru.qm, qtbase_en.qm: Qt's menus, save dialog and buttons
  qt6-l10n-tools qt6-tools-dev  # lrelease builds the catalogues (and its CMake commands); lupdate collects the texts
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libcli11-dev nlohmann-json3-dev
  xvfb xauth xdotool x11-utils imagemagick openbox
  x11-xserver-utils  # xmodmap: keys for the Cyrillic mnemonics in the end-to-end tests
  fonts-liberation
  clang libclang-rt-14-dev
  libdxflib-dev libcairo2-dev
  libpolyclipping-dev  # Clipper: the nesting's polygon offsets and overlap tests
  libnest2d-dev libnlopt-cxx-dev libboost-dev  # the nesting benchmark compares with this library called directly
  python3 python3-ezdxf python3-mpmath python3-shapely python3-matplotlib librsvg2-bin poppler-utils
  librecad  # its dxf2pdf renders the R12 DXF files headless in the export tests
  desktop-file-utils appstream lintian man-db help2man dpkg-dev fakeroot file xdg-user-dirs
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
