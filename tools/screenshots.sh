#!/usr/bin/env bash
# Takes pictures of the window in a virtual X server: the input state, the
# development of layout 1 (the starting texts) and of layout 2 (height 100).
# Usage: tools/screenshots.sh [OUTDIR]   (default: screenshots/)
# The program is taken from $KVO_BUILD_DIR (default build/default), which is
# built with the default preset when the program is not there yet.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
outdir=$(realpath -m "${1:-screenshots}")
build=$(realpath -m "${KVO_BUILD_DIR:-$root/build/default}")
program="$build/ui/Kvo_MOLTEVANIR"

if [ -z "${KVO_SCREENSHOTS_IN_XVFB:-}" ]; then
  "$root/tools/install-deps.sh"
  if [ ! -x "$program" ]; then
    (cd "$root" && cmake --preset default && cmake --build --preset default --target Kvo_MOLTEVANIR)
  fi
  # A fresh virtual screen, whatever display the caller has.
  exec env KVO_SCREENSHOTS_IN_XVFB=1 KVO_BUILD_DIR="$build" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$outdir"
fi

mkdir -p "$outdir"
work=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

cp "$root/dist/Kvo_ini.txt" "$work/"
(cd "$work" && exec "$program") &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --class Kvo_MOLTEVANIR | head -n 1)
[ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }
sleep 1

click() {  # x y in the window's client area
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.4
}
shot() {  # file name
  # Pointer out of the way, so that no hover or tooltip shows.
  xdotool mousemove 1000 760
  sleep 0.5
  import -window "$window" "$outdir/$1"
  echo "$outdir/$1"
}

shot input.png
click 129 328                 # calculate with the starting texts
shot layout1.png
click 129 440                 # new calculation
click 156 52                  # height field
xdotool key End
for _ in 1 2 3 4 5 6; do xdotool key BackSpace; done
xdotool type --delay 30 100
click 129 328                 # calculate
shot layout2.png
