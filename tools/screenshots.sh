#!/usr/bin/env bash
# Takes pictures of the window in a virtual X server: the input state, the
# development of layout 1 (the starting texts) and its export dialog, the
# development of layout 2 (height 100), and the whole screen with the help
# box and with the error box of a long field text; then of Kvo_EKSCENTR: the
# whole screen with its window, its help box and its export dialog (after a
# written file), and the window flat on one side with a long thickness.
# Usage: tools/screenshots.sh [--screen WIDTHxHEIGHT] [--wm] [--english] [OUTDIR]
#   --screen  size of the virtual screen (default 1024x768)
#   --wm      with a window manager (openbox), as on a desktop
#   --english only the English pictures, in inches: window_en.png (after
#             Calculate), export_dialog_en.png and ekscentr_en.png
#   OUTDIR    where the pictures go (default: screenshots/)
# The program is taken from $KVO_BUILD_DIR (default build/default), which is
# built with the default preset when the program is not there yet.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
size=1024x768
wm=""
english=""
outdir=screenshots
while [ $# -gt 0 ]; do
  case $1 in
    --screen) size=$2; shift 2 ;;
    --wm) wm=1; shift ;;
    --english) english=1; shift ;;
    -h | --help) sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) outdir=$1; shift ;;
  esac
done
outdir=$(realpath -m "$outdir")
build=$(realpath -m "${KVO_BUILD_DIR:-$root/build/default}")
program="$build/ui/Kvo_MOLTEVANIR"
ekscentr="$build/ekscentr/Kvo_EKSCENTR"

"$root/tools/install-deps.sh"
if [ ! -x "$program" ] || [ ! -x "$ekscentr" ]; then
  (cd "$root" && cmake --preset default &&
    cmake --build --preset default --target Kvo_MOLTEVANIR Kvo_EKSCENTR)
fi

mkdir -p "$outdir"
source "$root/tools/xvfb_harness.sh"
xvfb_start "$size"
if [ -n "$wm" ]; then xvfb_start_wm; fi

shot() {  # FILE [ID]: the window, or the whole screen with "root"
  # Pointer out of the way, so that no hover or tooltip shows.
  xdotool mousemove "$((screen_width - 1))" "$((screen_height - 1))"
  sleep 0.5
  screen_shot "$outdir/$1" "${2:-$window}"
  echo "$outdir/$1"
}
close_box() {
  xdotool key Return
  box_gone
}
ekscentr_start() {  # Kvo_EKSCENTR in place of the first window
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  box_title='^Kvo_ekscentr$'
  (cd "$work" && exec "$ekscentr") >"$harness_dir/ekscentr.log" 2>&1 &
  harness_pids+=("$!")
  window=$(timeout 30 xdotool search --sync --onlyvisible --class Kvo_EKSCENTR | head -n 1)
  settled frame_geometry "$window" >/dev/null
  sleep 1
}

if [ -n "$english" ]; then
  # English and inches, as a user in an English locale who chose inches.
  export KVO_LANG=en
  mkdir -p "$XDG_CONFIG_HOME/kvo"
  printf '[General]\nunits=in\n' >"$XDG_CONFIG_HOME/kvo/kvo.ini"
  window_start "$program" "$root/dist/Kvo_ini.txt"
  window_type_into 257 60 0.125        # thickness
  window_type_into 68 172 12           # smaller diameter
  window_type_into 252 160 20          # larger diameter
  window_type_into 156 52 16           # height
  window_click 129 328                 # Calculate
  shot window_en.png
  window_click 508 14                  # Export…
  dialog=$(dialog_wait)
  shot export_dialog_en.png "$dialog"
  xdotool windowfocus --sync "$dialog" key Escape
  sleep 0.5
  ekscentr_start
  # The sizes in inches: S, Dv, Dn, H and the offset, in the order of Tab.
  xdotool windowfocus --sync "$window"
  for value in 0.125 12 20 16 2; do
    xdotool key End $(printf 'BackSpace %.0s' $(seq 1 12))
    xdotool type --delay 2 "$value"
    xdotool key Tab
  done
  sleep 1.5
  shot ekscentr_en.png
  exit 0
fi

window_start "$program" "$root/dist/Kvo_ini.txt"

shot input.png
window_click 129 328                 # calculate with the starting texts
shot layout1.png
window_click 508 14                  # "Экспорт…"
dialog=$(dialog_wait)
shot export-dialog.png "$dialog"
shot "export-$size.png" root
xdotool windowfocus --sync "$dialog" key Escape
sleep 0.5
window_click 129 440                 # new calculation
window_type_into 156 52 100          # height
window_click 129 328                 # calculate
shot layout2.png
window_click 129 440                 # new calculation

window_double_click 200 250          # the help
box_wait >/dev/null
shot "help-$size.png" root
close_box

window_type_into 257 60 "$(printf '1.%.0s' $(seq 1 135))"  # 270 characters, no blank
window_click 129 328                 # calculate: the text is no number
box_wait >/dev/null
shot "error-$size.png" root
close_box

# Kvo_EKSCENTR, in place of the first window.
ekscentr_start
shot "ekscentr-$size.png" root
xdotool windowfocus --sync "$window" key F1
box_wait >/dev/null
shot "ekscentr-help-$size.png" root
close_box
# On through the fields (S, Dv, Dn, H, offset) to the export button.
xdotool windowfocus --sync "$window" key Tab Tab Tab Tab Tab Tab Tab Tab space
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "Экспорт развертки" | head -n 1)
settled frame_geometry "$dialog" >/dev/null
xdotool windowfocus --sync "$dialog" key Return
sleep 1.5
shot ekscentr-export-dialog.png "$dialog"
shot "ekscentr-export-$size.png" root
xdotool windowfocus --sync "$dialog" key Escape
sleep 0.5
# Flat on one side (the offset field shows the offset in use) and a
# thickness of 270 characters (the message wraps in the left column).
xdotool windowfocus --sync "$window" key shift+Tab shift+Tab shift+Tab space
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab End BackSpace
xdotool type --delay 2 "$(printf '1.%.0s' $(seq 1 135))"
sleep 1
shot "ekscentr-long-text-$size.png" root
