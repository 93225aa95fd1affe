// CRecordReader: reads the fields of one coded record from its input. Checked, every read stops at
// the end of the input, as the varint readers of StgVarInt.h do. Unchecked, the caller has made
// sure once that the record's longest coding fits in the input (or, for a record of repeated
// parts, asks Room before each part); a varint longer than the longest its width can need then
// fails, and the caller reads the record again checked, so both give the same for every input.
// Lives for one record; no copies.
#pragma once

#include "storage/QdbLayout.h"
#include "storage/compress/StgVarInt.h"

namespace stg {

template <bool kChecked>
class CRecordReader {
public:
    CRecordReader(const BYTE* input, UINT available, UINT used) : m_p(input + used), m_nAvailable(available), m_nUsed(used) {}
    CRecordReader(const CRecordReader&) = delete;
    CRecordReader& operator=(const CRecordReader&) = delete;

    UINT Used() const { return m_nUsed; }

    bool Byte(BYTE& value)
    {
        if (kChecked && m_nUsed >= m_nAvailable) return false;
        value = *m_p++;
        ++m_nUsed;
        return true;
    }

    // bytes (0-8) little-endian bytes.
    bool Raw(int bytes, ULONGLONG& value)
    {
        if (kChecked && m_nAvailable - m_nUsed < UINT(bytes)) return false;
        if (!kChecked && m_nAvailable - m_nUsed >= sizeof value) {
            // Eight bytes at once where the input has them, the ones past the field masked off.
            value = LoadAt<ULONGLONG>(m_p) & (bytes >= 8 ? ~ULONGLONG(0) : (ULONGLONG(1) << (8 * bytes)) - 1);
            Skip(UINT(bytes));
            return true;
        }
        value = 0;
        for (int i = 0; i < bytes; ++i) value |= ULONGLONG(m_p[i]) << (8 * i);
        m_p += bytes;
        m_nUsed += UINT(bytes);
        return true;
    }

    UINT Left() const { return m_nAvailable - m_nUsed; }
    BYTE Peek(UINT offset) const { return m_p[offset]; }
    void Skip(UINT length)
    {
        m_p += length;
        m_nUsed += length;
    }
    // Unchecked, whether bytes more can be read: a record of parts that repeat checks each part.
    bool Room(UINT bytes) const { return kChecked || Left() >= bytes; }

    bool UVar32(DWORD& value)
    {
        if (kChecked) return DecodeUVarInt32(m_p, m_nAvailable, m_nUsed, value) >= 0;
        DWORD result = 0;
        for (int i = 0; i < kUVarIntMaxBytes; ++i) {
            const BYTE group = m_p[i];
            result |= DWORD(group & kVarIntGroupBits) << (7 * i);
            if (group & kVarIntEnd) {
                value = result;
                Skip(UINT(i + 1));
                return true;
            }
        }
        return false;
    }

    bool Var32(INT& value)
    {
        if (kChecked) return DecodeVarInt32(m_p, m_nAvailable, m_nUsed, value) >= 0;
        return Signed<INT, DWORD, 5>(value);
    }

    bool Var64(LONGLONG& value)
    {
        if (kChecked) return DecodeVarInt64(m_p, m_nAvailable, m_nUsed, value) >= 0;
        return Signed<LONGLONG, ULONGLONG, 10>(value);
    }

private:
    // As DecodeVarInt of StgVarInt.cpp, for codings of at most kMaxBytes bytes.
    template <class Value, class Magnitude, UINT kMaxBytes>
    bool Signed(Value& value)
    {
        UINT length = 1;
        while (!(m_p[length - 1] & kVarIntEnd)) {
            if (length == kMaxBytes) return false;
            ++length;
        }
        const BYTE last = m_p[length - 1];
        Magnitude magnitude = last & kVarIntLastBits;
        for (UINT i = length - 1; i-- > 0;) magnitude = Magnitude(magnitude << 7) | (m_p[i] & kVarIntGroupBits);
        value = Value((last & kVarIntNegative) ? Magnitude(0) - magnitude : magnitude);
        Skip(length);
        return true;
    }

    const BYTE* m_p;
    UINT m_nAvailable;
    UINT m_nUsed;
};

}  // namespace stg
