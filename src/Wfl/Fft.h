// The radix-2 discrete Fourier transform of complex double points and FFT(X, N): the amplitude
// spectrum of a series (N <= 0) or the series rebuilt without its short-period parts (N >= 1).
// Pure functions; each allocates its work arrays for the call.
#pragma once

struct tagCOMPLEX {
    double re;
    double im;
};

// out[k] = sum of in[m] e^(-2 pi i mk / 2^order) over the 2^order points; no scaling. in and
// out must not overlap.
void ComplexFFT(const tagCOMPLEX* in, tagCOMPLEX* out, int order);
// The inverse: (1 / 2^order) sum of in[k] e^(+2 pi i mk / 2^order).
void ComplexIFFT(const tagCOMPLEX* in, tagCOMPLEX* out, int order);

// FFT(X, N) of the n items of x from the first valid index fv into y (n items); the result is
// valid from fv.
void FFTFilter(const float* x, float* y, int n, int fv, int mode);
