// CPackedNumber: a 32-bit packed decimal of the driver packets and history records, decoded
// into a float: bits 0-23 magnitude, 24-30 decimal exponent biased by 64 (0 counts as 10^0),
// bit 31 sign. A plain value type.
#pragma once

#include "platform/base/WinTypes.h"

class CPackedNumber {
public:
    static constexpr DWORD kMagnitudeMask = 0x00FFFFFF;
    static constexpr int kExponentBias = 64;
    static constexpr DWORD kSignBit = 0x80000000;

    constexpr CPackedNumber() = default;
    constexpr explicit CPackedNumber(DWORD value) : m_dwValue(value) {}

    // Exponents beyond +9 (the writers' overflow mark is field 127) give the largest float
    // with the number's sign; those below -9 are computed beyond the power table.
    float ToFloat() const;
    DWORD GetValue() const { return m_dwValue; }

private:
    DWORD m_dwValue = 0;
};

static_assert(sizeof(CPackedNumber) == 4);
