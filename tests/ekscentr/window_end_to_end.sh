#!/usr/bin/env bash
# Starts the eccentric reducer's window in a virtual X server, types a case
# with the keyboard (letters included, which the fields must drop), checks
# that the preview shows the red outline, exports the DXF through the export
# dialog with its suggested name, and compares the file byte for byte with
# what kvo-razv --flat --dxf writes for the same texts; the dialog stays
# open after writing until Esc.
# Usage: window_end_to_end.sh PROGRAM KVO_RAZV
set -euo pipefail

program=$(realpath -e "$1")
kvo_razv=$(realpath -e "$2")
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tools" && pwd)/xvfb_harness.sh"

xvfb_start 1280x800
work=$(mktemp -d "$harness_dir/work.XXXXXX")
(cd "$work" && exec "$program") >"$harness_dir/program.log" 2>&1 &
harness_pids+=("$!")
window=$(timeout 30 xdotool search --sync --onlyvisible --class Kvo_EKSCENTR | head -n 1) || true
[ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }
sleep 1

replace() {  # TEXT: empties the focused field and types TEXT, then goes to the next one
  xdotool key ctrl+a BackSpace
  xdotool type --delay 10 "$1"
  xdotool key Tab
  sleep 0.2
}
# The focus starts in the thickness field; the fields follow in tab order.
xdotool windowfocus --sync "$window"
replace "2"
replace "3o00"
replace "500"
replace "4x00"
xdotool key Tab space  # past the offset field: tick "flat on one side"
sleep 0.5

# The preview: red outline pixels in the window's picture.
# The whole screen: the window is the only one on it.
import -window root -depth 8 "$harness_dir/window.ppm"
red=$(/usr/bin/python3 - "$harness_dir/window.ppm" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
# Binary PPM: "P6", width, height, maxval, then RGB bytes.
fields, pos = [], 2
while len(fields) < 3:
    while data[pos:pos + 1].isspace():
        pos += 1
    end = pos
    while not data[end:end + 1].isspace():
        end += 1
    fields.append(int(data[pos:end]))
    pos = end
pixels = data[pos + 1:]
print(sum(1 for i in range(0, len(pixels) - 2, 3)
          if pixels[i] > 200 and pixels[i + 1] < 80 and pixels[i + 2] < 80))
PY
)
if [ "$red" -lt 200 ]; then
  echo "the preview shows no pattern ($red red pixels)"
  exit 1
fi

# On from the flat box to the seam, the stations and the export button.
xdotool key Tab Tab Tab space
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "Экспорт развертки" | head -n 1) || true
[ -n "$dialog" ] || { echo "no export dialog appeared" >&2; exit 1; }
sleep 1
# The dialog opens on DXF, the whole pattern, the name of the case in the
# working folder: Enter writes it.
xdotool windowfocus --sync "$dialog"
xdotool key Return
name="500x300x400x2_flat.dxf"
for _ in $(seq 1 50); do [ -f "$work/$name" ] && break; sleep 0.2; done
if [ ! -f "$work/$name" ]; then
  echo "the window wrote no $name; files in its folder:"
  ls -la "$work"
  exit 1
fi
# The dialog stays, naming the file, until Esc.
sleep 0.5
xdotool search --onlyvisible --name "Экспорт развертки" >/dev/null 2>&1 ||
  { echo "the export dialog closed after writing $name" >&2; exit 1; }
xdotool windowfocus --sync "$dialog"
xdotool key Escape
for _ in $(seq 1 25); do
  xdotool search --onlyvisible --name "Экспорт развертки" >/dev/null 2>&1 || break
  sleep 0.2
done
if xdotool search --onlyvisible --name "Экспорт развертки" >/dev/null 2>&1; then
  echo "Esc did not close the export dialog" >&2
  exit 1
fi

reference=$(mktemp -d "$harness_dir/reference.XXXXXX")
(cd "$reference" && "$kvo_razv" --osmode 0 --flat --dxf "$name" 2 300 500 400 >/dev/null)
cmp "$work/$name" "$reference/$name"
echo "the window shows the pattern ($red red pixels) and wrote the same $name as kvo-razv"
