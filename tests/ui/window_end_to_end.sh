#!/usr/bin/env bash
# Starts the window program in an X server (run under xvfb-run), types four
# dimensions into its fields, calculates, writes the script with the script
# button, and compares the file byte for byte with what kvo-razv --scr writes
# for the same texts.
# Usage: window_end_to_end.sh PROGRAM KVO_RAZV SETTINGS_FILE
set -euo pipefail

program=$1
kvo_razv=$2
settings=$3

work=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

mkdir "$work/window" "$work/reference"
cp "$settings" "$work/window/Kvo_ini.txt"
cp "$settings" "$work/reference/Kvo_ini.txt"

(cd "$work/window" && exec "$program") &
pid=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --class Kvo_MOLTEVANIR | head -n 1)
[ -n "$window" ] || { echo "the window did not appear"; exit 1; }
sleep 1

# Places in the window's client area, as the layout gives them.
click() {  # x y
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.3
}
type_into() {  # x y text: replaces the field's text by typing
  click "$1" "$2"
  xdotool key End
  for _ in 1 2 3 4 5 6 7 8; do xdotool key BackSpace; done
  xdotool type --delay 30 "$3"
  sleep 0.2
}

# The letters are typed too: the fields must drop them.
type_into 257 60 "1.5"    # EditS
type_into 68 172 "25o0"   # EditDv
type_into 252 160 "500.5" # EditDn
type_into 156 52 "3x20"   # EditH
click 129 328             # ButtonRaschetRazv
click 129 384             # ButtonFileSCR

name="500.5x250x320x1.5.scr"
for _ in $(seq 1 50); do
  [ -f "$work/window/$name" ] && break
  sleep 0.2
done
if [ ! -f "$work/window/$name" ]; then
  echo "the window wrote no $name; files in its folder:"
  ls -la "$work/window"
  exit 1
fi

(cd "$work/reference" && "$kvo_razv" --scr 1.5 250 500.5 320 > /dev/null)
if ! cmp "$work/window/$name" "$work/reference/$name"; then
  diff <(od -c "$work/window/$name") <(od -c "$work/reference/$name") | head -20
  exit 1
fi
echo "window and kvo-razv wrote the same $name"
