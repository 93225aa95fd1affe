/*
 * Compares MD5 digests, written as lower-case hex, with known values, and a digest built from
 * several updates with that of a single call.
 */
#include "foundation/Md5.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

TEST(Md5, KnownDigests) {
    struct Case { std::string text; const char* digest; };
    // The last text has 80 bytes, so it runs past one 64-byte block.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_EQ(MD5String(c.text), c.digest) << c.text;
}

TEST(Md5, BlockBoundaries) {
    // 64 bytes fill one block exactly; 65 carry a byte into the buffer.
    const std::string a64(64, 'a'), a65(65, 'a');
    EXPECT_EQ(MD5Buffer(a64.data(), 64), "014842d480b571495a4a0363793f7367");
    EXPECT_EQ(MD5Buffer(a65.data(), 65), "c743a45e0d2e6a95cb859adae0248435");
}

TEST(Md5, PiecewiseUpdateEqualsOneShot) {
    const std::string text(200, 'x');
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, text.data(), 3);
    // 3 + 61 bytes complete the first block from two pieces. The 136 that follow make two whole
    // blocks and leave 8 bytes for MD5Final.
    MD5Update(&context, text.data() + 3, 61);
    MD5Update(&context, text.data() + 64, 136);
    unsigned char digest[16];
    MD5Final(digest, &context);
    std::string hex;
    for (unsigned char byte : digest) {
        // Two hex digits and the terminating zero.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        hex += pair;
    }
    EXPECT_EQ(hex, MD5Buffer(text.data(), 200));
}
