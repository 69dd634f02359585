#!/usr/bin/env bash
# Kvo_EKSCENTR on a small screen, in a virtual X server of 1024 x 768 (with
# openbox for --wm): the window with its frame lies within the screen's free
# area; a 270-character thickness typed into it leaves the window's size as
# it was; F1 shows the help box within the screen, and Enter closes it.
# Usage: window_screen.sh PROGRAM [--wm]
set -euo pipefail

program=$(realpath -e "$1")
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tools" && pwd)/xvfb_harness.sh"
box_title='^Kvo_ekscentr$'

xvfb_start 1024x768
if [ "${2:-}" = --wm ]; then xvfb_start_wm; fi
work=$(mktemp -d "$harness_dir/work.XXXXXX")
(cd "$work" && exec "$program") >"$harness_dir/program.log" 2>&1 &
harness_pids+=("$!")
window=$(timeout 30 xdotool search --sync --onlyvisible --class Kvo_EKSCENTR | head -n 1) || true
[ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
within_area() {  # ID WHAT: the window with its frame inside the free area
  local x y w h ax ay aw ah
  read -r x y w h <<<"$(settled frame_geometry "$1")"
  read -r ax ay aw ah <<<"$(available_area)"
  if ((x < ax || y < ay || x + w > ax + aw || y + h > ay + ah)); then
    fail "$2 at ${w}x${h}+${x}+${y} leaves the free area ${aw}x${ah}+${ax}+${ay}"
  fi
  echo "$2: ${w}x${h}+${x}+${y} within ${aw}x${ah}+${ax}+${ay}"
}

within_area "$window" "the window"
before=$(settled client_geometry "$window")

# The thickness field has the focus; its "2" gives way to 270 characters.
xdotool windowfocus --sync "$window"
xdotool key End BackSpace
xdotool type --delay 2 "$(printf '1.%.0s' $(seq 1 135))"
after=$(settled client_geometry "$window")
[ "$after" = "$before" ] || fail "the long thickness moved or resized the window: $before -> $after"
within_area "$window" "the window with the long thickness"

xdotool key F1
box=$(box_wait) || fail "F1 showed no help box"
within_area "$box" "the help box"
xdotool key Return
box_gone
echo "Kvo_EKSCENTR stays within the screen"
