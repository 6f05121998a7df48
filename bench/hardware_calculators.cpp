#include "hardware_calculators.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>

namespace lccalc::bench {

// The stores and loads below copy the bits of the x87 80-bit format in and
// out of a long double: the 64-bit significand with its explicit leading bit
// in bytes 0-7, sign and exponent in bytes 8-9. Elsewhere long double is
// another format (8 bytes on armhf and with MSVC, 16 on AArch64), and
// bench/CMakeLists.txt leaves these benchmarks out.
static_assert(std::numeric_limits<long double>::digits == 64 && sizeof(long double) >= 10 &&
                  std::endian::native == std::endian::little,
              "the hardware calculators need long double to be the x87 80-bit format");

namespace {

using Real6Bytes = std::array<std::uint8_t, 6>;

// The core's three tables of powers of ten, each entry the long double
// nearest to its decimal value as the compiler rounds a literal (computing
// them, by repeated products or powl, rounds some entries the other way).
constexpr std::array<long double, 32> kPowersOfTen = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L,
    1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
constexpr std::array<long double, 16> kPowersOfTenBy32 = {0,      1e32L,  1e64L,  1e96L,  1e128L, 1e160L,
                                                          1e192L, 1e224L, 1e256L, 1e288L, 1e320L, 1e352L,
                                                          1e384L, 1e416L, 1e448L, 1e480L};
constexpr std::array<long double, 10> kPowersOfTenBy512 = {0,       1e512L,  1e1024L, 1e1536L, 1e2048L,
                                                           1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};

long double Scale(long double v, std::int64_t n) {
    if (n == 0 || v == 0) return v;
    if (n >= 5120) return HUGE_VALL;
    if (n <= -5120) return 0;
    const bool divide = n < 0;
    const auto m = static_cast<std::size_t>(divide ? -n : n);
    const auto apply = [&](long double factor) { v = divide ? v / factor : v * factor; };
    apply(kPowersOfTen[m % 32]);
    if ((m / 32) % 16 != 0) apply(kPowersOfTenBy32[(m / 32) % 16]);
    if (m / 512 != 0) apply(kPowersOfTenBy512[m / 512]);
    return v;
}

struct Parsed {
    long double value = 0;
    bool wellFormed = false;
};

// The same grammar as the core's: blanks, a sign, digits with at most one
// point (never the last character of the mantissa), then an exponent mark,
// a sign and at least one digit; a mantissa without digits is 0 when an
// exponent follows. The value of a text that is not accepted is its
// mantissa digits as far as they were read, without sign or scaling.
Parsed Parse(std::u32string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == U' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == U'+' || text[i] == U'-')) negative = text[i++] == U'-';
    // Whole digits in an integer while they fit, as the core does.
    std::uint64_t integerMantissa = 0;
    bool mantissaIsInteger = true;
    long double mantissa = 0;
    std::int64_t fractionDigits = 0, exponent = 0;
    bool point = false, mayEnd = false;
    for (; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c >= U'0' && c <= U'9') {
            const auto digit = static_cast<std::uint64_t>(c - U'0');
            if (mantissaIsInteger && integerMantissa <= (~std::uint64_t{0} - 9) / 10) {
                integerMantissa = integerMantissa * 10 + digit;
            } else {
                if (mantissaIsInteger) mantissa = static_cast<long double>(integerMantissa);
                mantissaIsInteger = false;
                mantissa = mantissa * 10 + static_cast<long double>(digit);
            }
            mayEnd = true;
            if (point) ++fractionDigits;
        } else if (c == U'.' && !point) {
            point = true;
            mayEnd = false;
        } else {
            break;
        }
    }
    if (i < text.size() && (text[i] == U'e' || text[i] == U'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < text.size() && (text[i] == U'+' || text[i] == U'-')) exponentNegative = text[i++] == U'-';
        mayEnd = false;
        for (; i < text.size() && text[i] >= U'0' && text[i] <= U'9'; ++i) {
            if (exponent < 100'000'000'000'000'000) exponent = exponent * 10 + (text[i] - U'0');
            mayEnd = true;
        }
        if (exponentNegative) exponent = -exponent;
    }
    if (mantissaIsInteger) mantissa = static_cast<long double>(integerMantissa);
    if (!mayEnd || i != text.size()) return {mantissa, false};
    const long double value = Scale(mantissa, exponent - fractionDigits);
    return {negative ? -value : value, true};
}

// The store's rounding on the bits of the x87 value: the top 40 significand
// bits, rounded by the first dropped bit; b = 0 for a zero result.
struct Rounded {
    int b = 0;
    bool negative = false;
    std::uint64_t kept = 0;
};

Rounded RoundForStore(long double x) {
    std::uint64_t sig = 0;
    std::uint16_t signExponent = 0;
    std::memcpy(&sig, &x, 8);
    std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
    const int field = signExponent & 0x7FFF;
    // An infinity (only the integer bit set) came from an overflow; a NaN from
    // an invalid operation, the square root of a negative length.
    if (field == 0x7FFF && (sig << 1) != 0) throw std::domain_error("Invalid floating point operation");
    if (field == 0x7FFF) throw std::overflow_error("Floating point overflow");
    if (field == 0 || sig == 0) return {};
    std::uint64_t kept = (sig >> 24) + ((sig >> 23) & 1);
    int b = field - 16383 + 129;
    if (kept >> 40 != 0) {  // carried out: the next power of two
        kept >>= 1;
        ++b;
    }
    if (b <= 0) return {};
    if (b >= 256) throw std::overflow_error("Floating point overflow");
    return {b, (signExponent & 0x8000) != 0, kept};
}

Real6Bytes Store(long double x) {
    const Rounded r = RoundForStore(x);
    if (r.b == 0) return {};
    std::uint64_t bits = (r.negative ? std::uint64_t{1} << 47 : 0) | ((r.kept & ((std::uint64_t{1} << 39) - 1)) << 8) |
                         static_cast<std::uint64_t>(r.b);
    Real6Bytes bytes{};
    for (auto& byte : bytes) {
        byte = static_cast<std::uint8_t>(bits & 0xFF);
        bits >>= 8;
    }
    return bytes;
}

long double Load(const Real6Bytes& bytes) {
    std::uint64_t bits = 0;
    for (int i = 5; i >= 0; --i) bits = (bits << 8) | bytes[static_cast<std::size_t>(i)];
    const auto b = static_cast<int>(bits & 0xFF);
    if (b == 0) return 0;
    const std::uint64_t sig = (std::uint64_t{1} << 63) | (((bits >> 8) & ((std::uint64_t{1} << 39) - 1)) << 24);
    const auto signExponent = static_cast<std::uint16_t>((b - 129 + 16383) | ((bits >> 47) != 0 ? 0x8000 : 0));
    long double x = 0;
    std::memcpy(&x, &sig, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &signExponent, 2);
    return x;
}

struct Field {
    Real6Bytes value;
    bool wellFormed;
};

Field ParseAndStore(std::u32string_view text) {
    const Parsed p = Parse(text);
    return {Store(p.value), p.wellFormed};
}

bool IsPositive(const Field& f) { return f.wellFormed && Load(f.value) > 0; }

// The core's DigitString once more, on long double: it cannot be called,
// since the core's takes the software extended type.
std::string DigitString(long double y, int n) {
    constexpr std::int64_t kTenTo18 = 1'000'000'000'000'000'000;
    const std::int64_t t0 = llrintl(y * kPowersOfTen[17]);
    const bool carry = t0 >= kTenTo18;
    auto rest = static_cast<std::uint64_t>(carry ? t0 - kTenTo18 : t0);
    std::string d(static_cast<std::size_t>(std::max(n, 18)) + 1, '0');
    d[0] = carry ? '1' : '0';
    for (int i = 18; i >= 1; --i, rest /= 10) d[static_cast<std::size_t>(i)] = static_cast<char>('0' + rest % 10);
    if (n < 18 && d[static_cast<std::size_t>(n) + 1] >= '5') {
        for (int i = n; i >= 0; --i) {
            char& digit = d[static_cast<std::size_t>(i)];
            if (digit != '9') {
                ++digit;
                break;
            }
            digit = '0';
        }
    }
    return d;
}

// FormatFixed(x, 5, 5) for the values a calculator stores: fixed up to a
// decimal exponent of 35, " D.DE+00EE" past it.
std::string Format(long double x) {
    const bool negative = std::signbit(x);
    long double y = std::fabs(x);
    int e = 0;
    if (!(y < 10)) {
        for (;;) {
            const std::int64_t k = (static_cast<std::int64_t>(ilogbl(y)) * 19728) >> 16;
            if (k == 0) break;
            e += static_cast<int>(k);
            y = Scale(y, -k);
        }
    }
    if (e > 35) {
        const std::string d = DigitString(y, 2);
        const std::string_view digits(d.data() + (d[0] == '1' ? 0 : 1), 2);
        char exponentText[16];
        std::snprintf(exponentText, sizeof exponentText, "E+%04d", d[0] == '1' ? e + 1 : e);
        return std::string(negative ? "-" : " ") + digits[0] + '.' + digits[1] + exponentText;
    }
    const std::string d = DigitString(y, e + 1 + 5);
    std::string text = negative ? "-" : "";
    if (d[0] == '1') {
        text.append(d, 0, static_cast<std::size_t>(e) + 2);
    } else {
        text.append(d, 1, static_cast<std::size_t>(e) + 1);
    }
    text += '.';
    text.append(d, static_cast<std::size_t>(e) + 2, 5);
    if (text.size() < 5) text.insert(0, 5 - text.size(), ' ');
    return text;
}

std::string Compose(std::string_view prefix, const Real6Bytes& value, std::string_view suffix) {
    std::string text(prefix);
    text += Format(Load(value));
    text += suffix;
    // The cut to 70 characters, counted as the core counts them.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && characters++ == 70) {
            text.resize(i);
            break;
        }
    }
    return text;
}

constexpr long double kPi = 3.14159265358979323846264338327950288L;

long double ReciprocalTerm(const Real6Bytes& frequencyKHz) {
    long double x = Load(frequencyKHz) * 1000;
    x = x * 2;
    x = x * kPi;
    const long double reciprocal = 1 / x;
    return reciprocal * reciprocal;
}

// The core's search loop, step for step: the lengths from a table made
// once, D * 0.001 once, and the values that are only loaded again rounded
// as a store would round them, without the bytes.
long double RoundThroughReal6(long double x) {
    const Rounded r = RoundForStore(x);
    if (r.b == 0) return 0;
    const std::uint64_t significand = r.kept << 24;
    const auto signExponent = static_cast<std::uint16_t>((r.negative ? 0x8000 : 0) | (r.b - 129 + 16383));
    long double value = 0;
    std::memcpy(&value, &significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &signExponent, 2);
    return value;
}

const std::array<long double, 3001>& SearchLengths() {
    static const auto lengths = [] {
        std::array<long double, 3001> table{};
        Real6Bytes length = Store(300);
        for (long double& entry : table) {
            entry = Load(length);
            length = Store(entry - 0.1L);
        }
        return table;
    }();
    return lengths;
}

long double TurnsFor(long double inductance, long double length, long double d, long double dTimesMilli) {
    long double q = length / d;
    q = q + 0.44L;
    q = q * inductance;
    q = q / dTimesMilli;
    return sqrtl(q);
}

}  // namespace

namespace {

// Inductance and capacitance share their steps: 1 / (2 pi f)^2 over the
// other field in SI units, stored, then scaled for the result and stored.
std::string FromFrequency(std::u32string_view frequencyKHz, std::u32string_view other, long double toSI,
                          long double fromSI, std::string_view prefix, std::string_view suffix) {
    const Field f = ParseAndStore(frequencyKHz);
    const Field o = ParseAndStore(other);
    if (!IsPositive(f) || !IsPositive(o)) return {};
    const long double term = ReciprocalTerm(f.value);
    const Real6Bytes si = Store(term / (Load(o.value) * toSI));
    return Compose(prefix, Store(Load(si) * fromSI), suffix);
}

}  // namespace

std::string HardwareInductance(std::u32string_view frequencyKHz, std::u32string_view capacitancePF) {
    return FromFrequency(frequencyKHz, capacitancePF, 1e-12L, 1'000'000, "Значение индуктивности: ", " микрогенри");
}

std::string HardwareCapacitance(std::u32string_view frequencyKHz, std::u32string_view inductanceUH) {
    return FromFrequency(frequencyKHz, inductanceUH, 1e-6L, 1'000'000'000, "Значение емкости: ", " нанофарад");
}

std::string HardwareFrequency(std::u32string_view capacitanceNF, std::u32string_view inductanceUH) {
    const Field c = ParseAndStore(capacitanceNF);
    const Field l = ParseAndStore(inductanceUH);
    if (!IsPositive(c) || !IsPositive(l)) return {};
    const long double farads = Load(c.value) * 1e-9L;
    long double x = Load(l.value) * farads;
    x = x * 1e-6L;
    x = sqrtl(x);
    x = x * (2 * kPi);
    const Real6Bytes hertz = Store(1 / x);
    const Real6Bytes kilohertz = Store(Load(hertz) * 1e-3L);
    return Compose("Значение частоты: ", kilohertz, " килогерц");
}

namespace {

// The turns search's fields, stored, with the effective pitch (the pitch,
// but at least the wire); nullopt for input that is not accepted.
struct CoilTurnsFields {
    Real6Bytes inductance, diameter, effectivePitch;
};

std::optional<CoilTurnsFields> ParseCoilTurnsFields(std::u32string_view inductanceUH,
                                                    std::u32string_view windingDiameterMM,
                                                    std::u32string_view wireDiameterMM, std::u32string_view pitchMM) {
    const Field inductance = ParseAndStore(inductanceUH);
    const Field diameter = ParseAndStore(windingDiameterMM);
    const Field wire = ParseAndStore(wireDiameterMM);
    const Field pitch = ParseAndStore(pitchMM);
    if (!IsPositive(inductance) || !IsPositive(diameter) || !IsPositive(wire) || !pitch.wellFormed) return {};
    return CoilTurnsFields{inductance.value, diameter.value,
                           Load(pitch.value) < Load(wire.value) ? wire.value : pitch.value};
}

}  // namespace

std::string HardwareCoilTurns(std::u32string_view inductanceUH, std::u32string_view windingDiameterMM,
                              std::u32string_view wireDiameterMM, std::u32string_view pitchMM) {
    const auto fields = ParseCoilTurnsFields(inductanceUH, windingDiameterMM, wireDiameterMM, pitchMM);
    if (!fields) return {};
    const long double effectivePitch = Load(fields->effectivePitch);
    const long double l = Load(fields->inductance);
    const long double d = Load(fields->diameter);
    const long double dTimesMilli = d * 1e-3L;
    const auto& lengths = SearchLengths();
    long double turns = 0;
    for (std::size_t step = 0;; ++step) {
        const long double filled = RoundThroughReal6(turns * effectivePitch);
        if (filled >= lengths[step]) break;
        turns = RoundThroughReal6(TurnsFor(l, lengths[step + 1], d, dTimesMilli));
    }
    return Compose("Количество витков катушки: ", Store(turns), "");
}

std::string HardwareCoilTurnsEveryStore(std::u32string_view inductanceUH, std::u32string_view windingDiameterMM,
                                        std::u32string_view wireDiameterMM, std::u32string_view pitchMM) {
    const auto fields = ParseCoilTurnsFields(inductanceUH, windingDiameterMM, wireDiameterMM, pitchMM);
    if (!fields) return {};
    const Real6Bytes effectivePitch = fields->effectivePitch;
    Real6Bytes turns{};
    Real6Bytes length = Store(300);
    for (;;) {
        const Real6Bytes filled = Store(Load(turns) * Load(effectivePitch));
        if (Load(filled) >= Load(length)) break;
        length = Store(Load(length) - 0.1L);
        const long double d = Load(fields->diameter);
        turns = Store(TurnsFor(Load(fields->inductance), Load(length), d, d * 1e-3L));
    }
    return Compose("Количество витков катушки: ", turns, "");
}

std::string HardwareCoilInductance(std::u32string_view lengthMM, std::u32string_view diameterMM,
                                   std::u32string_view turnsText) {
    const Field length = ParseAndStore(lengthMM);
    const Field diameter = ParseAndStore(diameterMM);
    const Field turns = ParseAndStore(turnsText);
    if (!IsPositive(length) || !IsPositive(diameter) || !IsPositive(turns)) return {};
    const long double d = Load(diameter.value);
    const long double n = Load(turns.value);
    const long double a = d * 1e-3L;
    const long double b = (n * n) * a;
    const long double t = Load(length.value) / d + 0.44L;
    const Real6Bytes inductance = Store(b / t);
    return Compose("Индуктивность катушки: ", inductance, " микрогенри");
}

}  // namespace lccalc::bench
