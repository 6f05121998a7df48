"""An exact model of the number text: ParseReal, ScaleByPowerOfTen with its
three tables, and FormatFixed with DecimalExponent and DigitString, on the
extended values of model_extended."""
from model_extended import ZERO, INF, add, compare, div, from_int, is_finite, mul, nearest

# Each entry is the extended value nearest to its power of ten.
FIRST = [nearest(10**n, 1) for n in range(32)]  # 10^0 .. 10^31
SECOND = [None] + [nearest(10 ** (32 * j), 1) for j in range(1, 16)]  # 10^(32 j)
THIRD = [None] + [nearest(10 ** (512 * k), 1) for k in range(1, 10)]  # 10^(512 k)
TEN = from_int(10)
TEN_POW_17 = FIRST[17]
TEN_POW_18 = 10**18
LOG10_2_Q16 = 19728  # log10(2) cut to a 16-bit fraction


def scale_by_power_of_ten(v, n):
    """v * 10^n, one factor of each table at a time, each product or quotient
    rounded to extended."""
    if n == 0 or v[1] == 0:
        return v
    if n >= 5120:
        return INF
    if n <= -5120:
        return ZERO
    op = mul if n > 0 else div
    a = abs(n)
    v = op(v, FIRST[a % 32])
    if (a // 32) % 16:
        v = op(v, SECOND[(a // 32) % 16])
    if a // 512:
        v = op(v, THIRD[a // 512])
    return v


class _Digits:
    """The mantissa's digits folded into N := N * 10 + digit, each step
    rounded to extended; while N stays below 2^64 every step is exact, so
    it is held as a plain integer until then."""

    def __init__(self):
        self.small = 0
        self.big = None

    def push(self, digit):
        if self.big is None:
            n = self.small * 10 + digit
            if n < 1 << 64:
                self.small = n
                return
            self.big = from_int(self.small)
        # May raise Overflow once N leaves the extended range.
        self.big = add_digit(mul(self.big, TEN), digit)

    def value(self):
        return from_int(self.small) if self.big is None else self.big


def add_digit(x, digit):
    return add(x, from_int(digit))


def parse_real(text):
    """(value, error position) of a field's text."""
    length = len(text)
    i = 0
    while i < length and text[i] == " ":
        i += 1
    negative = False
    if i < length and text[i] in "+-":
        negative = text[i] == "-"
        i += 1
    digits = _Digits()
    if i == length:
        return digits.value(), length + 1
    while i < length and "0" <= text[i] <= "9":
        digits.push(ord(text[i]) - 48)
        i += 1
    fraction_digits = 0
    if i < length and text[i] == ".":
        i += 1
        if i == length:
            return digits.value(), length + 1
        while i < length and "0" <= text[i] <= "9":
            digits.push(ord(text[i]) - 48)
            fraction_digits += 1
            i += 1
    exponent = 0
    if i < length and text[i] in "Ee":
        i += 1
        if i == length:
            return digits.value(), length + 1
        exponent_negative = False
        if text[i] in "+-":
            exponent_negative = text[i] == "-"
            i += 1
            if i == length:
                return digits.value(), length + 1
        start = i
        while i < length and "0" <= text[i] <= "9":
            exponent = exponent * 10 + ord(text[i]) - 48
            i += 1
        if i == start:
            return digits.value(), i + 1
        if exponent_negative:
            exponent = -exponent
    if i < length:
        return digits.value(), i + 1
    value = scale_by_power_of_ten(digits.value(), exponent - fraction_digits)
    if negative:
        value = (value[0] ^ 1, value[1], value[2])
    return value, 0


def binary_exponent(y):
    """b with 2^b <= y < 2^(b + 1), for y > 0."""
    return y[2] + y[1].bit_length() - 1


def decimal_exponent(a):
    e, y = 0, a
    while True:
        k = (binary_exponent(y) * LOG10_2_Q16) >> 16  # floor, also for negative b
        if k == 0:
            return e, y
        e += k
        y = scale_by_power_of_ten(y, -k)


def round_half_even_to_int(x):
    s, m, e = x
    assert s == 0
    if e >= 0:
        return m << e
    q = m >> -e
    rest = m - (q << -e)
    half = 1 << (-e - 1)
    if rest > half or (rest == half and q & 1):
        q += 1
    return q


def digit_string(y, n):
    """The digits D[0] .. D[n] as a list of ints, D[0] the carry position."""
    t = round_half_even_to_int(mul(y, TEN_POW_17))
    carry = 0
    if t >= TEN_POW_18:
        t -= TEN_POW_18
        carry = 1
    digits = [carry] + [int(c) for c in str(t).rjust(18, "0")]
    if n >= 18:
        return digits + [0] * (n - 18)
    round_up = digits[n + 1] >= 5
    digits = digits[: n + 1]
    i = n
    while round_up:
        if digits[i] == 9:
            digits[i] = 0
            i -= 1
        else:
            digits[i] += 1
            round_up = False
    return digits


def format_fixed(x, width, decimals):
    w = min(width, 255)
    q = decimals
    if not is_finite(x):
        raise ValueError("the calculators format only finite values")
    negative = x[0] == 1
    a = (0, x[1], x[2])
    if compare(a, TEN) < 0:
        e, y = 0, a
    else:
        e, y = decimal_exponent(a)
    if e > 35:
        return _exponent_form(negative, e, y, w)
    n = e + 1 + q
    d = digit_string(y, n)
    if d[0] == 1:
        integer = d[0 : e + 2]
    else:
        integer = d[1 : e + 2]
    fraction = d[e + 2 : e + 2 + q]
    text = ("-" if negative else "") + "".join(map(str, integer))
    if q > 0:
        text += "." + "".join(map(str, fraction))
    return text.rjust(w)


def _exponent_form(negative, e, y, w):
    m = min(max(w - 8, 2), 18)
    d = digit_string(y, m)
    if d[0] == 1:
        e += 1
        shown = d[0:m]
    else:
        shown = d[1 : m + 1]
    text = ("-" if negative else " ") + str(shown[0]) + "." + "".join(map(str, shown[1:]))
    text += "E" + ("+" if e >= 0 else "-") + str(abs(e)).rjust(4, "0")
    return text.rjust(w)
