#!/usr/bin/env bash
# The real program's message boxes in a virtual X server of a given size:
# the help box (taller than a 768-pixel screen) and the error box of a field
# text of 270 characters without a blank. Each box, with its frame, must lie
# on the screen's available area, be at most half as wide, stand in its
# middle, show no text in the margin at its right edge (a line that ran off
# the box would cross it), and close with a mouse click on its OK button.
# A box as tall as the screen allows scrolls its text inside.
# Usage: window_boxes.sh PROGRAM SETTINGS_FILE WIDTHxHEIGHT [--wm] [SHOTS_DIR]
# With SHOTS_DIR, a picture of the screen with each box is left there.
set -euo pipefail

program=$1
settings=$2
size=$3
wm=""
shots=""
for argument in "${@:4}"; do
  if [ "$argument" = --wm ]; then wm=1; else shots=$argument; fi
done
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tools" && pwd)/xvfb_harness.sh"

xvfb_start "$size"
if [ -n "$wm" ]; then xvfb_start_wm; fi
window_start "$program" "$settings"
read -r area_x area_y area_w area_h <<<"$(available_area)"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The margin between a box's text and its right edge, in pixels: inside the
# box's 12-pixel margin, clear of the text and of its scroll bar.
band=8

check_box() {  # NAME
  local name=$1 box x y w h cx cy cw ch
  box=$(box_wait) || fail "no $name box"
  read -r x y w h <<<"$(frame_geometry "$box")"
  read -r cx cy cw ch <<<"$(client_geometry "$box")"
  echo "$name box: frame ${w}x${h} at $x,$y on the area ${area_w}x${area_h} at $area_x,$area_y"
  if [ -n "$shots" ]; then screen_shot "$shots/$name-$size${wm:+-wm}.png"; fi

  ((w <= area_w / 2)) || fail "the $name box is $w pixels wide, more than half of $area_w"
  ((x >= area_x && y >= area_y && x + w <= area_x + area_w && y + h <= area_y + area_h)) ||
    fail "the $name box is not wholly on the screen"
  local left=$((x - area_x)) right=$((area_x + area_w - x - w))
  local top=$((y - area_y)) bottom=$((area_y + area_h - y - h))
  ((left - right <= 1 && right - left <= 1)) ||
    fail "the $name box is not centred across: $left pixels left of it, $right right"
  ((top - bottom <= 1 && bottom - top <= 1)) ||
    fail "the $name box is not centred upright: $top pixels above it, $bottom below"

  # One colour only in the band at the right edge: no text runs into it.
  local colours
  colours=$(import -window "$box" -crop "${band}x$((ch - 60))+$((cw - band))+10" +repage \
    -format %k info:)
  [ "$colours" = 1 ] || fail "the $name box shows something at its right edge: clipped text"

  if ((h >= area_h - 1)); then
    # As tall as the screen allows: the text must scroll, by the mouse wheel.
    local text="$((cw - 40))x$((ch - 80))+12+12" before
    before=$(window_picture "$box" "$text")
    xdotool mousemove $((cx + cw / 2)) $((cy + ch / 2)) click --repeat 10 --delay 30 5
    [ "$(settled window_picture "$box" "$text")" != "$before" ] ||
      fail "the $name text does not scroll"
  fi

  # The OK button lies in the middle of the box's bottom, 12 pixels above it.
  xdotool mousemove $((cx + cw / 2)) $((cy + ch - 24)) click 1
  box_gone || fail "a click on the $name box's OK button did not close it"
}

echo "== help"
window_double_click 200 250
check_box help

echo "== error box of a long field text"
long=$(printf '1.%.0s' $(seq 1 135))  # 270 characters, digits and points
window_type_into 257 60 "$long"  # EditS
window_click 129 328             # calculate
check_box error

echo "the boxes fit the ${size} screen"
