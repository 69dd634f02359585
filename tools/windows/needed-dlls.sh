#!/usr/bin/env bash
# needed-dlls.sh FOLDER FILE...: the DLLs in FOLDER that the Windows FILEs
# import, directly or through each other, one path a line. Windows' own
# DLLs are not in FOLDER and are left out.
set -euo pipefail
folder=$1
shift
declare -A seen=()
queue=("$@")
while [ ${#queue[@]} -gt 0 ]; do
  file=${queue[0]}
  queue=("${queue[@]:1}")
  while read -r dll; do
    key=${dll,,}
    [ -n "${seen[$key]:-}" ] && continue
    seen[$key]=1
    found=$(find "$folder" -maxdepth 1 -iname "$dll" | head -1)
    [ -n "$found" ] || continue
    echo "$found"
    queue+=("$found")
  done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
done
