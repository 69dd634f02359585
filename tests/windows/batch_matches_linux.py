#!/usr/bin/python3
"""kvo-razv.exe --batch under wine gives the same bytes as the Linux build.

    batch_matches_linux.py LINUX_KVO_RAZV WINDOWS_KVO_RAZV [CASES]

Makes a table of CASES cases (default 4000; a fixed seed, so every run has
the same table): dimensions across the whole accepted range and beyond it
(checks that fail, texts that are no number, overflows), in several
spellings (leading zeros, exponents are refused, trailing points), runs
both programs on it with each of a few option sets (plain, pieces and bend
lines, a sheet fit, inches in English) and compares standard output byte
for byte. WINDOWS_KVO_RAZV is a command that runs the .exe (wine-run's
wrapper). On a difference it prints the first differing line of each and
the case, and exits 1.
"""

import random
import subprocess
import sys

# Each option set with the most cases of the table it runs (None: all). A
# sheet fit nests every case's parts, seconds of work each: its set takes
# the first cases only, at a small budget.
OPTION_SETS = [
    ([], None),
    (["--pieces", "3", "--bend-lines", "4", "--gap", "5"], None),
    (["--fit-sheet", "1250x2500", "--nest-seconds", "0.1"], 200),
    (["--units", "in", "--lang", "en", "--pieces", "2"], None),
]


def number_text(rng, low, high):
    value = rng.uniform(low, high)
    style = rng.randrange(6)
    if style == 0:
        return str(round(value))
    if style == 1:
        return f"{value:.1f}"
    if style == 2:
        return f"{value:.3f}"
    if style == 3:
        return repr(value)
    if style == 4:
        return f"0{value:.2f}"
    return f"{value:.0f}."


def case(rng):
    kind = rng.random()
    s = number_text(rng, 0.1, 12)
    dv = number_text(rng, 20, 2000)
    dn = number_text(rng, float(dv) + 30, 4000) if float(dv) + 30 < 4000 else "4500"
    h = number_text(rng, 10, 3000)
    texts = [s, dv, dn, h]
    if kind < 0.08:  # a check that fails: one dimension out of its range
        i = rng.randrange(4)
        texts[i] = rng.choice(["0.05", "1", "0", "2", "5"])
    elif kind < 0.12:  # no number, or empty
        texts[rng.randrange(4)] = rng.choice(["", "abc", "1..2", "-3", "1e3", " 5"])
    elif kind < 0.14:  # huge values: overflow paths
        texts[rng.randrange(4)] = "9" * rng.randrange(20, 400)
    return "\t".join(texts)


def run(command, options, table):
    result = subprocess.run(
        command + ["--batch", "--osmode", "15359"] + options,
        input=table,
        stdout=subprocess.PIPE,
        stderr=subprocess.PIPE,
        check=False,
    )
    if result.returncode != 0:
        sys.exit(f"{command} {options}: exit status {result.returncode}\n"
                 f"{result.stderr.decode(errors='replace')}")
    return result.stdout


def main():
    linux = [sys.argv[1]]
    windows = sys.argv[2].split()
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 4000
    rng = random.Random(39)
    lines = [case(rng) for _ in range(count)]
    different = 0
    for options, most in OPTION_SETS:
        taken = lines[:most] if most else lines
        table = ("\n".join(taken) + "\n").encode()
        a = run(linux, options, table)
        b = run(windows, options, table)
        if a == b:
            print(f"{len(taken)} cases {' '.join(options) or '(plain)'}: {len(a)} bytes, identical")
            continue
        different += 1
        for number, (x, y) in enumerate(zip(a.split(b"\n"), b.split(b"\n"))):
            if x != y:
                print(f"{' '.join(options)}: line {number + 1} differs: {lines[number]!r}")
                print("  Linux:  ", x[:600])
                print("  Windows:", y[:600])
                break
        else:
            print(f"{' '.join(options)}: lengths differ: {len(a)} and {len(b)} bytes")
    sys.exit(1 if different else 0)


if __name__ == "__main__":
    main()
