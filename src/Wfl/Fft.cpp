/*
 * Computes power-of-two Fourier transforms and builds a series filter on them. ComplexFFT works in
 * stages on private buffers, and ComplexIFFT reuses it through conjugation. FFTFilter pads the
 * series to a power of two, transforms it, then either writes amplitudes or clears a band of bins
 * and transforms back.
 */
#include "Wfl/Fft.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace {

// The transform's own value of pi, to ten decimals.
constexpr double kPi = 3.1415926535;
constexpr float kSpectrumCap = 1000.0f;
constexpr int kMaxDoublings = 10000;

// Reverses the low order bits of k: with order 3, 1 (001) becomes 4 (100).
unsigned ReverseBits(unsigned k, int order)
{
    unsigned r = 0;
    for (int b = 0; b < order; ++b) {
        r = (r << 1) | (k & 1u);
        k >>= 1;
    }
    return r;
}

}  // namespace

void ComplexFFT(const tagCOMPLEX* in, tagCOMPLEX* out, int order)
{
    if (order < 0)
        return;
    const std::size_t m = std::size_t{1} << order;
    std::vector<tagCOMPLEX> twiddle(m / 2);
    for (std::size_t k = 0; k < m / 2; ++k) {
        const double theta = -2.0 * kPi * static_cast<double>(k) / static_cast<double>(m);
        twiddle[k] = {std::cos(theta), std::sin(theta)};
    }
    std::vector<tagCOMPLEX> a(in, in + m);
    std::vector<tagCOMPLEX> c(m);
    for (int stage = 0; stage < order; ++stage) {
        const std::size_t block = m >> stage;
        const std::size_t half = block / 2;
        const std::size_t blocks = std::size_t{1} << stage;
        for (std::size_t p = 0; p < blocks; ++p) {
            for (std::size_t s = 0; s < half; ++s) {
                const tagCOMPLEX& x = a[p * block + s];
                const tagCOMPLEX& y = a[p * block + s + half];
                // A block of m >> stage points needs every 2^stage-th factor of the one table; s <
                // half keeps the index below m / 2.
                const tagCOMPLEX& w = twiddle[s << stage];
                const double dr = x.re - y.re;
                const double di = x.im - y.im;
                c[p * block + s] = {x.re + y.re, x.im + y.im};
                c[p * block + s + half] = {dr * w.re - di * w.im, dr * w.im + di * w.re};
            }
        }
        a.swap(c);
    }
    // The stages leave the results in bit-reversed order, so this last pass puts them in frequency
    // order.
    for (std::size_t k = 0; k < m; ++k)
        out[k] = a[ReverseBits(static_cast<unsigned>(k), order)];
}

void ComplexIFFT(const tagCOMPLEX* in, tagCOMPLEX* out, int order)
{
    if (order < 0)
        return;
    const std::size_t m = std::size_t{1} << order;
    std::vector<tagCOMPLEX> conj(m);
    // Conjugating the input and the output of the forward transform gives the inverse, apart from
    // the division by m.
    for (std::size_t k = 0; k < m; ++k)
        conj[k] = {in[k].re, -in[k].im};
    ComplexFFT(conj.data(), out, order);
    const double scale = static_cast<double>(m);
    for (std::size_t k = 0; k < m; ++k)
        out[k] = {out[k].re / scale, -out[k].im / scale};
}

void FFTFilter(const float* x, float* y, int n, int fv, int mode)
{
    if (n <= 0 || fv < 0 || fv >= n)
        return;
    long long m = 1;
    int order = 0;
    for (int i = 0; i < kMaxDoublings && m < n; ++i) {
        m *= 2;
        ++order;
    }
    // Centres the series in the padded points. For n = 100 and fv = 0, m is 128 and pad 14: points
    // 0..13 repeat x[0], 14..113 hold the series and 114..127 repeat x[99].
    const long long pad = (m - n) / 2;
    std::vector<tagCOMPLEX> points(static_cast<std::size_t>(m));
    for (long long i = 0; i < m; ++i) {
        float v;
        if (i < fv + pad)
            v = x[fv];
        else if (i < n + pad)
            v = x[i - pad];
        else
            v = x[n - 1];
        points[static_cast<std::size_t>(i)] = {v, 0.0};
    }
    std::vector<tagCOMPLEX> spectrum(static_cast<std::size_t>(m));
    ComplexFFT(points.data(), spectrum.data(), order);

    if (mode <= 0) {
        y[0] = 0.0f;
        // The upper half of a real series' spectrum mirrors the lower, so amplitudes stop before m
        // / 2: with n = 100, y[1..63] are filled and y[64..99] are 0.
        for (long long q = 1; q < m / 2 && q < n; ++q) {
            const tagCOMPLEX& f = spectrum[static_cast<std::size_t>(q)];
            const float amplitude = static_cast<float>(std::sqrt(f.re * f.re + f.im * f.im));
            y[q] = amplitude > kSpectrumCap ? kSpectrumCap : amplitude;
        }
        for (long long q = m / 2; q < n; ++q)
            y[q] = 0.0f;
        return;
    }
    // Mode 1 clears nothing. With m = 128 and mode 4, bins 32..123 are cleared; a mode above m
    // makes from 0, which also clears nothing.
    if (mode > 1) {
        const long long from = m / mode;
        const long long to = static_cast<long long>(static_cast<double>(m) / static_cast<double>(1.025f));
        for (long long q = from; from > 0 && q < to && q < m; ++q)
            spectrum[static_cast<std::size_t>(q)] = {0.0, 0.0};
    }
    ComplexIFFT(spectrum.data(), points.data(), order);
    // Reading from pad onwards drops the padding again.
    for (int q = 0; q < n; ++q)
        y[q] = static_cast<float>(points[static_cast<std::size_t>(pad + q)].re);
}
