/*
 * Checks the transforms from known input: ComplexFFT against the sum written out, ComplexIFFT by
 * the way back, and FFTFilter in three uses chosen by its last argument. There 0 gives a spectrum,
 * 1 gives the series back and 30 removes short periods. The argument before it is the first valid
 * bar.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "KernelFixture.h"
#include "Wfl/Fft.h"

namespace {

TEST(Fft, ForwardTransformMatchesTheDefinition)
{
    const int order = 4;
    std::vector<tagCOMPLEX> in(16);
    for (int i = 0; i < 16; ++i)
        in[static_cast<size_t>(i)] = {std::sin(i * 0.7) + i, std::cos(i * 0.3)};
    std::vector<tagCOMPLEX> out(16);
    ComplexFFT(in.data(), out.data(), order);
    for (int k = 0; k < 16; ++k) {
        double re = 0, im = 0;
        for (int m = 0; m < 16; ++m) {
            // The plain sum over 16 = 2^4 points, with a negative angle for the forward direction.
            const double t = -2 * 3.1415926535 * m * k / 16;
            re += in[static_cast<size_t>(m)].re * std::cos(t) - in[static_cast<size_t>(m)].im * std::sin(t);
            im += in[static_cast<size_t>(m)].re * std::sin(t) + in[static_cast<size_t>(m)].im * std::cos(t);
        }
        EXPECT_NEAR(out[static_cast<size_t>(k)].re, re, 1e-6) << k;
        EXPECT_NEAR(out[static_cast<size_t>(k)].im, im, 1e-6) << k;
    }
    std::vector<tagCOMPLEX> back(16);
    ComplexIFFT(out.data(), back.data(), order);
    // The forward sum is unscaled, so this holds only if the inverse divides by 16.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(back[static_cast<size_t>(i)].re, in[static_cast<size_t>(i)].re, 1e-9);
}

// The spectrum of 300 bars uses M = 512: amplitudes in bins 1 .. 255, capped at 1000.
TEST(Fft, SpectrumOfThreeHundredBars)
{
    std::vector<float> x(300);
    // Eight cycles per 512 samples put the sine into bin 8, on top of a constant 10.
    for (int i = 0; i < 300; ++i)
        x[static_cast<size_t>(i)] = 10.0f + 5.0f * static_cast<float>(std::sin(2 * 3.1415926535 * 8 * i / 512.0));
    // Filled with -1, so an output the filter leaves unwritten fails the checks below.
    std::vector<float> y(300, -1.0f);
    FFTFilter(x.data(), y.data(), 300, 0, 0);
    EXPECT_EQ(y[0], 0.0f);
    for (int q = 256; q < 300; ++q)
        EXPECT_EQ(y[static_cast<size_t>(q)], 0.0f) << q;
    for (int q = 1; q < 256; ++q) {
        EXPECT_GE(y[static_cast<size_t>(q)], 0.0f) << q;
        EXPECT_LE(y[static_cast<size_t>(q)], 1000.0f) << q;
    }
    EXPECT_GT(y[8], y[20]) << "the sine's bin stands out";

    for (int i = 0; i < 300; ++i)
        x[static_cast<size_t>(i)] *= 1000.0f;
    FFTFilter(x.data(), y.data(), 300, 0, 0);
    EXPECT_EQ(y[8], 1000.0f) << "amplitudes are capped";
}

// FFT(X, 30) over 1000 bars (M = 1024) clears bins 34 .. 998 and keeps 999 .. 1023: a component
// at bin 20 survives, one at bin 100 is removed.
TEST(Fft, RebuildClearsTheShortPeriodBins)
{
    const int n = 1000;
    // pad is 12: bar i sits at sample i + 12 of the transform, and the waves are phased to match.
    const int pad = (1024 - n) / 2;
    auto wave = [&](int i, int bin) { return std::cos(2 * 3.1415926535 * bin * (i + pad) / 1024.0); };
    std::vector<float> x(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        x[static_cast<size_t>(i)] = static_cast<float>(50 + 3 * wave(i, 20) + 2 * wave(i, 100));
    std::vector<float> y(static_cast<size_t>(n));
    FFTFilter(x.data(), y.data(), n, 0, 30);
    // The ends are left out, because the padding there does not continue the waves.
    for (int i = 150; i < 850; i += 37)
        EXPECT_NEAR(y[static_cast<size_t>(i)], 50 + 3 * wave(i, 20), 0.1) << i;
}

TEST(Fft, ModeOneGivesTheSeriesBackAndPadsWithTheNearestValue)
{
    std::vector<float> x = RandomSeries(512, 9);
    std::vector<float> y(512);
    FFTFilter(x.data(), y.data(), 512, 0, 1);
    for (int i = 0; i < 512; ++i)
        EXPECT_NEAR(y[static_cast<size_t>(i)], x[static_cast<size_t>(i)], 1e-4) << "no padding at 512 bars";

    std::vector<float> z = RandomSeries(100, 2);
    std::vector<float> w(100);
    FFTFilter(z.data(), w.data(), 100, 10, 1);
    // Bars 0 .. 9 lie before the first valid bar and take the value of bar 10.
    for (int i = 0; i < 100; ++i)
        EXPECT_NEAR(w[static_cast<size_t>(i)], z[static_cast<size_t>(i < 10 ? 10 : i)], 1e-4) << i;
}

}  // namespace
