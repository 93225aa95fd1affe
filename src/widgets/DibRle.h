// The run-length forms of 4- and 8-bit pictures in .bmp files (BI_RLE4, BI_RLE8): runs of one
// colour, literal stretches of at least three pixels, an end-of-line mark after every row but the
// last, which ends with the end-of-picture mark.
#pragma once

#include <string>

#include "platform/base/WinTypes.h"

// The compressed form of the pixel rows (bottom-up, padded to 32-bit words, as the DIB holds
// them); empty for another depth.
std::string EncodeDibRle(const BYTE* pBits, int nWidth, int nHeight, int nBitCount);
