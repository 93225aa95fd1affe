// MatchPattern: where a K-line pattern (CPattern) recurs in a security's bars. The degree at a bar
// is the correlation of the pattern's closes (a hand-drawn curve's points) with the closes of as
// many bars ending there (a flat pattern has none); only bars whose whole stretch lies within first..last have one. The
// screening engine calls it per security; it keeps no state and may run on any thread that owns
// the bars and the pattern for the call.
#pragma once

#include <cstdint>
#include <span>

class CPattern;
class CStkHisData;

// values[0] is the degree a bar must reach, in per cent (values[1], values[2] are kept for the
// pattern conditions and not read). marks (one per bar, or empty) gets 1 at each bar of first..last
// whose degree reaches it and is left alone elsewhere. Returns the degree at the last bar (0 when
// it has none) as a fraction; nLength gets the pattern's length in periods.
float MatchPattern(const CPattern& pattern, const CStkHisData& bars, const float* values, std::span<std::uint8_t> marks,
                   int first, int last, int& nLength);
