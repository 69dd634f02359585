#!/usr/bin/python3
"""kvo-razv.exe under wine with Windows paths for every file option.

    windows_paths.py KVO_RAZV

KVO_RAZV runs the .exe under wine. The working folder is a Cyrillic folder
with spaces holding Kvo_ini.txt (--scr writes there, the snap mode is read
from there); --dxf, --svg, --template and --job-sheet are given as a drive
letter path with backslashes, as a relative path with backslashes, and as a
path with forward slashes, into a Cyrillic folder with spaces. Each spelling
must write the same bytes as a plain run in an ASCII folder. A read-only
file is refused with the Linux build's words and left as it was.
"""

import os
import pathlib
import subprocess
import sys
import tempfile

CASE = ["0.5", "200", "400", "300"]
FILES = {"--dxf": "p.dxf", "--svg": "p.svg", "--template": "t.pdf", "--job-sheet": "j.pdf"}
SCRIPT = "400x200x300x0.5.scr"


def windows(path):
    """The Unix path as wine's drive Z: spells it, with backslashes."""
    return "Z:" + str(path).replace("/", "\\")


def run(kvo_razv, folder, arguments):
    return subprocess.run([kvo_razv] + arguments, cwd=folder, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, check=False)


def main():
    kvo_razv = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as temp:
        root = pathlib.Path(temp)
        plain = root / "plain"
        work = root / "Рабочая папка с пробелами"
        out = root / "Файлы развертки"
        for folder in (plain, work, out):
            folder.mkdir()
        for folder in (plain, work):
            (folder / "Kvo_ini.txt").write_bytes(b"15359\r\n")

        arguments = ["--scr"]
        for option, name in FILES.items():
            arguments += [option, name]
        reference = run(kvo_razv, plain, arguments + CASE)
        if reference.returncode != 0:
            sys.exit(f"the plain run failed: {reference.stderr.decode(errors='replace')}")
        expected = {name: (plain / name).read_bytes() for name in FILES.values()}
        expected[SCRIPT] = (plain / SCRIPT).read_bytes()

        spellings = {
            "drive letter, backslashes": lambda name: windows(out / name),
            "relative, backslashes": lambda name: "..\\" + out.name + "\\" + name,
            "forward slashes": lambda name: str(out / name),
        }
        for spelling, path_of in spellings.items():
            for name in list(FILES.values()) + [SCRIPT]:
                (out / name).unlink(missing_ok=True)
            (work / SCRIPT).unlink(missing_ok=True)
            arguments = ["--scr"]
            for option, name in FILES.items():
                arguments += [option, path_of(name)]
            result = run(kvo_razv, work, arguments + CASE)
            if result.returncode != 0:
                failures.append(f"{spelling}: exit status {result.returncode}: "
                                f"{result.stderr.decode(errors='replace')}")
                continue
            for name in FILES.values():
                got = (out / name).read_bytes() if (out / name).exists() else None
                if got != expected[name]:
                    failures.append(f"{spelling}: {name} is not the plain run's")
            if (work / SCRIPT).read_bytes() != expected[SCRIPT]:
                failures.append(f"{spelling}: the script in the working folder differs")
            if sorted(os.listdir(out)) != sorted(FILES.values()):
                failures.append(f"{spelling}: the folder holds {sorted(os.listdir(out))}")

        # A read-only file: wine shows a file without write permission as
        # read-only. Refused in the Linux build's words, kept as it was.
        locked = out / "p.dxf"
        locked.write_bytes(b"kept")
        locked.chmod(0o444)
        result = run(kvo_razv, work, ["--dxf", windows(locked)] + CASE)
        said = result.stderr.decode(errors="replace")
        wanted = f'Не удалось записать файл "{windows(locked)}":\nфайл защищен от записи'
        if result.returncode != 5 or wanted not in said or locked.read_bytes() != b"kept":
            failures.append(f"read-only: exit status {result.returncode}, said {said!r}")
        locked.chmod(0o644)

    for failure in failures:
        print(failure)
    if failures:
        sys.exit(1)
    print(f"every file option wrote the same bytes with {len(spellings)} spellings of the path")


if __name__ == "__main__":
    main()
