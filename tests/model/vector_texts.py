"""Number texts and the pseudo-random sequence that the input lines of the
reference vectors and of the model comparison are drawn from. Integer
arithmetic only, so the same seed writes the same lines with any Python 3."""


class SplitMix64:
    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFFFFFFFFFF

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & 0xFFFFFFFFFFFFFFFF
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & 0xFFFFFFFFFFFFFFFF
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & 0xFFFFFFFFFFFFFFFF
        return z ^ (z >> 31)

    def below(self, n):
        return self.next() % n

    def between(self, lo, hi):
        return lo + self.below(hi - lo + 1)

    def pick(self, items):
        return items[self.below(len(items))]


def line(calc, *fields):
    return "\t".join((calc,) + tuple(fields))


def exact_decimal(numerator, shift):
    """numerator * 2^shift as an exact decimal text."""
    if shift >= 0:
        return str(numerator << shift)
    scaled = numerator * 5 ** (-shift)
    digits = str(scaled).rjust(-shift + 1, "0")
    whole, frac = digits[:shift], digits[shift:]
    return (whole + "." + frac.rstrip("0")).rstrip(".")


def number_text(rng, low_exp, high_exp, most_digits=12):
    """A positive number of 1 to most_digits significant digits with its
    decimal exponent in [low_exp, high_exp], written in one of the accepted
    forms."""
    count = rng.between(1, most_digits)
    digits = str(rng.between(1, 9)) + "".join(str(rng.below(10)) for _ in range(count - 1))
    exp = rng.between(low_exp, high_exp)  # value = d.ddd * 10^exp
    style = rng.below(4)
    if style == 0:
        mark = "e" if rng.below(2) else "E"
        sign = "" if exp < 0 else ("+" if rng.below(2) else "")
        text = digits[0] + ("." + digits[1:] if len(digits) > 1 else "") + mark + sign + str(exp)
        return text
    if style == 1:  # all digits before an exponent
        return digits + "e" + str(exp - (count - 1))
    # plain decimal
    point = exp + 1  # digits before the point
    if point <= 0:
        return "0." + "0" * (-point) + digits
    if point >= count:
        return digits + "0" * (point - count)
    return digits[:point] + "." + digits[point:]


def fixed_five(numerator, denominator):
    """numerator / denominator to five decimals, halves away from zero."""
    scaled, rest = divmod(numerator * 100000, denominator)
    if 2 * rest >= denominator:
        scaled += 1
    return f"{scaled // 100000}.{scaled % 100000:05d}"
