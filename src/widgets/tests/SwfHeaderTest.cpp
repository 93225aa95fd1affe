/*
 * Builds small movie files in memory, writes them out and checks the size in pixels that the
 * reader gets from the frame rectangle. FrameRect packs the rectangle bit by bit, and Movie puts
 * the eight-byte head in front and compresses the rest if the mark starts with 'C'. Every failure
 * must leave the size as it was.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "PictureTestSupport.h"
#include "platform/base/tests/TempDir.h"
#include "widgets/SwfHeader.h"

namespace {

// The frame rectangle (x-min, x-max, y-min, y-max) in twips with fields of n bits, then a byte
// of what follows it in a movie.
std::string FrameRect(int n, std::initializer_list<int> values)
{
    std::vector<int> bits;
    auto put = [&](int value, int width) {
        // The highest bit goes first. A negative value gives the low bits of its two's complement,
        // so -200 fits a field of 16.
        for (int i = width - 1; i >= 0; --i) bits.push_back((value >> i) & 1);
    };
    put(n, 5);
    for (int v : values) put(v, n);
    // The size is rounded up to whole bytes: 5 + 4 * 15 = 65 bits take 9 bytes, and the unused
    // bits stay 0.
    std::string out((bits.size() + 7) / 8, 0);
    // Bit 0 becomes the top bit of its byte; bit 9 lands in byte 1 as 0x40.
    for (size_t i = 0; i < bits.size(); ++i) out[i / 8] = char(BYTE(out[i / 8]) | bits[i] << (7 - i % 8));
    return out + char(0x18);
}

std::string Movie(const char* mark, DWORD length, const std::string& body)
{
    std::string head(mark, 3);
    head += char(6);
    head.append(reinterpret_cast<const char*>(&length), 4);
    if (mark[0] != 'C') return head + body;
    // compressBound gives the worst case; compress then sets size to the bytes really used, to
    // which the buffer is cut.
    uLongf size = compressBound(uLong(body.size()));
    std::string packed(size, 0);
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(body.data()), uLong(body.size()));
    packed.resize(size);
    return head + packed;
}

}  // namespace

TEST(SwfHeader, TheFrameRectangleGivesTheMovieSizePlainOrCompressed)
{
    const std::string rect = FrameRect(15, {0, 11000, 0, 8000});
    struct Case {
        const char* name;
        std::string file;
        BOOL ok;
        int width;
        int height;
    };
    // A twip is a twentieth of a pixel: 11000 / 20 = 550, and from -200 to 200 are 400 / 20 = 20.
    // The length field decides by itself: 21 is accepted and 20 refused with the same body. Four
    // bytes of the rectangle hold 32 of its 65 bits.
    const Case cases[] = {
        {"plain", Movie("FWS", 21, rect), TRUE, 550, 400},
        {"compressed", Movie("CWS", 21, rect + std::string(500, 'x')), TRUE, 550, 400},
        {"negative minimum", Movie("FWS", 40, FrameRect(16, {-200, 200, -40, 60})), TRUE, 20, 5},
        {"wrong signature", Movie("FWX", 21, rect), FALSE, 7, 7},
        {"wrong mark", Movie("GWS", 21, rect), FALSE, 7, 7},
        {"length 20", Movie("FWS", 20, rect), FALSE, 7, 7},
        {"header only", Movie("FWS", 21, ""), FALSE, 7, 7},
        {"rectangle cut", Movie("FWS", 21, rect.substr(0, 4)), FALSE, 7, 7},
        {"not inflating", Movie("FWS", 21, rect).replace(0, 1, "C"), FALSE, 7, 7},
        {"short head", std::string("FWS\x06\x15", 5), FALSE, 7, 7},
    };
    CTempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir / "movie.swf";
        pictest::WriteBytes(path, c.file);
        CSwfHeader header("");
        // No case has a size of 7, so a 7 afterwards shows that Read wrote nothing.
        header.m_nWidth = header.m_nHeight = 7;
        EXPECT_EQ(header.Read(path.c_str()), c.ok);
        EXPECT_EQ(header.m_nWidth, c.width);
        EXPECT_EQ(header.m_nHeight, c.height);
    }
    const CSwfHeader missing((dir / "none.swf").c_str());
    EXPECT_EQ(missing.m_nWidth, 0);
}
