#!/usr/bin/env bash
# The real program in a virtual X server, driven by keys as a user would:
# - after calculate and after new calculation the focus stays on the button
#   that was pressed and is now disabled: Space and Enter do nothing (also
#   once a message box has been closed), and Tab goes on to the next control;
# - Ctrl+A, C, V, X, Y and Z do nothing in a field (its context menu still
#   copies, undoes and pastes), and the script is named after the unchanged
#   texts;
# - a suggested height wider than its field is shown from its start;
# - on the Russian keyboard layout the comma, from the main keys and from the
#   keypad's decimal key, types the point.
# Usage: window_keys.sh PROGRAM SETTINGS_FILE [--wm]
set -euo pipefail

program=$1
settings=$2
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tools" && pwd)/xvfb_harness.sh"

xvfb_start 1024x768
if [ "${3:-}" = --wm ]; then xvfb_start_wm; fi
# The Cyrillic letters of the context menu's mnemonics get keys of their own
# before the program starts: xdotool would otherwise bind each to a spare key
# for one press and take it back at once, and the program may read the
# keyboard's map after it was taken back, which loses the letter.
spare=($(xmodmap -pke | awk 'NF == 3 && $1 == "keycode" && $2 > 200 {print $2}' | head -n 3))
[ "${#spare[@]}" -eq 3 ] || { echo "no spare key codes for the Cyrillic letters" >&2; exit 1; }
xmodmap -e "keycode ${spare[0]} = Cyrillic_o Cyrillic_O" \
        -e "keycode ${spare[1]} = Cyrillic_ka Cyrillic_KA" \
        -e "keycode ${spare[2]} = Cyrillic_es Cyrillic_ES"
window_start "$program" "$settings"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
scripts() { (cd "$work" && ls -- *.scr 2>/dev/null) || true; }
# Places in the window's client area, as the layout gives them.
edit_s=(257 60)
edit_dv=(68 172)
edit_dn=(252 160)
edit_h=(156 52)
calculate=(129 328)
new_calculation=(129 440)
sketch=(200 250)
shown_windows() { xdotool search --onlyvisible --class Kvo_MOLTEVANIR 2>/dev/null | wc -l; }
# The context menu's items in Qt's Russian (their mnemonics): &Отменить
# действие, &Копировать, В&ставить.
undo_item=Cyrillic_o
copy_item=Cyrillic_ka
paste_item=Cyrillic_es
menu() {  # X Y KEY: the field's context menu, then the item with that mnemonic
  local before
  before=$(shown_windows)
  window_click "$1" "$2" 3
  for _ in $(seq 1 50); do
    (($(shown_windows) > before)) && break
    sleep 0.1
  done
  (($(shown_windows) > before)) || fail "no context menu"
  xdotool key "$3"
  for _ in $(seq 1 50); do
    (($(shown_windows) == before)) && return 0
    sleep 0.1
  done
  fail "the context menu did not close"
}

echo "== focus after calculate"
window_click "${calculate[@]}"
xdotool key space Return KP_Enter
sleep 0.5
[ -z "$(scripts)" ] || fail "Space or Enter after calculate wrote $(scripts)"
! box_shown || fail "Space or Enter after calculate opened a box"
# The same once the help box has been open and closed with its OK button's
# Enter: the window gets the keys back, the focus has not moved.
window_double_click "${sketch[@]}"
box_wait >/dev/null
xdotool key Return
box_gone
xdotool key space Return
sleep 0.5
[ -z "$(scripts)" ] || fail "Space or Enter after the help box wrote $(scripts)"
# Tab goes on to the script button, and Space presses it.
xdotool key Tab space
window_wait_file 400x200x300x0.5.scr || fail "Tab and Space after calculate wrote no script"

echo "== focus after new calculation"
window_click "${new_calculation[@]}"
xdotool key space Return KP_Enter
sleep 0.5
! box_shown || fail "Space or Enter after new calculation opened a box"
# Tab goes on to the about button.
xdotool key Tab space
box_wait >/dev/null || fail "Tab and Space after new calculation opened no about box"
xdotool key Return
box_gone

echo "== shortcuts in a field"
# The clipboard gets "0.5" from the thickness field's context menu.
window_click "${edit_s[@]}"
xdotool key End shift+Home
menu "${edit_s[@]}" "$copy_item"
# In the larger diameter, 400, each shortcut changes nothing.
window_click "${edit_dn[@]}"
xdotool key End ctrl+v             # 400, not 4000.5
xdotool key shift+Home ctrl+x      # 400, not empty
xdotool key ctrl+c                 # the clipboard keeps 0.5
xdotool key End
xdotool type 5
xdotool key ctrl+z                 # 4005, not 400
menu "${edit_dn[@]}" "$undo_item"   # the menu's Undo: 400
xdotool key ctrl+y ctrl+shift+z    # 400, not 4005
xdotool key ctrl+a
xdotool type 1                     # 4001, not 1
menu "${edit_dn[@]}" "$paste_item"  # the menu's Paste of 0.5: 40010.5
window_click "${calculate[@]}"
xdotool key Tab space
name=40010.5x200x300x0.5.scr
window_wait_file "$name" || fail "no $name; scripts written: $(scripts | tr '\n' ' ')"

echo "== suggested height shown from its start"
window_click "${new_calculation[@]}"
window_type_into "${edit_dn[@]}" 400000
window_type_into "${edit_dv[@]}" 200
window_click "${sketch[@]}"        # EditH: 1.1337E6, wider than the field
field() {  # what EditH shows, once painted, the pointer away from the window
  xdotool mousemove 1010 750
  settled window_picture "$window" 65x24+124+40
}
set=$(field)
# The same field once the user has moved its cursor to the start.
window_click "${edit_h[@]}"
xdotool key Home Tab
[ "$(field)" = "$set" ] || fail "the suggested height is not shown from its start"
# And the text is the suggested height: the script is named after it.
window_click "${calculate[@]}"
xdotool key Tab space
name=400000x200x1.1337E6x0.5.scr
window_wait_file "$name" || fail "no $name; scripts written: $(scripts | tr '\n' ' ')"

echo "== the comma on the Russian layout"
# Last, as the layout replaces the key map set up above. The keypad is typed
# by its key codes with Num Lock on, as a user types on it: xdotool would
# otherwise add Shift to reach its digits and the separator.
setxkbmap -layout ru
keypad_code() {  # KEYSYM: the key code of a keypad key, by its keysym with Num Lock on
  xmodmap -pke | awk -v sym="$1" '$1 == "keycode" && $5 == sym && !found {print $2; found = 1}'
}
kp_1=$(keypad_code KP_1)
kp_5=$(keypad_code KP_5)
kp_separator=$(keypad_code KP_Separator)
[ -n "$kp_1" ] && [ -n "$kp_5" ] && [ -n "$kp_separator" ] ||
  fail "the Russian layout has no keypad 1, 5 or separator: $(xmodmap -pke | grep KP_)"
xdotool key Num_Lock
window_click "${new_calculation[@]}"
window_click "${edit_s[@]}"
xdotool key End shift+Home "$kp_1" "$kp_separator" "$kp_5"  # 1.5, not 15
window_click "${edit_dv[@]}"
xdotool key End shift+Home 2 0 0 comma 5                     # Shift and the key right of "ю": 200.5
xdotool key Num_Lock
window_click "${calculate[@]}"
xdotool key Tab space
name=400000x200.5x1.1337E6x1.5.scr
window_wait_file "$name" || fail "no $name; scripts written: $(scripts | tr '\n' ' ')"

echo "focus, shortcuts, the suggested height and the comma behave"
