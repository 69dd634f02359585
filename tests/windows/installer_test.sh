#!/usr/bin/env bash
# installer_test.sh INSTALLER SHIPPED_SETTINGS: the installer under wine, in
# a wine prefix of its own (a fresh Windows):
#   - installs silently into Program Files with the Start-menu entries of
#     both windows and the uninstaller;
#   - the installed kvo-razv.exe runs from there with only what was
#     installed (no build folder on the DLL path) and writes a PDF (cairo,
#     fontconfig and the shipped font) and a script;
#   - the installed window, started as its menu entry starts it, makes its
#     folder in Documents with the shipped Kvo_ini.txt; a user's edited file
#     is kept on the next start;
#   - the uninstaller removes the programs and the entries and leaves that
#     folder alone.
set -euo pipefail

installer=$(realpath -e "$1")
shipped=$(realpath -e "$2")
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tools" && pwd)/xvfb_harness.sh"

export WINEPREFIX="$harness_dir/wine"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
fail() {
  echo "installer: $*" >&2
  exit 1
}
wine_wait() { wine "$@"; wineserver -w; }

xvfb_start 1024x768
wineboot -i >/dev/null 2>&1
wineserver -w
programs="$WINEPREFIX/drive_c/Program Files/Kvo_MOLTEVANIR"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kvo_MOLTEVANIR"

wine_wait "$installer" /S
for f in Kvo_MOLTEVANIR.exe Kvo_EKSCENTR.exe kvo-razv.exe Kvo_ini.txt qt.conf Qt6Core.dll \
  Qt6Widgets.dll plugins/platforms/qwindows.dll translations/qtbase_ru.qm libcairo-2.dll \
  libstdc++-6.dll etc/fonts/fonts.conf fonts/LiberationSans-Regular.ttf uninstall.exe; do
  [ -f "$programs/$f" ] || fail "no $f in Program Files"
done
[ "$(find "$menu" -name '*.lnk' | wc -l)" -eq 3 ] || fail "the Start menu holds $(ls "$menu" 2>&1)"
ls "$menu" | grep -q 'Kvo_MOLTEVANIR' && ls "$menu" | grep -q 'Kvo_EKSCENTR' ||
  fail "the entries are $(ls "$menu")"

# kvo-razv from the installed folder alone.
run=$(mktemp -d "$harness_dir/run.XXXXXX")
cp "$shipped" "$run/Kvo_ini.txt"
(cd "$run" && wine "$programs/kvo-razv.exe" --scr --template t.pdf 0.5 200 400 300 >"$run/report.txt") ||
  fail "the installed kvo-razv.exe failed"
head -c 5 "$run/t.pdf" | grep -q '%PDF-' || fail "no PDF from the installed kvo-razv.exe"
[ -s "$run/400x200x300x0.5.scr" ] || fail "no script from the installed kvo-razv.exe"

# The window as its menu entry starts it, from a folder of no use to it.
start_window() {
  (cd "$programs" && exec wine "$programs/Kvo_MOLTEVANIR.exe" --documents-folder) >>"$harness_dir/program.log" 2>&1 &
  local pid=$!
  harness_pids+=("$pid")
  # Polled rather than --sync: wine makes and drops helper windows meanwhile,
  # and a search that meets one as it goes fails with BadWindow.
  local shown=""
  for _ in $(seq 1 180); do
    shown=$(xdotool search --onlyvisible --classname kvo_moltevanir.exe 2>/dev/null | head -n 1) || true
    [ -n "$shown" ] && break
    sleep 0.5
  done
  [ -n "$shown" ] || fail "the installed window did not appear"
  sleep 2
  kill "$pid" 2>/dev/null || true
  wineserver -k || true
}
start_window
# Wine links the Documents folder to the Unix home's (or to the home).
documents=$(find -L "$WINEPREFIX/drive_c/users" -maxdepth 3 -type d -name Kvo_MOLTEVANIR | head -1)
[ -n "$documents" ] || fail "no Kvo_MOLTEVANIR folder in the user's Documents"
cmp "$documents/Kvo_ini.txt" "$shipped" || fail "the first start did not copy the shipped Kvo_ini.txt"
printf '4095\r\n' >"$documents/Kvo_ini.txt"
start_window
[ "$(cat "$documents/Kvo_ini.txt")" = $'4095\r' ] || fail "the second start replaced the user's Kvo_ini.txt"

# The uninstaller copies itself away and returns at once: wait for it.
wine_wait "$programs/uninstall.exe" /S
for _ in $(seq 1 100); do
  [ -e "$programs" ] || break
  sleep 0.3
done
[ ! -e "$programs" ] || fail "the uninstaller left $(find "$programs" | head)"
[ ! -e "$menu" ] || fail "the uninstaller left the Start-menu entries"
[ "$(cat "$documents/Kvo_ini.txt")" = $'4095\r' ] || fail "the uninstaller touched the user's folder"
echo "installed, started, uninstalled; the user's folder $documents kept"
