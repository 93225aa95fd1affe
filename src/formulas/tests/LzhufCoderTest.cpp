#include "formulas/LzhufCoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::vector<BYTE> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

std::vector<BYTE> RoundTrip(const std::vector<BYTE>& plain)
{
    const std::vector<BYTE> packed = CLzhufCoder::CompressBlock(plain.data(), plain.size());
    std::vector<BYTE> back;
    EXPECT_TRUE(CLzhufCoder::DecompressBlock(packed.data(), packed.size(), 1u << 24, back));
    return back;
}

// Text with repeats both near and further back than the ring reaches.
std::vector<BYTE> FarRepeats(size_t size)
{
    std::mt19937 rng(7);
    std::vector<BYTE> block(700);
    for (BYTE& b : block)
        b = static_cast<BYTE>(rng());
    std::vector<BYTE> out;
    while (out.size() < size) {
        out.insert(out.end(), block.begin(), block.end());
        for (int i = 0; i < 5000 && out.size() < size; ++i)
            out.push_back(static_cast<BYTE>(rng() % 7 + 'a'));
    }
    out.resize(size);
    return out;
}

}  // namespace

TEST(LzhufCoder, EmptyIsFourZeroBytes)
{
    const std::vector<BYTE> packed = CLzhufCoder::CompressBlock(nullptr, 0);
    EXPECT_EQ(packed, (std::vector<BYTE>{0, 0, 0, 0}));
    std::vector<BYTE> back{1, 2};
    EXPECT_TRUE(CLzhufCoder::DecompressBlock(packed.data(), packed.size(), 100, back));
    EXPECT_TRUE(back.empty());
}

TEST(LzhufCoder, RoundTrips)
{
    std::mt19937 rng(1);
    std::vector<BYTE> noise(20000);
    for (BYTE& b : noise)
        b = static_cast<BYTE>(rng());
    const struct {
        const char* name;
        std::vector<BYTE> plain;
    } cases[] = {
        {"one byte", Bytes("A")},
        {"70 equal bytes", std::vector<BYTE>(70, 'x')},
        {"spaces like the ring fill", std::vector<BYTE>(300, ' ')},
        {"short text", Bytes("MA5:MA(CLOSE,5);MA10:MA(CLOSE,10);")},
        {"4 KB with far repeats", FarRepeats(4096 + 9000)},
        {"noise", noise},
        {"long run forcing tree rebuilds", std::vector<BYTE>(300000, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundTrip(c.plain), c.plain) << c.name;
}

TEST(LzhufCoder, HeaderCarriesLengthLittleEndian)
{
    const std::vector<BYTE> plain(0x01020304 & 0xFFFF, 'q');
    const std::vector<BYTE> packed = CLzhufCoder::CompressBlock(plain.data(), plain.size());
    ASSERT_GE(packed.size(), 4u);
    EXPECT_EQ(packed[0], 0x04);
    EXPECT_EQ(packed[1], 0x03);
    EXPECT_EQ(packed[2], 0);
    EXPECT_EQ(packed[3], 0);
    // Seventy equal bytes: one literal and one long match, a handful of bytes in all.
    const std::vector<BYTE> seventy(70, 'x');
    EXPECT_LT(CLzhufCoder::CompressBlock(seventy.data(), seventy.size()).size(), 12u);
}

TEST(LzhufCoder, LimitsAndDamage)
{
    const std::vector<BYTE> plain = FarRepeats(5000);
    const std::vector<BYTE> packed = CLzhufCoder::CompressBlock(plain.data(), plain.size());
    CLzhufCoder coder;

    // A small sink keeps the first bytes and reports its capacity.
    std::vector<BYTE> small(100);
    EXPECT_EQ(coder.Decompress(packed.data(), packed.size(), small.data(), small.size()), 100u);
    EXPECT_TRUE(std::equal(small.begin(), small.end(), plain.begin()));
    std::vector<BYTE> tiny(3);
    EXPECT_EQ(coder.Compress(plain.data(), plain.size(), tiny.data(), tiny.size()), 3u);

    // A cut stream decodes zero bits to the announced length without reading past its end.
    std::vector<BYTE> cut(packed.begin(), packed.begin() + 40);
    std::vector<BYTE> out(plain.size());
    EXPECT_EQ(coder.Decompress(cut.data(), cut.size(), out.data(), out.size()), plain.size());

    // A header that announces more than the caller accepts is refused.
    std::vector<BYTE> back;
    EXPECT_FALSE(CLzhufCoder::DecompressBlock(packed.data(), packed.size(), plain.size() - 1, back));
    EXPECT_FALSE(CLzhufCoder::DecompressBlock(packed.data(), 3, 1000, back));
    EXPECT_EQ(CLzhufCoder::StoredLength(packed.data(), packed.size()), 5000);
}

// Streams cross-checked with an independent decoder of the LHA "-lh1-" method, which uses the
// same ring, Huffman and position codes: our encoder's output must stay exactly this.
TEST(LzhufCoder, KnownStreams)
{
    const struct {
        std::string plain;
        std::vector<BYTE> packed;
    } cases[] = {
        {"A", {0x01, 0x00, 0x00, 0x00, 0xe6, 0x80}},
        {std::string(70, 'x'), {0x46, 0x00, 0x00, 0x00, 0x04, 0x04, 0x00, 0x49, 0x00, 0x00}},
        {"MA5:MA(CLOSE,5);MA10:MA(CLOSE,10);MA20:MA(CLOSE,20);",
         {0x34, 0x00, 0x00, 0x00, 0xec, 0xf3, 0x78, 0x3c, 0x6c, 0x5c, 0x4d, 0xa7, 0x3f,
          0xb1, 0xdb, 0xef, 0xf4, 0x77, 0x18, 0x7b, 0x5e, 0x3d, 0xcb, 0x7b, 0xdd, 0xe4,
          0x98, 0x42, 0xd2, 0xce, 0x34, 0x23, 0xbe, 0x94, 0x08, 0xd8, 0x46, 0x04, 0x40}},
    };
    for (const auto& c : cases) {
        const std::vector<BYTE> plain = Bytes(c.plain);
        EXPECT_EQ(CLzhufCoder::CompressBlock(plain.data(), plain.size()), c.packed) << c.plain;
        std::vector<BYTE> back;
        ASSERT_TRUE(CLzhufCoder::DecompressBlock(c.packed.data(), c.packed.size(), 1000, back));
        EXPECT_EQ(back, plain);
    }
}
