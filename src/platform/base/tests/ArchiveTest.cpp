/*
 * Pins down the archive format byte by byte, and how loading reacts to short, damaged or
 * misdirected input, using memory files in place of disk files. Stored runs a lambda on a storing
 * archive and returns the bytes; ArchiveOverMemory puts given bytes behind a loading archive, so a
 * test can check the encoding and then read it back. Both use a 16-byte buffer. Tests that concern
 * the file or the direction itself build a CMemFile and a CArchive directly.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/base/Archive.h"
#include "platform/base/CodePage.h"
#include "platform/base/MemFile.h"

namespace {

using Bytes = std::vector<BYTE>;

// Everything a memory file holds, from its start.
Bytes Contents(CMemFile& file)
{
    Bytes bytes(static_cast<size_t>(file.GetLength()));
    // Writing leaves the position at the end, so rewind before reading; the second rewind lets the
    // caller load from the same file.
    file.SeekToBegin();
    if (!bytes.empty()) file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
    return bytes;
}

Bytes Concat(Bytes a, const std::string& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

template <class Store>
Bytes Stored(Store store)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store, 16);  // a small buffer, so items cross buffer ends
        store(ar);
        // Bytes may still sit in the archive's buffer; closing it first lets Contents see them
        // all.
        ar.Close();
    }
    return Contents(file);
}

class ArchiveOverMemory {
public:
    explicit ArchiveOverMemory(const Bytes& bytes)
    {
        if (!bytes.empty()) m_file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        // Loading has to begin at the first byte, not where the write ended.
        m_file.SeekToBegin();
    }
    CArchive& Loader() { return m_ar; }

private:
    CMemFile m_file;
    // Must stay declared after m_file: members are built in order and destroyed in reverse, so the
    // file outlives the archive that points to it. The bytes arrive later, in the constructor
    // body, but before the first load.
    CArchive m_ar{&m_file, CArchive::load, 16};
};

}  // namespace

TEST(ArchiveTest, NumbersAreLittleEndianInTheirWindowsSizes)
{
    const Bytes bytes = Stored([](CArchive& ar) {
        ar << BYTE{0x81} << 'A' << WORD{0x1234} << short{-2} << int{-3} << LONG{0x01020304}
           << DWORD{0xA1B2C3D4} << 7u << LONGLONG{-5} << ULONGLONG{0x0102030405060708ULL} << 1.5f << -2.0
           << true << false;
    });
    // The whole list is compared, so an item of the wrong size fails as well as a wrong value. In
    // IEEE 754, 1.5f is 0x3FC00000 and -2.0 is 0xC000000000000000, here with the low byte first.
    const Bytes expected = {
        0x81,                                            // BYTE
        0x41,                                            // char
        0x34, 0x12,                                      // WORD
        0xFE, 0xFF,                                      // short -2
        0xFD, 0xFF, 0xFF, 0xFF,                          // int -3
        0x04, 0x03, 0x02, 0x01,                          // LONG
        0xD4, 0xC3, 0xB2, 0xA1,                          // DWORD
        0x07, 0x00, 0x00, 0x00,                          // unsigned
        0xFB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,  // LONGLONG -5
        0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,  // ULONGLONG
        0x00, 0x00, 0xC0, 0x3F,                          // float 1.5
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0,  // double -2
        0x01, 0x00, 0x00, 0x00,                          // bool true as BOOL
        0x00, 0x00, 0x00, 0x00,                          // bool false as BOOL
    };
    ASSERT_EQ(bytes, expected);

    ArchiveOverMemory in(bytes);
    BYTE b; char c; WORD w; short s; int i; LONG l; DWORD d; unsigned u; LONGLONG ll; ULONGLONG ull;
    float f; double g; bool t, n;
    in.Loader() >> b >> c >> w >> s >> i >> l >> d >> u >> ll >> ull >> f >> g >> t >> n;
    EXPECT_EQ(b, 0x81); EXPECT_EQ(c, 'A'); EXPECT_EQ(w, 0x1234); EXPECT_EQ(s, -2); EXPECT_EQ(i, -3);
    EXPECT_EQ(l, 0x01020304); EXPECT_EQ(d, 0xA1B2C3D4u); EXPECT_EQ(u, 7u); EXPECT_EQ(ll, -5);
    EXPECT_EQ(ull, 0x0102030405060708ULL); EXPECT_EQ(f, 1.5f); EXPECT_EQ(g, -2.0);
    EXPECT_TRUE(t); EXPECT_FALSE(n);
}

TEST(ArchiveTest, AnyNonzeroBoolIsTrue)
{
    // As a little-endian BOOL this is 0x80000002: negative and not equal to 1, so a loader that
    // tested for 1 or for a positive value would fail.
    ArchiveOverMemory in({0x02, 0x00, 0x00, 0x80});
    bool v = false;
    in.Loader() >> v;
    EXPECT_TRUE(v);
}

// A UTF-8 text whose CP950 form has exactly n bytes: 許 (B3 5C) repeated, an 'a' for odd n.
std::string TextOfCp950Length(size_t n)
{
    std::string text;
    // For n = 255 this runs 127 times, giving 254 bytes, and the 'a' adds the last one.
    for (size_t i = 0; i + 2 <= n; i += 2) text += "許";
    if (n % 2) text += 'a';
    return text;
}

TEST(ArchiveTest, StringLengthPrefixesAtEveryBoundary)
{
    struct Case {
        size_t length;
        Bytes prefix;
    };
    // A length up to 254 takes one byte; 0xFF there announces a 16-bit length. In that field
    // 0xFFFE is the Unicode mark and 0xFFFF announces 32 bits, so 65533 is the last length that
    // fits and 65534 needs the longer form. 70000 is 0x00011170, stored as 70 11 01 00.
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string text = TextOfCp950Length(c.length);
        const std::string cp950 = Utf8ToCp950(text);
        // Checks the helper first: with another byte count the expected prefix would mean nothing.
        ASSERT_EQ(cp950.size(), c.length);
        const Bytes bytes = Stored([&](CArchive& ar) { ar << text; });
        ASSERT_EQ(bytes, Concat(c.prefix, cp950));

        ArchiveOverMemory in(bytes);
        std::string back;
        in.Loader() >> back;
        EXPECT_EQ(back, text);
    }
}

TEST(ArchiveTest, StringsAreStoredAsCp950WithoutTerminator)
{
    // Five double-byte characters make the length 0x0A. Three of them end in 0x5C, the ASCII
    // backslash, which must be stored unchanged. A literal and a std::string take the same form.
    const Bytes bytes = Stored([](CArchive& ar) { ar << "許功蓋台灣" << std::string("ab"); });
    const Bytes expected = {0x0A, 0xB3, 0x5C, 0xA5, 0x5C, 0xBB, 0x5C, 0xA5, 0x78, 0xC6, 0x57, 0x02, 'a', 'b'};
    EXPECT_EQ(bytes, expected);
}

TEST(ArchiveTest, CharactersOutsideCp950BecomeQuestionMarksAndAreCounted)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    // The emoji is four bytes in UTF-8 but becomes a single '?', so the first string has length 3
    // and one loss is counted.
    ar << std::string("台😀") << std::string("ok");
    EXPECT_EQ(ar.GetLossyTextCount(), 1);
    ar.Close();
    EXPECT_EQ(Contents(file), (Bytes{0x03, 0xA5, 0x78, '?', 0x02, 'o', 'k'}));
}

TEST(ArchiveTest, ReadsTheUnicodeStringForm)
{
    // 0xFF 0xFFFE marks UTF-16LE; then the usual length prefix counts UTF-16 units.
    ArchiveOverMemory in({0xFF, 0xFE, 0xFF, 0x04, 0xF0, 0x53, 0x63, 0x70, 0x3D, 0xD8, 0x00, 0xDE});
    std::string text;
    in.Loader() >> text;
    // The four units are two characters and the surrogate pair D83D DE00, which must join into the
    // single code point U+1F600.
    EXPECT_EQ(text, "台灣😀");
}

TEST(ArchiveTest, EveryTruncationRaisesEndOfFile)
{
    const Bytes whole = Stored([](CArchive& ar) {
        // 300 characters need the three-byte length prefix, so some cuts fall inside a prefix and
        // others inside numbers or text.
        ar << 1 << LONGLONG{2} << std::string(300, 'x') << "許功" << 3.0;
    });
    // The items take 4 + 8 + 303 + 5 + 8 = 328 bytes. Cuts run from the empty file to one byte
    // short; the full length is left out because it loads without an exception.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        ArchiveOverMemory in(Bytes(whole.begin(), whole.begin() + static_cast<long>(cut)));
        int i; LONGLONG ll; std::string s1, s2; double d;
        try {
            in.Loader() >> i >> ll >> s1 >> s2 >> d;
            FAIL() << "no exception";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        }
    }
}

TEST(ArchiveTest, DamagedStringLengthDoesNotAllocateWhatIsNotThere)
{
    ArchiveOverMemory in({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'});
    std::string s;
    EXPECT_THROW(in.Loader() >> s, CArchiveException);
}

TEST(ArchiveTest, RawReadIsExactAndReadSomeStopsAtTheEnd)
{
    ArchiveOverMemory exact({1, 2, 3});
    BYTE buf[4] = {};
    EXPECT_THROW(exact.Loader().Read(buf, 4), CArchiveException);

    // A fresh archive keeps this half independent of what the failed read consumed.
    ArchiveOverMemory some({1, 2, 3});
    EXPECT_EQ(some.Loader().ReadSome(buf, 4), 3u);
    EXPECT_EQ(buf[2], 3);
}

TEST(ArchiveTest, WrongDirectionRaises)
{
    CMemFile file;
    CArchive store(&file, CArchive::store);
    int v = 0;
    EXPECT_THROW(store >> v, CArchiveException);
    store.Close();

    CArchive loader(&file, CArchive::load);
    try {
        loader << 1;
        FAIL();
    } catch (const CArchiveException& e) {
        // Checking the cause tells a refused direction apart from other archive errors such as
        // endOfFile.
        EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
    }
}

TEST(ArchiveTest, LargeWritesPassTheBufferAndStayInOrder)
{
    std::string big(10000, '\0');
    // As 7 is odd, the pattern repeats only every 256 bytes, so a 16-byte buffer block that is
    // lost, doubled or misplaced shows up.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    const Bytes bytes = Stored([&](CArchive& ar) {
        // Leaves the buffer partly filled before a write far larger than it; this byte still has
        // to reach the file first.
        ar << BYTE{1};
        ar.Write(big.data(), static_cast<UINT>(big.size()));
        ar << BYTE{2};
    });
    ASSERT_EQ(bytes.size(), big.size() + 2);
    EXPECT_EQ(bytes.front(), 1);
    EXPECT_EQ(bytes.back(), 2);
    EXPECT_EQ(0, std::memcmp(bytes.data() + 1, big.data(), big.size()));

    ArchiveOverMemory in(bytes);
    BYTE first, last;
    std::string back(big.size(), '\0');
    in.Loader() >> first;
    in.Loader().Read(back.data(), static_cast<UINT>(back.size()));
    in.Loader() >> last;
    EXPECT_EQ(back, big);
    EXPECT_EQ(last, 2);
}

TEST(ArchiveTest, ClosingALoadingArchiveLeavesTheFileAfterWhatWasRead)
{
    CMemFile file;
    // An int 1 followed by two bytes that are never asked for. The archive may have read them
    // ahead into its buffer, so Close has to leave the file at 4, not 6.
    const BYTE data[] = {1, 0, 0, 0, 9, 9};
    file.Write(data, sizeof data);
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    int v = 0;
    ar >> v;
    ar.Close();
    EXPECT_EQ(v, 1);
    EXPECT_EQ(file.GetPosition(), 4u);
}
