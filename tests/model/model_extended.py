"""An exact model of the 80-bit extended arithmetic and of the 6-byte Real6
store, written on Python integers alone, so that it shares nothing with the
program's own arithmetic.

A value is a tuple (sign, m, e) for (-1)^sign * m * 2^e, kept canonical:
  - a normal value has m of exactly 64 bits (2^63 <= m < 2^64);
  - a subnormal value has e = EMIN and m < 2^63;
  - zero is (sign, 0, 0);
  - INF and NAN are the tuples (sign, None, 'inf') and (0, None, 'nan').
Every operation is the exact result rounded once to a 64-bit significand,
to nearest with ties to even, with the extended exponent range: beyond it
the operation raises Fault('Overflow'); below the normal range the result is
subnormal or zero without a fault.
"""
import math

EMIN = -16445  # the weight of the last bit of a subnormal: 2^(-16382 - 63)
EMAX = 16320  # the largest e of a normal value: (2^64 - 1) * 2^16320 is the largest
TOP = 1 << 64
HIDDEN = 1 << 63


class Fault(Exception):
    """An arithmetic fault that ends a calculation: 'Overflow', 'ZeroDivide'
    or 'InvalidOperation'."""

    def __init__(self, kind):
        super().__init__(kind)
        self.kind = kind


ZERO = (0, 0, 0)
INF = (0, None, "inf")
NEG_INF = (1, None, "inf")


def is_finite(x):
    return x[1] is not None


def rounded(sign, m, e, sticky=False):
    """The value (-1)^sign * (m + tail) * 2^e rounded to extended, where tail
    is 0 when sticky is false and strictly between 0 and 1 otherwise. With
    sticky, m must have at least 66 bits, so that the tail lies below the
    rounding bit."""
    n = m.bit_length()
    if n == 0:
        return (sign, 0, 0)
    lsb = e + n - 64
    if lsb < EMIN:
        lsb = EMIN
    shift = lsb - e
    if shift <= 0:
        assert not sticky
        m <<= -shift
    else:
        q = m >> shift
        rest = m - (q << shift)
        half = 1 << (shift - 1)
        if rest > half or (rest == half and (sticky or q & 1)):
            q += 1
            if q == TOP:
                q >>= 1
                lsb += 1
        m = q
        if m == 0:
            return (sign, 0, 0)
    if lsb > EMAX:
        raise Fault("Overflow")
    return (sign, m, lsb)


def neg(x):
    return (x[0] ^ 1, x[1], x[2])


def add(x, y):
    sx, mx, ex = x
    sy, my, ey = y
    if mx is None or my is None:
        return special_add(x, y)
    if mx == 0:
        if my == 0:
            # +0 + -0 is +0 when rounding to nearest; -0 + -0 is -0.
            return (sx & sy, 0, 0)
        return y
    if my == 0:
        return x
    if ex < ey:
        sx, mx, ex, sy, my, ey = sy, my, ey, sx, mx, ex
    # Now ex >= ey. Canonical significands have at most 64 bits, so when
    # the gap is 130 bits or more, y is less than one unit of the last bit
    # of mx * 2^66 and only decides the rounding, as a sticky tail.
    gap = ex - ey
    if gap >= 130:
        big = mx << 66
        if sx == sy:
            return rounded(sx, big, ex - 66, sticky=True)
        # big - tail = (big - 1) + (1 - tail), with 0 < 1 - tail < 1.
        return rounded(sx, big - 1, ex - 66, sticky=True)
    a = mx << gap
    sa = a if sx == 0 else -a
    sb = my if sy == 0 else -my
    total = sa + sb
    if total == 0:
        return (0, 0, 0)
    return rounded(1 if total < 0 else 0, abs(total), ey)


def special_add(x, y):
    if x[2] == "nan" or y[2] == "nan":
        raise Fault("InvalidOperation")
    if x[1] is None and y[1] is None:
        if x[0] != y[0]:
            raise Fault("InvalidOperation")  # inf - inf
        return x
    return x if x[1] is None else y


def sub(x, y):
    return add(x, neg(y))


def mul(x, y):
    sx, mx, ex = x
    sy, my, ey = y
    sign = sx ^ sy
    if mx is None or my is None:
        if x[2] == "nan" or y[2] == "nan" or mx == 0 or my == 0:
            raise Fault("InvalidOperation")  # 0 * inf, or a NaN
        return (sign, None, "inf")
    return rounded(sign, mx * my, ex + ey)


def div(x, y):
    sx, mx, ex = x
    sy, my, ey = y
    sign = sx ^ sy
    if mx is None or my is None:
        if x[2] == "nan" or y[2] == "nan" or (mx is None and my is None):
            raise Fault("InvalidOperation")
        return (sign, None, "inf") if mx is None else (sign, 0, 0)
    if my == 0:
        raise Fault("InvalidOperation" if mx == 0 else "ZeroDivide")
    if mx == 0:
        return (sign, 0, 0)
    k = 67 + my.bit_length() - mx.bit_length()
    if k < 0:
        k = 0
    q, r = divmod(mx << k, my)
    return rounded(sign, q, ex - ey - k, sticky=r != 0)


def sqrt(x):
    s, m, e = x
    if m is None:
        if x[2] == "nan" or s:
            raise Fault("InvalidOperation")
        return x
    if m == 0:
        return x  # the square root of -0 is -0
    if s:
        raise Fault("InvalidOperation")
    k = 140 - m.bit_length()
    if k < 0:
        k = 0
    if (e - k) & 1:
        k += 1
    n = m << k
    r = math.isqrt(n)  # floor of the exact square root
    return rounded(0, r, (e - k) >> 1, sticky=r * r != n)


def compare(x, y):
    """-1, 0 or 1 as x is below, equal to or above y (finite values)."""
    sx, mx, ex = x
    sy, my, ey = y
    if mx == 0 and my == 0:
        return 0
    if mx == 0:
        return 1 if sy else -1
    if my == 0:
        return -1 if sx else 1
    if sx != sy:
        return -1 if sx else 1
    if (ex, mx) == (ey, my):
        return 0
    above = (ex, mx) > (ey, my)
    return (1 if above else -1) if sx == 0 else (-1 if above else 1)


def from_int(n):
    return rounded(1 if n < 0 else 0, abs(n), 0)


def nearest(numerator, denominator):
    """The extended value nearest to the positive fraction."""
    k = 67 + denominator.bit_length() - numerator.bit_length()
    if k < 0:
        k = 0
    q, r = divmod(numerator << k, denominator)
    return rounded(0, q, -k, sticky=r != 0)


def exact_fraction(x):
    """(numerator, denominator) of a finite value, for checks and tests."""
    s, m, e = x
    n = -m if s else m
    return (n << e, 1) if e >= 0 else (n, 1 << -e)


# The 6-byte real. A Real6 value is held as the extended value it loads as:
# loading is exact, so only the store has rules of its own.

REAL6_BIAS = 129


def store(x):
    """The Real6 value that x stores as: the top 40 significand bits, plus
    one when the first dropped bit is set (halves away from zero), then the
    range: b <= 0 gives 0, b >= 256 raises Overflow."""
    s, m, e = x
    if m is None:
        raise Fault("Overflow")
    if m < HIDDEN:  # zero or subnormal
        return ZERO
    big_e = e + 63  # |x| = m * 2^(big_e - 63)
    k = m >> 24
    if (m >> 23) & 1:
        k += 1
        if k == 1 << 40:
            k = 1 << 39
            big_e += 1
    b = big_e + REAL6_BIAS
    if b <= 0:
        return ZERO
    if b >= 256:
        raise Fault("Overflow")
    return (s, k << 24, big_e - 63)


def real6_bytes(x):
    """The six bytes of a stored value, byte 0 first."""
    s, m, e = x
    if m == 0:
        return bytes(6)
    b = e + 63 + REAL6_BIAS
    fraction = (m >> 24) - (1 << 39)
    word = b | (fraction << 8) | (s << 47)
    return word.to_bytes(6, "little")


def load_bytes(data):
    """The extended value of six Real6 bytes."""
    word = int.from_bytes(data, "little")
    b = word & 0xFF
    if b == 0:
        return ZERO
    fraction = (word >> 8) & ((1 << 39) - 1)
    return (word >> 47, ((1 << 39) | fraction) << 24, b - REAL6_BIAS - 63)
