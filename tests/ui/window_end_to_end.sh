#!/usr/bin/env bash
# Starts the window program in a virtual X server, types four dimensions into
# its fields, calculates, writes the script with the script button, and
# compares the file byte for byte with what kvo-razv --scr writes for the same
# texts.
# Usage: window_end_to_end.sh PROGRAM KVO_RAZV SETTINGS_FILE [--wm]
set -euo pipefail

program=$1
kvo_razv=$(realpath -e "$2")
settings=$3
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tools" && pwd)/xvfb_harness.sh"

xvfb_start 1024x768
if [ "${4:-}" = --wm ]; then xvfb_start_wm; fi
window_start "$program" "$settings"

# The letters are typed too: the fields must drop them.
window_type_into 257 60 "1.5"    # EditS
window_type_into 68 172 "25o0"   # EditDv
window_type_into 252 160 "500.5" # EditDn
window_type_into 156 52 "3x20"   # EditH
window_click 129 328             # ButtonRaschetRazv
window_click 129 384             # ButtonFileSCR

name="500.5x250x320x1.5.scr"
if ! window_wait_file "$name"; then
  echo "the window wrote no $name; files in its folder:"
  ls -la "$work"
  exit 1
fi

reference=$(mktemp -d "$harness_dir/reference.XXXXXX")
cp "$settings" "$reference/Kvo_ini.txt"
(cd "$reference" && "$kvo_razv" --scr 1.5 250 500.5 320 >/dev/null)
if ! cmp "$work/$name" "$reference/$name"; then
  diff <(od -c "$work/$name") <(od -c "$reference/$name") | head -20
  exit 1
fi
echo "window and kvo-razv wrote the same $name"
