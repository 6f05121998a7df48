#include "core/coil_figures/coil_physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <limits>

// Boost.Math answers out of range with a value, not an exception, in every
// call it makes, its root finder's own included: every caller here checks
// what comes back. An exception's message would be formatted by a string
// stream, and a stream links all of libstdc++'s locale facets into the
// static Windows programs.
#define BOOST_MATH_DOMAIN_ERROR_POLICY ignore_error
#define BOOST_MATH_POLE_ERROR_POLICY ignore_error
#define BOOST_MATH_OVERFLOW_ERROR_POLICY ignore_error
#define BOOST_MATH_EVALUATION_ERROR_POLICY ignore_error
#define BOOST_MATH_ROUNDING_ERROR_POLICY ignore_error
#define BOOST_MATH_INDETERMINATE_RESULT_ERROR_POLICY ignore_error
// Boost.Math's headers include <iostream> for their debugging output alone
// (BOOST_MATH_INSTRUMENT, never defined here). libstdc++'s <iostream>
// defines a static ios_base::Init in each file that includes it, which
// links the standard streams and the locale facets (0.8 MB of the Windows
// lccalc-cli.exe) into a static program that never uses them; its include
// guard, set first, keeps that header out. Other libraries' <iostream> is
// not affected.
#if defined(__GLIBCXX__) && !defined(_GLIBCXX_IOSTREAM)
#define _GLIBCXX_IOSTREAM 1
#endif

#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/bessel.hpp>
#include <boost/math/special_functions/ellint_rd.hpp>
#include <boost/math/special_functions/ellint_rf.hpp>
#include <boost/math/tools/roots.hpp>

namespace lccalc::coil_physics {

namespace {

// In double throughout (not long double, whose width differs by platform),
// and quiet on every error (the policies' defaults, above).
using Quiet = boost::math::policies::policy<boost::math::policies::promote_double<false>>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

double NagaokaCoefficient(double x) {
    if (!(x > 0) || !std::isfinite(x)) return kNaN;
    // Flat and long sheets by their expansions, where the closed form below
    // would lose its digits to cancellation (its bracket tends to 0 for a
    // flat sheet) or its squares would overflow: at each switch the two agree
    // to 1e-10 or better.
    if (x < 1e-3) {
        const double log4 = std::log(4 / x);
        return 2 * x / kPi * (log4 * (1 + x * x / 8) - 0.5 + x * x / 32);
    }
    if (x > 1e6) return 1 - 4 / (3 * kPi * x) + 1 / (8 * x * x);
    // With the parameter m = 1/(1 + x²) and Carlson's forms, K(m) = RF and
    // E(m) = RF − (m/3)·RD, both of 0, 1 − m and 1; 1 − m is formed directly,
    // not by a subtraction, so that a short sheet keeps its digits.
    const double x2 = x * x;
    const double m = 1 / (1 + x2), complement = x2 / (1 + x2);
    const double k = std::sqrt(m);
    const double rf = boost::math::ellint_rf(0.0, complement, 1.0, Quiet());
    const double rd = boost::math::ellint_rd(0.0, complement, 1.0, Quiet());
    double bracket;
    if (m <= 0.5) {
        // (2m − 1)E + (1 − m)K = m·[RF + (1 − 2m)·RD/3]: the factor m taken
        // out, which leaves no cancellation for a long sheet.
        bracket = (rf + (1 - 2 * m) * rd / 3) / k - 1;
    } else {
        const double e = rf - m / 3 * rd;
        bracket = ((2 * m - 1) * e + complement * rf) / (m * k) - 1;
    }
    return 4 / (3 * kPi) / x * bracket;
}

double RosaKs(double pitchOverWire) { return 1.25 - std::log(2 * pitchOverWire); }

double RosaKm(double turns) {
    const double n = turns;
    const double ln2pi = std::log(2 * kPi);
    constexpr double c3 = 0.33084236, c7 = 0.0011925;
    // The last coefficient makes km(1) = 0.
    const double c9 = -ln2pi + 1.5 + c3 + 1.0 / 120 - 1.0 / 504 + c7;
    const double n2 = n * n, n3 = n2 * n, n5 = n3 * n2, n7 = n5 * n2, n9 = n7 * n2;
    return ln2pi - 1.5 - std::log(n) / (6 * n) - c3 / n - 1 / (120 * n3) + 1 / (504 * n5) - c7 / n7 + c9 / n9;
}

double NagaokaRosaInductance(double diameter, double wire, double pitch, double turns) {
    const double length = turns * pitch;
    const double sheet =
        kPi * (diameter * turns) * (diameter * turns) * NagaokaCoefficient(length / diameter) / (4 * length);
    const double correction = diameter * turns * (RosaKs(pitch / wire) + RosaKm(turns)) / 2;
    return kMu0 * (sheet - correction);
}

double SelfCapacitance(double diameter, double pitch, double x, double formerPermittivity) {
    const double sinPsi = pitch / (kPi * diameter);
    const double cos2Psi = 1 - sinPsi * sinPsi;
    if (!(cos2Psi > 0)) return kNaN;
    const double ei = formerPermittivity, kl = NagaokaCoefficient(x);
    // Air outside: εx = 1.
    const double ct = 4 * kEpsilon0 / kPi * x * (1 + (1 / kl - 1) * (1 + ei) / 2);
    const double ce = 2 * kEpsilon0 * (ei + 1) / std::log1p(kPi * kPi * x);
    return diameter * (ct / cos2Psi + ce);
}

namespace {

// I_ν(X)·K_ν(X) for ν = 0 and 1. Where I_ν overflows, the product's
// asymptotic series, whose next terms are below 1e-12 there.
struct BesselProducts {
    double zero, one;
};

BesselProducts BesselProductsOf(double X) {
    if (X > 500) {
        const double x2 = X * X, x4 = x2 * x2;
        return {(1 + 1 / (8 * x2) + 27 / (128 * x4)) / (2 * X), (1 - 3 / (8 * x2) - 45 / (128 * x4)) / (2 * X)};
    }
    using boost::math::cyl_bessel_i;
    using boost::math::cyl_bessel_k;
    return {cyl_bessel_i(0, X, Quiet()) * cyl_bessel_k(0, X, Quiet()),
            cyl_bessel_i(1, X, Quiet()) * cyl_bessel_k(1, X, Quiet())};
}

}  // namespace

double HelicalVelocityFactor(double x, double formerPermittivity) {
    const double ei = formerPermittivity, kl = NagaokaCoefficient(x);
    const double radial = (1 + kl + ei * (1 - kl)) / 2;  // εx = 1
    const double v0 = 1 / std::sqrt(radial);
    const double X = kPi / (2 * x) + 0.117 * std::exp(-22 * std::exp(-0.75 * x));
    const BesselProducts p = BesselProductsOf(X);
    const double vh = v0 * std::sqrt(p.zero / p.one);
    // The capacitances in pF/m.
    constexpr double e0 = kEpsilon0 * 1e12;
    const double cff = 2 * e0 * radial / (1 + std::log1p(x));
    const double caf = e0 * (ei + 1) / std::acosh(1.015 + x * x);
    const double r = 59.9584916 * v0 * std::sqrt(2 * p.zero * p.one);
    const double b = 1e6 * x / (299.792458 * kPi * (cff + caf) * r);
    const double a = kPi / (2 * vh);
    if (!std::isfinite(a) || !std::isfinite(b) || !(a > 0) || !(b > 0)) return kNaN;
    // The root of g(v) = v − atan(b/v)/a: g rises with v, is below 0 near 0
    // and above 0 at vh = π/(2a), since atan(b/v) < π/2. A long winding's vh,
    // and so its root, is above 1: measured self-resonances of stretched
    // coils are well above c/(2·ℓw).
    const auto g = [&](double v) {
        const double value = v - std::atan(b / v) / a;
        const double slope = 1 + b / (a * (v * v + b * b));
        return std::pair<double, double>(value, slope);
    };
    std::uintmax_t iterations = 100;
    const double root =
        boost::math::tools::newton_raphson_iterate(g, vh, std::numeric_limits<double>::min(), vh, 50, iterations);
    return root > 0 && root < vh ? root : kNaN;
}

double SkinDepth(double frequency) { return std::sqrt(kCopperResistivity / (kPi * frequency * kMu0)); }

double SkinFactor(double q) {
    if (!(q >= 0) || !std::isfinite(q)) return kNaN;
    using Complex = std::complex<double>;
    const Complex z(q, q);
    if (q <= 12) {
        // (z/2)·I0(z)/I1(z) is the ratio of the two power series in
        // (z/2)², each term from the last; below |z| = 17 their sums lose
        // at most a factor e^(0.42 q) of their digits to cancellation.
        const Complex w = z * z / 4.0;
        Complex t = 1, s = 1, sumT = 1, sumS = 1;
        for (int k = 1; k < 200; ++k) {
            t *= w / double(k * k);
            s *= w / double(k * (k + 1));
            sumT += t;
            sumS += s;
            if (std::abs(t) < 1e-18 * std::abs(sumT) && std::abs(s) < 1e-18 * std::abs(sumS)) break;
        }
        return (sumT / sumS).real();
    }
    // Hankel's expansions of I0 and I1 over e^z/√(2πz): from |z| = 17 on,
    // twenty terms and the neglected e^(−2z) part are far below 1e-9.
    Complex p0 = 1, p1 = 1, term0 = 1, term1 = 1;
    for (int k = 1; k <= 20; ++k) {
        const double odd = 2.0 * k - 1;
        term0 *= -(0 - odd * odd) / (k * 8.0) / z;
        term1 *= -(4 - odd * odd) / (k * 8.0) / z;
        p0 += term0;
        p1 += term1;
    }
    return (z / 2.0 * p0 / p1).real();
}

namespace {

// The proximity table: rows by ℓ/D, the last row a very long coil; columns by
// d/P from 1 down to 0 in steps of 0.1. As measured and published (the
// 0/0.4 and 10/0.7 cells as found, though they break their rows' trend).
constexpr std::array<double, 11> kRowRatios = {0, 0.2, 0.4, 0.6, 0.8, 1, 2, 4, 6, 8, 10};
constexpr std::array<std::array<double, 11>, 12> kProximity = {{
    {5.31, 3.73, 2.74, 2.12, 1.74, 1.44, 1.20, 1.16, 1.07, 1.02, 1.00},
    {5.45, 3.84, 2.83, 2.20, 1.77, 1.48, 1.29, 1.19, 1.08, 1.02, 1.00},
    {5.65, 3.99, 2.97, 2.28, 1.83, 1.54, 1.33, 1.21, 1.08, 1.03, 1.00},
    {5.80, 4.11, 3.10, 2.38, 1.89, 1.60, 1.38, 1.22, 1.10, 1.03, 1.00},
    {5.80, 4.17, 3.20, 2.44, 1.92, 1.64, 1.42, 1.23, 1.10, 1.03, 1.00},
    {5.55, 4.10, 3.17, 2.47, 1.94, 1.67, 1.45, 1.24, 1.10, 1.03, 1.00},
    {4.10, 3.36, 2.74, 2.32, 1.98, 1.74, 1.50, 1.28, 1.13, 1.04, 1.00},
    {3.54, 3.05, 2.60, 2.27, 2.01, 1.78, 1.54, 1.32, 1.15, 1.04, 1.00},
    {3.31, 2.92, 2.60, 2.29, 2.03, 1.80, 1.56, 1.34, 1.16, 1.04, 1.00},
    {3.20, 2.90, 2.62, 2.34, 2.08, 1.81, 1.57, 1.34, 1.165, 1.04, 1.00},
    {3.23, 2.93, 2.65, 2.27, 2.10, 1.83, 1.58, 1.35, 1.17, 1.04, 1.00},
    {3.41, 3.11, 2.815, 2.51, 2.22, 1.93, 1.65, 1.395, 1.19, 1.05, 1.00},
}};

// A row linearly between its columns, for d/P in [0, 1].
double AlongRow(std::size_t row, double wireOverPitch) {
    const double at = (1 - wireOverPitch) * 10;  // column index, 0 for d/P = 1
    const std::size_t left = std::min<std::size_t>(static_cast<std::size_t>(at), 9);
    const double t = at - static_cast<double>(left);
    return kProximity[row][left] + t * (kProximity[row][left + 1] - kProximity[row][left]);
}

}  // namespace

double ProximityFactor(double x, double wireOverPitch) {
    if (!(x >= 0) || !(wireOverPitch >= 0 && wireOverPitch <= 1)) return kNaN;
    std::size_t row;
    double t;
    if (x >= kRowRatios.back()) {
        // Between the row 10 and the very long coil, linearly in 1/x.
        row = kRowRatios.size() - 1;
        t = 1 - kRowRatios.back() / x;
    } else {
        row = static_cast<std::size_t>(std::upper_bound(kRowRatios.begin(), kRowRatios.end(), x) - kRowRatios.begin()) -
              1;
        t = (x - kRowRatios[row]) / (kRowRatios[row + 1] - kRowRatios[row]);
    }
    const double lower = AlongRow(row, wireOverPitch), upper = AlongRow(row + 1, wireOverPitch);
    return lower + t * (upper - lower);
}

}  // namespace lccalc::coil_physics
