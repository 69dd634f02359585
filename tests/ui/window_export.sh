#!/usr/bin/env bash
# The export from the window in a virtual X server. The "Экспорт…" button
# opens nothing in the input state; after calculate, a click on it and Enter
# in the dialog write the DXF into the working folder, byte for byte what
# kvo-razv --dxf writes for the same texts; the dialog stays open, naming
# the file, until Esc; after a new calculation the button opens nothing
# again.
# Usage: window_export.sh PROGRAM KVO_RAZV SETTINGS_FILE [--wm]
set -euo pipefail

program=$1
kvo_razv=$(realpath -e "$2")
settings=$3
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tools" && pwd)/xvfb_harness.sh"

xvfb_start 1024x768
if [ "${4:-}" = --wm ]; then xvfb_start_wm; fi
window_start "$program" "$settings"

export_x=508 # the middle of ButtonExport (438, 4, 140 x 25)
export_y=16

expect_no_dialog() { # WHEN
  window_click "$export_x" "$export_y"
  sleep 1
  if [ -n "$(dialog_windows)" ]; then
    echo "the export button opened a window $1" >&2
    exit 1
  fi
}

expect_no_dialog "in the input state"

window_click 129 328 # ButtonRaschetRazv
window_click "$export_x" "$export_y"
dialog=$(dialog_wait)
title=$(xdotool getwindowname "$dialog")
if [ "$title" != "Экспорт развертки" ]; then
  echo "the window that opened is '$title', not the export dialog" >&2
  exit 1
fi
xdotool windowfocus --sync "$dialog"
xdotool key Return

name="400x200x300x0.5.dxf"
if ! window_wait_file "$name"; then
  echo "the window wrote no $name; files in its folder:" >&2
  ls -la "$work" >&2
  exit 1
fi
sleep 0.5
if [ "$(dialog_windows)" != "$dialog" ]; then
  echo "the dialog closed after writing $name" >&2
  exit 1
fi
xdotool windowfocus --sync "$dialog"
xdotool key Escape
for _ in $(seq 1 25); do
  [ -z "$(dialog_windows)" ] && break
  sleep 0.2
done
if [ -n "$(dialog_windows)" ]; then
  echo "Esc did not close the dialog" >&2
  exit 1
fi

reference=$(mktemp -d "$harness_dir/reference.XXXXXX")
(cd "$reference" && "$kvo_razv" --osmode 15359 --dxf "$name" 0.5 200 400 300 >/dev/null)
if ! cmp "$work/$name" "$reference/$name"; then
  diff <(od -c "$work/$name") <(od -c "$reference/$name") | head -20
  exit 1
fi
echo "window and kvo-razv wrote the same $name"

window_click 129 440 # ButtonNewRaschet
expect_no_dialog "after a new calculation"
echo "the export button opens nothing in the input state"
