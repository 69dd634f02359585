#!/usr/bin/env bash
# Builds the window program and starts it in the working folder run/ at the
# repository root, which holds the settings file Kvo_ini.txt; script files are
# written there.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

tools/install-deps.sh
cmake --preset default
cmake --build --preset default

mkdir -p run
[ -f run/Kvo_ini.txt ] || cp dist/Kvo_ini.txt run/Kvo_ini.txt

# Without a display Qt would abort in its platform plugin; say what to do instead.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): start the window under a virtual X server with 'xvfb-run -a tools/run.sh'."
  exit 0
fi

cd run
exec "$root/build/default/ui/Kvo_MOLTEVANIR"
