// Raw integer feed prices to the floats of quotes, bars and ticks, by the security's
// price-format code. Stateless and thread-safe.
#pragma once

// Price-format codes: -1 takes the caller's decimals, 0..15 that many decimals; from 16 on the
// high nibble n of the low byte names the denominator 2^n and the low nibble the number of
// decimal digits that hold the numerator.
constexpr int kPriceFormatCallerDecimals = -1;
constexpr int kPriceFormatFirstFraction = 16;
// Decimals and digit counts the tables hold; beyond them a price converts to 0.
constexpr int kPriceFormatMaxDigits = 6;

float PriceToFraction(int raw, int format, int decimals);
