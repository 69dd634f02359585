#!/usr/bin/env python3
"""Independent model of the drawing script, used to check the golden files.

It shares no code with the C++ program: the geometry, the coordinates and the
number text are written here again from their formulas. Extended precision is
modelled with mpmath at 64 bits of significand (every operation, sine, cosine
and arctangent included, rounded to nearest); a stored double is the value
rounded to 53 bits; the text of a coordinate is formed from the exact binary
value of that double with Python's decimal module.

    verify_golden.py            compare the golden files with the model
    verify_golden.py --write    (re)write them from the model

Exit status 0 when every file matches.
"""

import sys
from fractions import Fraction
from pathlib import Path

import mpmath
from mpmath import mp, mpf

mp.prec = 64  # the extended type: 64-bit significand, round to nearest even

HERE = Path(__file__).resolve().parent

# name, (S, Dv, Dn, H) as typed, the snap mode on the last line
CASES = [
    ("layout1_400x200x300x0.5.scr", ("0.5", "200", "400", "300"), b"15359"),
    ("layout2_400x200x50x0.5.scr", ("0.5", "200", "400", "50"), b"15359"),
]


def store(x):
    """Round an extended value to the double that stores it."""
    with mpmath.workprec(53):
        return +x


def ext(text):
    """The extended value nearest to a decimal text (the inputs here are exact)."""
    return mpf(text)


def diam_neitr(d, s):
    r = store(d / 2 - s)
    q = r / s
    if q < ext("0.1"):
        k = mpf("0.5")
    elif q <= ext("0.8"):
        k = ext("0.1239") * q + ext("0.3151")
    elif q <= 4:
        k = ext("0.0024") * q * q * q - ext("0.025") * q * q + ext("0.0903") * q + ext("0.353")
    elif q <= 10:
        k = ext("0.0329") * mpmath.log(q) + ext("0.4235")
    else:
        k = mpf("0.5")
    k = store(k)
    return store(2 * (r + k * s))


def geometry(s, dv, dn, h):
    dvn = diam_neitr(dv, s)
    dnn = diam_neitr(dn, s)
    alfa = store(mpmath.atan((dnn / 2 - dvn / 2) / h))
    rk = store(dnn / (2 * mpmath.sin(alfa)))
    rkm = store(dvn / (2 * mpmath.sin(alfa)))
    fi = store((mp.pi * dnn / rk) * mpf("0.5"))
    return fi, rk, rkm


def fixed_text_10_4(value):
    """Text of a double with at most 10 significant digits and 4 decimals."""
    p, d = 10, 4
    exact = Fraction(*value.as_integer_ratio()) if isinstance(value, float) else value
    if exact == 0:
        return "0.0000"
    negative = exact < 0
    a = abs(exact)
    # E: value = 0.d1d2... * 10^E with d1 != 0
    e = 0
    while a >= Fraction(10) ** e:
        e += 1
    while a < Fraction(10) ** (e - 1):
        e -= 1
    # 18 leading digits, ties to even; a carry to 10^18 adds a digit
    scaled = a * Fraction(10) ** (18 - e)
    n18 = round(scaled)  # Fraction rounds exactly, a tie to the even integer
    if n18 >= 10**18:
        n18 = round(Fraction(n18, 10))
        e += 1
    digits = str(n18)
    n = e + d
    if n < 0:
        return "0.0000"
    n = min(n, p)
    if n < 18:
        kept = digits[:n]
        if digits[n] >= "5":
            number = int(kept or "0") + 1
            if len(str(number)) > len(kept):
                kept, e = "1", e + 1
            else:
                kept = str(number).rjust(len(kept), "0")
        digits = kept
    digits = digits.rstrip("0")
    if not digits:
        return "0.0000"
    assert e <= p, "exponent form is not expected in a script"
    at = lambda i: digits[i] if 0 <= i < len(digits) else "0"
    integer = "0" if e <= 0 else "".join(at(i) for i in range(e))
    fraction = "".join(at(e + j) for j in range(d))
    return ("-" if negative else "") + integer + "." + fraction


def point(x, y):
    return fixed_text_10_4(float(store(x))) + "," + fixed_text_10_4(float(store(y)))


def script(fi, rk, rkm, osmode):
    lines = ["_osmode", "0"]
    t = [mpf(i) / 8 for i in range(17)]
    sin, cos = mpmath.sin, mpmath.cos
    if 2 * fi < mp.pi:
        a = [fi - ti * fi for ti in t]
        lines += ["_spline"] + [point(rkm * sin(ai), (cos(ai) - cos(fi)) * rkm) for ai in a] + [""] * 3
        lines += ["_spline"] + [point(rk * sin(ai), rk * cos(ai) - rkm * cos(fi)) for ai in a] + [""] * 3
        lines += ["_line", point(rkm * sin(fi), mpf(0)), point(rk * sin(fi), rk * cos(fi) - rkm * cos(fi)), ""]
        lines += ["_line", point(rkm * sin(-fi), mpf(0)), point(rk * sin(-fi), rk * cos(fi) - rkm * cos(fi)), ""]
        lines += ["_zoom", "_w", point(rk * sin(-fi) - 10, mpf(-10)),
                  point(rk * sin(fi) + 10, rk - rkm * cos(fi) + 10)]
    else:
        P = mp.pi / 2
        b = [(P - fi) + ti * fi for ti in t]
        lines += ["_spline"] + [point(rkm * cos(bi), rkm * sin(bi) + rk * sin(fi - P)) for bi in b] + [""] * 3
        lines += ["_spline"] + [point(rk * cos(bi), (sin(bi) + sin(fi - P)) * rk) for bi in b] + [""] * 3
        lines += ["_line", point(rkm * cos(P - fi), rkm * sin(P - fi) + rk * sin(fi - P)),
                  point(rk * cos(P - fi), (sin(P - fi) + sin(fi - P)) * rk), ""]
        lines += ["_line", point(rkm * cos(P + fi), rkm * sin(P + fi) + rk * sin(fi - P)),
                  point(rk * cos(P + fi), (sin(P + fi) + sin(fi - P)) * rk), ""]
        lines += ["_zoom", "_w", point(-rk - 10, mpf(-10)), point(rk + 10, rk * sin(fi - P) + rk + 10)]
    data = "".join(line + "\r\n" for line in lines + ["_osmode"]).encode("ascii")
    return data + osmode + b"\r\n"


def self_check():
    """The number text's own examples, so that a fault here cannot pass unseen."""
    assert fixed_text_10_4(0.0) == "0.0000"
    assert fixed_text_10_4(1.5) == "1.5000"
    assert fixed_text_10_4(-0.00004) == "0.0000"
    assert fixed_text_10_4(-0.00005) == "-0.0001"
    assert fixed_text_10_4(123456.78905) == "123456.7891"  # 10 digits kept
    assert fixed_text_10_4(0.00025) == "0.0003"  # stored just above the tie
    assert fixed_text_10_4(0.00015) == "0.0001"  # stored just below the tie
    assert fixed_text_10_4(2.00005) == "2.0000"  # below
    assert fixed_text_10_4(1.00005) == "1.0001"  # above


def main():
    self_check()
    write = "--write" in sys.argv[1:]
    ok = True
    for name, (s, dv, dn, h), osmode in CASES:
        fi, rk, rkm = geometry(ext(s), ext(dv), ext(dn), ext(h))
        data = script(fi, rk, rkm, osmode)
        assert data.count(b"\r\n") == 58
        path = HERE / name
        if write:
            path.write_bytes(data)
            print(f"wrote {name}")
        elif not path.exists() or path.read_bytes() != data:
            ok = False
            print(f"MISMATCH {name}")
        else:
            print(f"ok {name}")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
