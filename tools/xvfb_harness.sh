# Runs the window program in a private virtual X server and drives it with
# xdotool. Source it from a bash script; it sets an EXIT trap that ends
# everything it started and removes its temporary folder.
#
#   xvfb_start [WIDTHxHEIGHT]       start Xvfb (default 1024x768) on a free display
#   xvfb_start_wm                   start a window manager (openbox) on it;
#                                   fails when none is installed
#   window_start PROGRAM [SETTINGS] start PROGRAM in a new working folder ($work)
#                                   holding SETTINGS as Kvo_ini.txt; sets $window
#   window_click X Y [BUTTON]       click at X Y of the window's client area
#   window_double_click X Y
#   window_type_into X Y TEXT       click into a field, empty it, type TEXT
#   window_wait_file NAME           wait for a file in the working folder
#   box_wait                        wait for a message box; prints its id
#   box_shown                       is a message box shown now?
#   box_gone                        wait until no message box is shown
#   dialog_windows                  the program's shown windows but the main one
#   dialog_wait                     wait for one of them; prints its id
#   client_geometry ID              a top-level window on the screen: X Y W H
#   frame_geometry ID               the same with its frame
#   available_area                  the screen's area without panels: X Y W H
#   screen_shot FILE [ID]           picture of a window (default: the screen)
#   window_picture ID [WxH+X+Y]     checksum of what a window (or a part) shows
#   settled COMMAND...              COMMAND's output once it stops changing
#
# Nothing depends on the caller's folder, display, HOME or locale: the X
# server picks a free display itself, and HOME, the XDG folders and the
# X authority file lie in a folder of mktemp's. Only the PIDs started here
# are ended.

set -euo pipefail

harness_dir=$(mktemp -d)
harness_pids=()
xvfb_pid=""
program_pid=""
window=""
work=""
screen_width=0
screen_height=0

harness_cleanup() {
  local status=$? pid i
  # The program first, then the window manager, then the X server.
  # Each is asked to end, given 5 s, then killed: a process that ignores the
  # request must not keep the test from ending.
  for ((i = ${#harness_pids[@]} - 1; i >= 0; i--)); do
    pid=${harness_pids[i]}
    kill "$pid" 2>/dev/null || continue
    for _ in $(seq 1 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  if [ "$status" -ne 0 ]; then
    echo "-- what the program said:" >&2
    harness_log program.log
  fi
  rm -rf "$harness_dir"
}
trap harness_cleanup EXIT

# Fixed surroundings for the programs started here.
export LC_ALL=C.UTF-8
export HOME="$harness_dir/home"
export XDG_CONFIG_HOME="$harness_dir/home/.config"
export XDG_CACHE_HOME="$harness_dir/home/.cache"
export XDG_DATA_HOME="$harness_dir/home/.local/share"
export XDG_RUNTIME_DIR="$harness_dir/runtime"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR \
  QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

harness_log() {  # the tail of one of the harness's logs, for a failure message
  [ -f "$harness_dir/$1" ] && tail -n 20 "$harness_dir/$1" >&2 || true
}

xvfb_start() {
  local size=${1:-1024x768}
  if ! [[ $size =~ ^([0-9]+)x([0-9]+)$ ]]; then
    echo "xvfb_start: the screen size is WIDTHxHEIGHT, not '$size'" >&2
    return 2
  fi
  screen_width=${BASH_REMATCH[1]}
  screen_height=${BASH_REMATCH[2]}

  # Only clients that know this cookie may connect.
  local cookie
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  export XAUTHORITY="$harness_dir/Xauthority"
  : >"$XAUTHORITY"
  xauth -q -f "$XAUTHORITY" add :0 . "$cookie"

  # -displayfd: the server takes the first free display and writes its
  # number to the file once it accepts connections. -noreset: it would
  # otherwise reset, refusing connections for a moment, each time its last
  # client leaves. The file exists before the server starts: the loop
  # below may read it before the background shell has opened it.
  : >"$harness_dir/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset -auth "$XAUTHORITY" \
    3>"$harness_dir/display" >"$harness_dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  harness_pids+=("$xvfb_pid")
  local display=""
  for _ in $(seq 1 100); do
    display=$(tr -d '\n' <"$harness_dir/display")
    [ -n "$display" ] && [ "$(wc -l <"$harness_dir/display")" -ge 1 ] && break
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
      echo "Xvfb did not start:" >&2
      harness_log xvfb.log
      return 1
    fi
    sleep 0.1
  done
  [ -n "$display" ] || { echo "Xvfb named no display" >&2; return 1; }
  export DISPLAY=":$display"
  xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
  xdpyinfo >/dev/null || { echo "cannot connect to Xvfb on $DISPLAY" >&2; return 1; }
}

xvfb_start_wm() {
  command -v openbox >/dev/null || { echo "no window manager: openbox is not installed" >&2; return 1; }
  openbox --sm-disable >"$harness_dir/openbox.log" 2>&1 &
  harness_pids+=("$!")
  # Ready once it has announced itself on the root window.
  for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "the window manager did not start:" >&2
  harness_log openbox.log
  return 1
}

window_start() {  # PROGRAM [SETTINGS]
  local program
  program=$(realpath -e "$1") && [ -x "$program" ] || { echo "no program $1" >&2; return 1; }
  work=$(mktemp -d "$harness_dir/work.XXXXXX")
  if [ -n "${2:-}" ]; then cp "$2" "$work/Kvo_ini.txt"; fi
  (cd "$work" && exec "$program") >"$harness_dir/program.log" 2>&1 &
  program_pid=$!
  harness_pids+=("$program_pid")
  window=$(timeout 30 xdotool search --sync --onlyvisible --class Kvo_MOLTEVANIR | head -n 1) || true
  if [ -z "$window" ]; then
    echo "the window did not appear" >&2
    harness_log program.log
    return 1
  fi
  sleep 1  # shown, activated, settings read, painted
}

window_click() {  # X Y [BUTTON]
  xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"
  sleep 0.3
}

window_double_click() {  # X Y
  xdotool mousemove --window "$window" "$1" "$2" click --repeat 2 --delay 80 1
  sleep 0.3
}

window_type_into() {  # X Y TEXT: replaces the field's text (up to 12 characters) by typing
  window_click "$1" "$2"
  xdotool key End
  xdotool key --repeat 12 --delay 10 BackSpace
  xdotool type --delay 10 "$3"
  sleep 0.2
}

window_wait_file() {  # NAME: waits up to 10 s for a file in the program's working folder
  for _ in $(seq 1 50); do
    [ -f "$work/$1" ] && return 0
    sleep 0.2
  done
  return 1
}

box_shown() {  # succeeds when a message box is on the screen now
  xdotool search --onlyvisible --name "$box_title" >/dev/null 2>&1
}

settled() {  # COMMAND...: its output once two runs 0.3 s apart agree (at most 10 s)
  local before after
  before=$("$@")
  for _ in $(seq 1 33); do
    sleep 0.3
    after=$("$@")
    [ "$after" = "$before" ] && break
    before=$after
  done
  echo "$after"
}

# Message boxes carry the program's title, which the window does not.
box_title='^Kvo_moltevanir$'

box_wait() {
  local box
  box=$(timeout 10 xdotool search --sync --onlyvisible --name "$box_title" | head -n 1) || true
  [ -n "$box" ] || { echo "no message box appeared" >&2; return 1; }
  # Placed by the window manager, fitted to its frame, painted.
  settled frame_geometry "$box" >/dev/null
  settled window_picture "$box" >/dev/null
  echo "$box"
}

box_gone() {
  for _ in $(seq 1 50); do
    box_shown || return 0
    sleep 0.1
  done
  echo "the message box is still shown" >&2
  return 1
}

dialog_windows() {  # ids of the program's shown top-level windows other than $window
  xdotool search --onlyvisible --class Kvo_MOLTEVANIR 2>/dev/null | grep -vx "$window" || true
}

dialog_wait() {
  local id
  for _ in $(seq 1 50); do
    id=$(dialog_windows | head -n 1)
    if [ -n "$id" ]; then
      sleep 0.5  # placed, focused, painted
      echo "$id"
      return 0
    fi
    sleep 0.2
  done
  echo "no dialog appeared" >&2
  return 1
}

client_geometry() {  # ID -> X Y W H of the window without a frame, on the screen
  local info
  info=$(xwininfo -id "$1")
  awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
       /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}' <<<"$info"
}

frame_geometry() {  # ID -> X Y W H of the window with its frame
  local x y w h left=0 right=0 top=0 bottom=0 extents
  read -r x y w h <<<"$(client_geometry "$1")"
  # The window manager's frame around the client, when there is one.
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^.*= *//p' | tr -d ',')
  if [ -n "$extents" ]; then read -r left right top bottom <<<"$extents"; fi
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

available_area() {  # -> X Y W H: the work area a window manager sets, else the screen
  local area
  area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/^.*= *//p' | tr -d ',' | cut -d' ' -f1-4)
  if [ -n "$area" ]; then echo "$area"; else echo "0 0 $screen_width $screen_height"; fi
}

screen_shot() {  # FILE [ID]
  import -window "${2:-root}" "$1"
}

window_picture() {  # ID [GEOMETRY]: a checksum of what a window (or a part) shows
  import -window "$1" ${2:+-crop "$2" +repage} rgb:- | md5sum
}
