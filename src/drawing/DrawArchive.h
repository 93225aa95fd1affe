// Reading and writing the counted arrays of the drawing files: a count, then that many 4-byte
// values. The files are outside input: a count beyond the array is damage, reported as an
// archive error before anything is read into the array.
#pragma once

#include <algorithm>

#include "platform/base/Archive.h"

// A count the file cannot hold: the archive error that refuses the file.
[[noreturn]] void ThrowDrawFileDamaged(CArchive& ar);
// Reads an int count of 0 to `limit` entries; another throws.
int ReadDrawCount(CArchive& ar, int limit);

// Writes the count (cut to the array's size) and the entries.
template <class T, int N>
void WriteDrawArray(CArchive& ar, int count, const T (&values)[N])
{
    const int n = std::clamp(count, 0, N);
    ar << n;
    for (int i = 0; i < n; ++i)
        ar << values[i];
}

// Reads a count and the entries; returns the count.
template <class T, int N>
int ReadDrawArray(CArchive& ar, T (&values)[N])
{
    const int n = ReadDrawCount(ar, N);
    for (int i = 0; i < n; ++i)
        ar >> values[i];
    return n;
}
