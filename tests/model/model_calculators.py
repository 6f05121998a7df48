"""An exact model of the five calculators, their frame and ComposeResult, and
of one lccalc-cli --batch line, on model_extended and model_number_text.
An invalid answer names the field refused and why, as found here from the
parse and the stores; model_batch_wording only puts that into the command
line's words.

Every operation below is one extended operation; store() marks the points
where a value becomes a Real6, and the next step starts from the stored
value."""
from model_extended import (
    ZERO,
    Fault,
    add,
    compare,
    div,
    from_int,
    mul,
    nearest,
    rounded,
    sqrt,
    store,
    sub,
)
import model_batch_wording as wording
from model_number_text import format_fixed, parse_real


def _pi_nearest_extended():
    """The extended value nearest to pi, from Machin's formula
    pi = 16 atan(1/5) - 4 atan(1/239) in fixed point with 256 guard bits;
    the error of the fixed-point sum is far below the distance of pi from
    the nearest half-way point between two extended values."""
    bits = 400
    one = 1 << bits

    def atan_inverse(x):
        total, term, k, sign = 0, one // x, 1, 1
        while term:
            total += sign * (term // k)
            term //= x * x
            k += 2
            sign = -sign
        return total

    pi_fixed = 16 * atan_inverse(5) - 4 * atan_inverse(239)
    # Round from the fixed-point value, with a sticky bit for its tail; the
    # error (a few units of 2^-400) cannot reach bit 66 of the significand.
    head = pi_fixed >> (bits - 200)
    return rounded(0, head, -200, sticky=pi_fixed & ((1 << (bits - 200)) - 1) != 0)


PI = _pi_nearest_extended()
TWO_PI = (0, PI[1], PI[2] + 1)  # exactly twice the pi constant
ONE = from_int(1)
TWO = from_int(2)
THOUSAND = from_int(1000)
TEN_POW_6 = from_int(10**6)
TEN_POW_9 = from_int(10**9)
TEN_POW_MINUS = {k: nearest(1, 10**k) for k in (3, 6, 9, 12)}
START_LENGTH = store(from_int(300))
LENGTH_STEP = nearest(1, 10)  # 0.1
FORM_TERM = nearest(44, 100)  # 0.44
SCALE = nearest(1, 1000)  # 0.001

RESULT_LIMIT = 70


class Invalid(Exception):
    """Input that is not accepted: the field (from 0) that the batch answer
    names, and why: 'empty', 'ends too early', 'character not accepted' (at
    the error position, counted from 1), 'not greater than 0' or 'below the
    smallest value' (a positive text that the store turned into 0)."""

    def __init__(self, field, kind, text="", position=0):
        super().__init__(field, kind)
        self.field, self.kind, self.text, self.position = field, kind, text, position


class Found:
    """What a calculator found: its stored result, and for coil-turns the
    winding length the search settled on and whether that was its first
    trial length (the turns only a lower bound)."""

    def __init__(self, value, length=None, lower_bound=None):
        self.value, self.length, self.lower_bound = value, length, lower_bound


# Each calculator's result text around its number, in Russian, and the SI
# symbol of its result's unit.
RESULT_WORDS = {
    "inductance": ("Значение индуктивности: ", " микрогенри"),
    "capacitance": ("Значение емкости: ", " нанофарад"),
    "frequency": ("Значение частоты: ", " килогерц"),
    "coil-turns": ("Количество витков катушки: ", ""),
    "coil-inductance": ("Индуктивность катушки: ", " микрогенри"),
}
RESULT_UNITS = {"inductance": "µH", "capacitance": "nF", "frequency": "kHz", "coil-turns": "", "coil-inductance": "µH"}


def compose_result(prefix, value, suffix):
    return (prefix + format_fixed(value, 5, 5) + suffix)[:RESULT_LIMIT]


def parse_and_store(texts, positive):
    """The frame's first two steps: every field parsed and stored in order
    (a fault ends the run at once), then the tests on the stored values.

    The tests have no order of their own, so any failing field explains the
    Invalid outcome; the batch answer names the first one in field order,
    and for a field whose text is not well formed, the text rather than its
    value. The error position tells the three ways a text fails: no
    characters at all, a position past the end (the text stops where more
    must follow), or the first character that is not accepted."""
    fields = []
    for text in texts:
        value, position = parse_real(text)
        fields.append((text, value, position, store(value)))
    for index, ((text, value, position, stored), must_be_positive) in enumerate(zip(fields, positive)):
        if position != 0:
            if text == "":
                raise Invalid(index, "empty")
            if position > len(text):
                raise Invalid(index, "ends too early")
            raise Invalid(index, "character not accepted", text, position)
        if must_be_positive and compare(stored, ZERO) <= 0:
            flushed = compare(value, ZERO) > 0
            raise Invalid(index, "below the smallest value" if flushed else "not greater than 0")
    return [stored for _, _, _, stored in fields]


def reciprocal_term(frequency):
    x = mul(frequency, THOUSAND)
    x = mul(x, TWO)
    x = mul(x, PI)
    x = div(ONE, x)
    return mul(x, x)


def inductance(frequency_text, capacitance_text):
    f, c = parse_and_store([frequency_text, capacitance_text], [True, True])
    henries = store(div(reciprocal_term(f), mul(c, TEN_POW_MINUS[12])))
    microhenries = store(mul(henries, TEN_POW_6))
    return Found(microhenries)


def capacitance(frequency_text, inductance_text):
    f, l = parse_and_store([frequency_text, inductance_text], [True, True])
    farads = store(div(reciprocal_term(f), mul(l, TEN_POW_MINUS[6])))
    nanofarads = store(mul(farads, TEN_POW_9))
    return Found(nanofarads)


def frequency(capacitance_text, inductance_text):
    c, l = parse_and_store([capacitance_text, inductance_text], [True, True])
    farads = mul(c, TEN_POW_MINUS[9])
    x = mul(l, farads)
    x = mul(x, TEN_POW_MINUS[6])
    x = sqrt(x)
    x = mul(x, TWO_PI)
    hertz = store(div(ONE, x))
    kilohertz = store(mul(hertz, TEN_POW_MINUS[3]))
    return Found(kilohertz)


def coil_turns(inductance_value, length, diameter):
    """The turns for the inductance L, the winding length l and the diameter
    D, all Real6 values; returned stored."""
    q = div(length, diameter)
    q = add(q, FORM_TERM)
    q = mul(q, inductance_value)
    r = mul(diameter, SCALE)
    q = div(q, r)
    return store(sqrt(q))


def turns_search(inductance_value, diameter, pitch):
    """The descending length search from 300 mm in steps of 0.1 mm; returns
    the turns, the number of steps made and the length it stopped at."""
    turns, length, steps = ZERO, START_LENGTH, 0
    while True:
        filled = store(mul(turns, pitch))
        if compare(filled, length) >= 0:
            return turns, steps, length
        length = store(sub(length, LENGTH_STEP))
        turns = store(coil_turns(inductance_value, length, diameter))
        steps += 1


def coil_turns_calc(inductance_text, diameter_text, wire_text, pitch_text):
    l_wanted, d, wire, pitch = parse_and_store(
        [inductance_text, diameter_text, wire_text, pitch_text], [True, True, True, False]
    )
    effective_pitch = wire if compare(pitch, wire) < 0 else pitch
    turns, steps, length = turns_search(l_wanted, d, effective_pitch)
    return Found(turns, length, steps == 1)


def coil_inductance_calc(length_text, diameter_text, turns_text):
    l, d, n = parse_and_store([length_text, diameter_text, turns_text], [True, True, True])
    a = mul(d, SCALE)
    b = mul(mul(n, n), a)
    t = add(div(l, d), FORM_TERM)
    result = store(div(b, t))
    return Found(result)


# The batch line's calculator names and their functions, as lccalc-cli names
# them.
CALCULATORS = {
    "inductance": inductance,
    "capacitance": capacitance,
    "frequency": frequency,
    "coil-turns": coil_turns_calc,
    "coil-inductance": coil_inductance_calc,
}
# Each calculator's number of fields, from the calculator table's field lists.
FIELD_COUNTS = {name: len(labels) for name, labels in wording.FIELD_LABELS.items()}
assert FIELD_COUNTS.keys() == CALCULATORS.keys(), "the table's calculators are the model's"


def run(name, texts):
    """The batch answer of a calculator run, without the line framing."""
    try:
        prefix, suffix = RESULT_WORDS[name]
        return "result\t" + compose_result(prefix, CALCULATORS[name](*texts).value, suffix)
    except Invalid as refused:
        return "invalid\t" + wording.refused_field(name, refused.field, refused.kind, refused.text, refused.position)
    except Fault as fault:
        return "fault\t" + fault.kind


def shown_number(value):
    """A stored value as lccalc-cli --values gives it: the result text's
    digits without the blank that pads the exponent form."""
    return format_fixed(value, 5, 5).lstrip(" ")


def values(line, first=False):
    """The columns that lccalc-cli --values adds to the answer of the line:
    number and unit, and for coil-turns the winding length and "lower-bound"
    or "found"; None for a line that gives no result."""
    split = split_line(without_line_end(line, first))
    if split is None:
        return None
    name, texts = split
    try:
        found = CALCULATORS[name](*texts)
    except (Invalid, Fault):
        return None
    columns = [shown_number(found.value), RESULT_UNITS[name]]
    if found.length is not None:
        columns += [shown_number(found.length), "lower-bound" if found.lower_bound else "found"]
    return columns


def without_line_end(line, first=False):
    """The line as lccalc-cli reads it: one CR at its end is not part of
    it, nor a UTF-8 byte-order mark before the first line."""
    if line.endswith("\r"):
        line = line[:-1]
    if first and line.startswith("\ufeff"):
        line = line[1:]
    return line


def split_line(line):
    """(name, field texts) of a well-formed calculator line (already
    without_line_end), else None."""
    parts = line.split("\t")
    if parts[0] in FIELD_COUNTS and len(parts) - 1 == FIELD_COUNTS[parts[0]]:
        return parts[0], parts[1:]
    return None


def likely_calculator(name):
    """The calculator that blanks around the name or capitals hid, else
    None."""
    stripped = name.strip(" ")
    lower = "".join(chr(ord(c) + 32) if "A" <= c <= "Z" else c for c in stripped)
    return lower if stripped and lower in FIELD_COUNTS else None


def error_reason(line):
    """The reason lccalc-cli gives for a line (without_line_end) that is not
    a calculator line: it is empty, has no TAB, names no calculator, or has
    the wrong number of fields."""
    name = line.split("\t", 1)[0]
    if name in FIELD_COUNTS:
        return wording.WRONG_FIELD_COUNT.format(name=name, wanted=FIELD_COUNTS[name], given=line.count("\t"))
    if line == "":
        return wording.EMPTY_LINE
    if "\t" not in line:
        return wording.NO_TAB
    return wording.unknown_calculator(name, likely_calculator(name))


def answer(line, first=False):
    """The full answer line (without newline) for one input line; first for
    the input's first line."""
    line = without_line_end(line, first)
    split = split_line(line)
    if split is None:
        return "error\t" + error_reason(line)
    return run(*split)
