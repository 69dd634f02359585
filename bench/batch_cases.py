#!/usr/bin/env python3
"""Writes N varied kvo-razv batch lines (S, Dv, Dn, H separated by TABs) to
standard output, the same lines for the same seed: ordinary cases of both
layouts, cases that fail each check, texts that are no number, overflows,
exponent forms, spaces, empty texts and lines without three TABs."""
import random
import sys

n = int(sys.argv[1]) if len(sys.argv) > 1 else 50000
rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 20261215)


def number(lo, hi, decimals):
    return f"{rng.uniform(lo, hi):.{decimals}f}"


def case():
    kind = rng.random()
    s = number(0.1, 12, rng.choice([0, 1, 2, 3]))
    sv = float(s)
    dv = number(2.2 * sv + 1, 3000, rng.choice([0, 1, 2]))
    dn = number(float(dv) + 2 * sv + 1, 6000, rng.choice([0, 1, 2]))
    h = number(2 * sv + 1, 5000, rng.choice([0, 1, 2]))
    texts = [s, dv, dn, h]
    if kind < 0.70:
        pass  # an ordinary case, either layout
    elif kind < 0.78:
        texts[3] = number(2 * sv, 40, 2)  # low: wide sector
    elif kind < 0.84:
        i = rng.randrange(4)  # one check fails
        texts[i] = ["0.05", "0.1", number(0, 2 * float(dv), 2), "0"][i]
    elif kind < 0.88:
        texts[rng.randrange(4)] = rng.choice(["abc", "1,5", "--1", "1e", " 2 ", "", ".", "1.2.3", "\u0436"])
    elif kind < 0.91:
        texts = ["0.5", "1000", "1001", rng.choice(["1e306", "1e308", "1e300", "1e400"])]
    elif kind < 0.95:
        texts = [f"{float(t):.3e}" for t in texts]
    elif kind < 0.97:
        texts = ["4", "100", "500", "9000"]  # the credits sum
    elif kind < 0.99:
        texts = [" " + t + " " for t in texts]
    else:
        return "\t".join(texts[:3])  # a line without three TABs
    return "\t".join(texts)


out = sys.stdout
for _ in range(n):
    out.write(case() + "\n")
