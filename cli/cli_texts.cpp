#include "cli/cli_texts.h"

namespace lccalc::cli {

namespace {

// The help's digits are the program's own answers to the commands shown.
constexpr CliTexts kEnglish = {
    .helpHead =
        "Usage: lccalc-cli CALCULATOR FIELD...\n"
        "       lccalc-cli --batch [--notes] < lines\n"
        "       lccalc-cli --help | -h\n"
        "\n"
        "Each FIELD is taken exactly as the text of a window's field, even when it\n"
        "looks like an option (-5, -, --). Calculators and their fields, in order:\n",
    .helpBody =
        "\n"
        "Prints the result text and exits 0; prints \"Введено неверное значение !\" to\n"
        "stderr and exits 1 for input that is not accepted, with a second line that\n"
        "names the field and why; prints the arithmetic fault (\"Floating point\n"
        "overflow.\") to stderr and exits 2. Usage errors exit 64; output that\n"
        "cannot be written (a full disk, a closed file) exits 74.\n"
        "\n"
        "--batch reads lines of CALCULATOR<TAB>FIELD<TAB>FIELD... and answers each\n"
        "with result<TAB>text, invalid<TAB>reason, fault<TAB>Overflow|ZeroDivide|\n"
        "InvalidOperation or error<TAB>reason, and exits 0, or 74 when the input\n"
        "cannot be read or an answer cannot be written. A byte-order mark before\n"
        "the first line and CR LF line ends are accepted. --notes adds\n"
        "<TAB>lower-bound to a coil-turns result that is only a lower bound.\n"
        "\n"
        "Fields are read as UTF-8. On Windows the arguments are taken from the system\n"
        "as UTF-16 and converted to UTF-8, so every character arrives as typed.\n"
        "\n"
        "NOTES\n"
        "  pF and nF: inductance takes the capacitance in pF; frequency takes it,\n"
        "  and capacitance gives it, in nF (1 nF = 1000 pF). Nothing warns of a\n"
        "  mix-up: 'capacitance 3650 10' gives 0.19013 нанофарад, and\n"
        "  'inductance 3650 0.19013' gives 10000.08948 микрогенри, a thousand times\n"
        "  too much; 'inductance 3650 190.13' gives back 10.00009 микрогенри.\n"
        "\n"
        "  Numbers: blanks (spaces only) may come first, then a sign, digits with\n"
        "  one '.', and an exponent (e or E, a sign, digits). '.5', '1.e3' and\n"
        "  '4.7e-3' are accepted; '5.', '1,5', a blank after the number, a\n"
        "  leading TAB and units ('100pF') are not. Values keep about 12 digits,\n"
        "  from about 2.9e-39 (less counts as 0) to 1.7e38 (more: overflow).\n"
        "  Every field must be greater than 0, except the pitch.\n"
        "\n"
        "  Pitch: the distance from one turn to the next. Below the wire diameter,\n"
        "  0 or negative, it counts as the wire diameter: the turns touch.\n"
        "\n"
        "  Lower bound: coil-turns tries winding lengths from 299.9 mm down in\n"
        "  0.1 mm steps. When the turns for 299.9 mm already fill it, the search\n"
        "  stops there and the real coil is longer: the turns are only a lower\n"
        "  bound. 'coil-turns 10 10 0.5 100' gives 174.44197 turns, a winding of\n"
        "  about 17 m. lccalc-cli says so on stderr; the exit status stays 0.\n"
        "\n"
        "  Batch example:\n"
        "    $ printf 'frequency\\t0.47\\t22\\ncapacitance 1 2\\n' | lccalc-cli --batch\n"
        "    result<TAB>Значение частоты: 1565.16404 килогерц\n"
        "    error<TAB>no TAB in the line: fields are TAB-separated\n"
        "\n"
        "  The user guide, /usr/share/doc/lccalc/user-guide.en.md, explains the\n"
        "  formulas, the turns search and the coil formula's accuracy.\n",
    .emptyLine = "empty line",
    .noTab = "no TAB in the line: fields are TAB-separated",
    .unknownCalculator = "unknown calculator %1",
    .didYouMean = " (did you mean %1?)",
    .refusedField = "field %1, %2: %3",
    .emptyField = "empty",
    .characterNotAccepted = "character %1, %2, is not accepted here",
    .endsTooEarly = "ends too early (after a sign, '.', 'e' or the exponent's sign)",
    .notGreaterThanZero = "must be greater than 0",
    .belowSmallestValue = "below the smallest value held (about 2.9e-39), so 0; must be greater than 0",
    .tooLargeToStore = "too large to hold (above about 1.7e38)",
    .lowerBound =
        "lccalc-cli: note: the turns for the longest winding tried, 299.9 mm, already fill it;\n"
        "the coil needs a longer winding, so the turns are only a lower bound\n",
    .writeFailed = "lccalc-cli: standard output could not be written: %1\n",
    .readFailed = "lccalc-cli: standard input could not be read\n",
};

}  // namespace

const CliTexts& Texts() { return kEnglish; }

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const std::size_t index =
            i + 1 < pattern.size() ? static_cast<std::size_t>(pattern[i + 1] - '1') : values.size();
        if (c == '%' && index < values.size()) {
            out += values.begin()[index];
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace lccalc::cli
