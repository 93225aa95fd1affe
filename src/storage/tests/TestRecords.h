// Records and files for the storage tests: records whose bytes follow from their key, and whole files.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "storage/ChangeStamp.h"
#include "storage/QdbLayout.h"

namespace stg::test {

// A packed record's field as a value: assertions take references, which packed fields cannot give.
template <class T>
T Val(T value)
{
    return value;
}

constexpr UINT kBarSize = 53;
constexpr UINT kTickSize = 110;
constexpr UINT kSplitSize = 28;

// The stored time key of a bar some minutes after 2024-01-02 09:00 (local).
inline ULONGLONG MinuteKey(ULONGLONG minute)
{
    constexpr ULONGLONG kStart = kEpochStamp + 1704186000ull * kMicrosecondsPerSecond;
    return kStart + minute * 60 * kMicrosecondsPerSecond;
}

// One record: the key, then bytes that depend on the key and on salt (so a rewrite can differ).
inline void AppendRecord(ByteString& out, UINT size, ULONGLONG key, BYTE salt = 0, ULONGLONG tickOrder = 0)
{
    const size_t at = out.size();
    out.resize(at + size);
    StoreAt(out.data() + at, key);
    for (UINT i = sizeof key; i < size; ++i) out[at + i] = static_cast<BYTE>(key * 31 + i * 7 + salt);
    if (size >= kTickOrderOffset + 8) StoreAt(out.data() + at + kTickOrderOffset, tickOrder);
}

inline ByteString Records(UINT size, const std::vector<ULONGLONG>& keys, BYTE salt = 0)
{
    ByteString out;
    for (const ULONGLONG key : keys) AppendRecord(out, size, key, salt);
    return out;
}

// Keys first, first + step, ... (count of them).
inline std::vector<ULONGLONG> KeyRun(ULONGLONG first, size_t count, ULONGLONG step = 1)
{
    std::vector<ULONGLONG> keys;
    for (size_t i = 0; i < count; ++i) keys.push_back(first + i * step);
    return keys;
}

inline std::vector<ULONGLONG> KeysOf(const ByteString& records, UINT size)
{
    std::vector<ULONGLONG> keys;
    for (size_t at = 0; at + size <= records.size(); at += size) keys.push_back(RecordKey(records.data() + at));
    return keys;
}

inline ByteString ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return ByteString(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::string& path, const ByteString& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace stg::test
