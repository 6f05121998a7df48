// Every constant re-derived with MPFR, independently of the generator that
// wrote them: each must be the 64-bit value nearest to its exact number.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <string>

#include "core/arithmetic/constants.h"
#include "core_test_support.h"

namespace lccalc {
namespace {

// Computes reference values with MPFR at 64-bit precision and compares the core's constants with
// them bit for bit. A wrapper owns one MPFR number and repacks it as an Extended. Pi comes from
// MPFR's own routine, the decimal constants and the powers of ten from their text.
class Mpfr {
public:
    Mpfr() { mpfr_init2(value_, 64); }
    ~Mpfr() { mpfr_clear(value_); }
    // A copy would share the limb memory, and the second destructor would free it again.
    Mpfr(const Mpfr&) = delete;
    Mpfr& operator=(const Mpfr&) = delete;
    mpfr_ptr get() { return value_; }

    // The value as an Extended; it has 64 significant bits, so this is exact.
    Extended ToExtended() {
        mpz_t significand;
        mpz_init(significand);
        const mpfr_exp_t exponent = mpfr_get_z_2exp(significand, value_);  // value = sig * 2^exponent
        const std::uint64_t sig = mpz_get_ui(significand);
        mpz_clear(significand);
        // MPFR returns a full 64-bit integer for a nonzero value, so 1 arrives as 2^63 with
        // exponent -63 and gets field 16383. The sign is not carried over.
        const long field = exponent + 63 + Extended::kExponentBias;
        return Extended::fromBits(static_cast<std::uint16_t>(field), sig);
    }

private:
    mpfr_t value_;
};

Extended NearestTo(const std::string& decimal) {
    Mpfr m;
    mpfr_set_str(m.get(), decimal.c_str(), 10, MPFR_RNDN);
    return m.ToExtended();
}

TEST(Constants, AreTheNearestExtendedValues) {
    Mpfr pi;
    mpfr_const_pi(pi.get(), MPFR_RNDN);
    const Extended nearestPi = pi.ToExtended();
    EXPECT_TRUE(SameBits(kPi, nearestPi)) << BitsText(kPi) << " vs " << BitsText(nearestPi);
    // Doubling changes only the exponent, so the nearest pi doubled is also the nearest 2 pi.
    EXPECT_TRUE(SameBits(kTwoPi, nearestPi * Extended::fromInt(2)));

    const std::pair<Extended, const char*> decimals[] = {
        {kTenToMinus12, "1e-12"}, {kTenToMinus9, "1e-9"}, {kTenToMinus6, "1e-6"},
        {kTenToMinus3, "1e-3"},   {kOneTenth, "0.1"},     {kCoilEndCorrection, "0.44"},
    };
    for (const auto& [constant, text] : decimals) {
        EXPECT_TRUE(SameBits(constant, NearestTo(text))) << text << ": " << BitsText(constant);
    }
}

TEST(Constants, PowerOfTenTablesAreTheNearestValues) {
    for (int n = 0; n < 32; ++n) {
        // Up to 10^27 the power fits 64 bits exactly (5^27 < 2^64); from 10^28 on rounding
        // matters.
        EXPECT_TRUE(SameBits(kPowersOfTen[n], NearestTo("1e" + std::to_string(n)))) << "10^" << n;
    }
    for (int j = 1; j < 16; ++j) {
        EXPECT_TRUE(SameBits(kPowersOfTenBy32[j], NearestTo("1e" + std::to_string(32 * j)))) << "10^" << 32 * j;
    }
    // The last entry, 10^4608, still lies within the extended range.
    for (int k = 1; k < 10; ++k) {
        EXPECT_TRUE(SameBits(kPowersOfTenBy512[k], NearestTo("1e" + std::to_string(512 * k)))) << "10^" << 512 * k;
    }
}

}  // namespace
}  // namespace lccalc
