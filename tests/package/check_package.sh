#!/usr/bin/env bash
# Checks the Debian package as a user gets it: packs the tested build tree
# with `tools/package.sh --tested-build` (the binaries the suite ran),
# runs lintian and the desktop and AppStream validators, compares its file list
# with the one expected, unpacks it into a temporary root and runs from there
# kvo-razv, the manual pages, and the launcher with the window under a private
# X server with a temporary home folder.
# Usage: check_package.sh BUILD_DIR KVO_RAZV
#   BUILD_DIR  the build tree of the tests (default preset), packed as it is
#   KVO_RAZV   kvo-razv of the tested build tree: the packaged one must answer alike
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$1
reference=$(realpath "$2")
id=io.github.kvomoltevanir.KvoMoltevanir
began=$(date +%s)

work=$(mktemp -d)
xvfb=""
window=""
stop_window() {
  if [ -n "$window" ]; then
    kill "$window" 2>/dev/null || true
    wait "$window" 2>/dev/null || true
    window=""
  fi
}
cleanup() {
  stop_window
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
step() { echo "== $*"; }

step "pack the tested build with tools/package.sh --tested-build"
if ! "$root/tools/package.sh" --tested-build "$build" >"$work/package.log" 2>&1; then
  tail -n 40 "$work/package.log"
  fail "tools/package.sh"
fi
deb=$(tail -n 1 "$work/package.log")
[ -f "$deb" ] || fail "the last line of tools/package.sh names no file: $deb"
echo "$deb"

step "lintian"
status=0
# Warnings fail too: the package has none, and a new one is a fault to fix.
lintian --display-info --pedantic --show-overrides --fail-on error,warning "$deb" >"$work/lintian.log" \
  2>"$work/lintian.err" || status=$?
cat "$work/lintian.log"
grep -v '^running with root privileges' "$work/lintian.err" || true
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings"

step "control fields"
field() { dpkg-deb -f "$deb" "$1"; }
version=$(field Version)
[ "$(field Package)" = kvo-moltevanir ] || fail "Package: $(field Package)"
[ "$(field Section)" = science ] || fail "Section: $(field Section)"
[ "$("$reference" --version)" = "kvo-razv $version" ] ||
  fail "Version $version is not the version of the build ($("$reference" --version))"
depends=$(field Depends)
for needed in fonts-liberation libc6 libqt6widgets6 libqt6svg6; do
  [[ ", $depends" == *", $needed"* ]] || fail "Depends lacks $needed: $depends"
done
[[ "$(field Maintainer)" == *"<"*"@"*">" ]] || fail "Maintainer: $(field Maintainer)"
field Description | grep -q 'Развертка' || fail "the description has no Russian line"

step "file list"
dpkg-deb -c "$deb" >"$work/contents"
awk '$1 !~ /^d/ { print $6 }' "$work/contents" | LC_ALL=C sort >"$work/files"
LC_ALL=C sort >"$work/expected" <<EOF
./usr/bin/Kvo_EKSCENTR
./usr/bin/Kvo_MOLTEVANIR
./usr/bin/kvo-moltevanir
./usr/bin/kvo-razv
./usr/share/applications/$id.desktop
./usr/share/applications/io.github.kvomoltevanir.KvoEkscentr.desktop
./usr/share/doc/kvo-moltevanir/changelog.gz
./usr/share/doc/kvo-moltevanir/copyright
./usr/share/icons/hicolor/128x128/apps/$id.png
./usr/share/icons/hicolor/48x48/apps/$id.png
./usr/share/icons/hicolor/scalable/apps/$id.svg
./usr/share/kvo-moltevanir/Kvo_ini.txt
./usr/share/lintian/overrides/kvo-moltevanir
./usr/share/man/man1/Kvo_EKSCENTR.1.gz
./usr/share/man/man1/Kvo_MOLTEVANIR.1.gz
./usr/share/man/man1/kvo-moltevanir.1.gz
./usr/share/man/man1/kvo-razv.1.gz
./usr/share/metainfo/$id.metainfo.xml
EOF
diff -u "$work/expected" "$work/files" || fail "the package holds other files than expected"
# Programs executable by all, everything else read-only for others, all owned by root.
awk '$1 !~ /^[dl]/ {
       want = ($6 ~ /^\.\/usr\/bin\//) ? "-rwxr-xr-x" : "-rw-r--r--"
       if ($1 != want) { print "mode " $1 " of " $6; bad = 1 }
     }
     $2 != "root/root" { print "owner " $2 " of " $6; bad = 1 }
     END { exit bad }' "$work/contents" || fail "modes or owners"

pkg="$work/root"
dpkg-deb -x "$deb" "$pkg"

step "desktop entry and metainfo"
desktop="$pkg/usr/share/applications/$id.desktop"
status=0
desktop-file-validate "$desktop" >"$work/desktop.log" 2>&1 || status=$?
echo "desktop-file-validate: $(if [ -s "$work/desktop.log" ]; then cat "$work/desktop.log"; else echo "no messages"; fi)"
[ "$status" -eq 0 ] || fail "desktop-file-validate"
appstreamcli validate --no-net "$pkg/usr/share/metainfo/$id.metainfo.xml" ||
  fail "appstreamcli validate"
# The metainfo's launchable and icon must be found in the installed tree.
appstreamcli validate-tree --no-net "$pkg" || fail "appstreamcli validate-tree"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$pkg/usr/bin/${exec_line%% *}" ] || fail "the menu entry starts $exec_line, not in usr/bin"
# The eccentric reducer's window has its own entry.
second="$pkg/usr/share/applications/io.github.kvomoltevanir.KvoEkscentr.desktop"
desktop-file-validate "$second" || fail "desktop-file-validate of the eccentric window's entry"
exec_line=$(sed -n 's/^Exec=//p' "$second")
[ -x "$pkg/usr/bin/${exec_line%% *}" ] || fail "the eccentric entry starts $exec_line, not in usr/bin"
for size in 48 128; do
  file "$pkg/usr/share/icons/hicolor/${size}x$size/apps/$id.png" |
    grep -q "PNG image data, $size x $size," || fail "icon ${size}x$size"
done

step "kvo-razv from the package"
[ "$("$pkg/usr/bin/kvo-razv" --version)" = "kvo-razv $version" ] || fail "kvo-razv --version"
shipped="$pkg/usr/share/kvo-moltevanir/Kvo_ini.txt"
# The window's starting dimensions (layout 1), layout 2, a failed check, no number.
printf '0.5\t200\t400\t300\n0.5\t200\t400\t100\n0.5\t1.09\t400\t300\n0.5\t2OO\t400\t300\n' \
  >"$work/cases.tsv"
for which in packaged reference; do
  mkdir "$work/$which"
  cp "$shipped" "$work/$which/"
done
(cd "$work/packaged" && "$pkg/usr/bin/kvo-razv" --batch <"$work/cases.tsv" >"$work/packaged.jsonl")
(cd "$work/reference" && "$reference" --batch <"$work/cases.tsv" >"$work/reference.jsonl")
cmp "$work/packaged.jsonl" "$work/reference.jsonl" ||
  fail "the packaged kvo-razv answers differently from the build's"
[ "$(grep -c '^{"outcome":"calculated","layout":[12],' "$work/packaged.jsonl")" = 2 ] ||
  fail "the two calculated cases are missing: $(head -c 300 "$work/packaged.jsonl")"
grep -q '15359\\r\\n"' "$work/packaged.jsonl" || fail "the shipped snap mode is not in the script"

step "manual pages"
for page in kvo-razv Kvo_MOLTEVANIR kvo-moltevanir Kvo_EKSCENTR; do
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$pkg/usr/share/man/man1/$page.1.gz" \
    >"$work/$page.txt" 2>"$work/$page.err" || fail "man $page"
  if [ -s "$work/$page.err" ]; then
    cat "$work/$page.err"
    fail "man warns about $page(1)"
  fi
done
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "Exit status:" EXAMPLES "JSON KEYS" FILES; do
  grep -q "^ *$section" "$work/kvo-razv.txt" || fail "kvo-razv(1) has no $section"
done
for option in --version --json --batch --scr --osmode; do
  grep -q -- "$option" "$work/kvo-razv.txt" || fail "kvo-razv(1) does not name $option"
done
for key in outcome message focus layout reference values script_name script height; do
  grep -qE "^       $key( |\$)" "$work/kvo-razv.txt" || fail "kvo-razv(1) does not explain $key"
done
# The pages name the shipped settings file where the package puts it.
for page in kvo-razv Kvo_MOLTEVANIR; do
  grep -q "/usr/share/kvo-moltevanir/Kvo_ini.txt" "$work/$page.txt" ||
    fail "$page(1) does not name /usr/share/kvo-moltevanir/Kvo_ini.txt"
done
cmp "$work/Kvo_MOLTEVANIR.txt" "$work/kvo-moltevanir.txt" ||
  fail "kvo-moltevanir(1) is not the window's page"
grep -q "xdg-user-dir" "$work/Kvo_MOLTEVANIR.txt" || fail "Kvo_MOLTEVANIR(1) does not name xdg-user-dir"

step "the launcher and the window under Xvfb"
exec 5>"$work/display"
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 5>&-
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
display=":$(head -n 1 "$work/display")"

launcher="$pkg/usr/bin/kvo-moltevanir"
scr="400x200x300x0.5.scr"

# Started from an empty folder: the launcher must not work where it is started.
mkdir "$work/elsewhere"
start() {  # HOME PATH: runs the launcher in a clean environment, waits for the window
  (cd "$work/elsewhere" &&
    exec env -i HOME="$1" PATH="$2" DISPLAY="$display" QT_QPA_PLATFORM=xcb "$launcher") \
    >>"$work/window.log" 2>&1 &
  window=$!
  DISPLAY="$display" timeout 30 xdotool search --sync --onlyvisible --class Kvo_MOLTEVANIR \
    >"$work/window.id" || fail "the window did not appear: $(cat "$work/window.log")"
  sleep 1
}
click() {  # x y in the window's client area
  DISPLAY="$display" xdotool mousemove --window "$(head -n 1 "$work/window.id")" "$1" "$2" click 1
  sleep 0.3
}
calculate_and_write() {  # FOLDER: calculate, write the script, wait for it in FOLDER
  click 129 328 # ButtonRaschetRazv
  click 129 384 # ButtonFileSCR
  for _ in $(seq 1 50); do
    [ -f "$1/$scr" ] && return 0
    sleep 0.2
  done
  fail "the window wrote no $scr into $1: $(ls -A "$1")"
}
expect_script() {  # FOLDER SNAPMODE: the window's script is kvo-razv's for the snap mode
  mkdir -p "$work/expected_scr"
  (cd "$work/expected_scr" && "$pkg/usr/bin/kvo-razv" --osmode "$2" --scr 0.5 200 400 300 >/dev/null)
  cmp "$1/$scr" "$work/expected_scr/$scr" || fail "the script in $1 is not the one for snap mode $2"
}

# A user whose documents folder has a Russian name and does not exist yet.
home="$work/home"
mkdir -p "$home/.config"
# shellcheck disable=SC2016  # xdg-user-dir expands $HOME when it reads the file
printf 'XDG_DOCUMENTS_DIR="$HOME/Документы"\n' >"$home/.config/user-dirs.dirs"
folder="$home/Документы/Kvo_MOLTEVANIR"
start "$home" "$PATH"
cmp "$shipped" "$folder/Kvo_ini.txt" || fail "the launcher did not put Kvo_ini.txt into $folder"
[ "$(ls -A "$folder")" = Kvo_ini.txt ] || fail "more than Kvo_ini.txt in $folder: $(ls -A "$folder")"
# Calculate is enabled (the settings file was found) and the window works in that folder.
calculate_and_write "$folder"
expect_script "$folder" 15359
stop_window

# The user edits the settings file; the next start keeps it and the window uses it.
printf '123\r\n' >"$folder/Kvo_ini.txt"
rm "$folder/$scr"
start "$home" "$PATH"
[ "$(od -An -c "$folder/Kvo_ini.txt" | tr -d ' ')" = '123\r\n' ] ||
  fail "the second start replaced the user's Kvo_ini.txt"
calculate_and_write "$folder"
expect_script "$folder" 123
stop_window

# Without xdg-user-dir the folder is ~/Kvo_MOLTEVANIR.
bare="$work/bin"
mkdir "$bare"
for tool in readlink dirname mkdir cp mv rm; do ln -s "$(command -v "$tool")" "$bare/$tool"; done
home2="$work/home2"
mkdir "$home2"
start "$home2" "$bare"
cmp "$shipped" "$home2/Kvo_MOLTEVANIR/Kvo_ini.txt" ||
  fail "without xdg-user-dir the launcher did not use ~/Kvo_MOLTEVANIR"
stop_window

echo "package check passed in $(($(date +%s) - began)) s"
