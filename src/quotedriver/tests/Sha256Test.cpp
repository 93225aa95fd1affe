#include "quotedriver/Sha256.h"

#include <gtest/gtest.h>

#include <string>

#include "LinkTestSupport.h"

namespace {

std::string HexOf(const std::string& text)
{
    CSha256 sha;
    sha.Update(text.data(), text.size());
    return CSha256::Hex(sha.Final());
}

TEST(Sha256, GivesTheStandardsTestVectors)
{
    EXPECT_EQ(HexOf(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(HexOf("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(HexOf("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // A million bytes fed in pieces that do not line up with the blocks.
    CSha256 sha;
    const std::string piece(999, 'a');
    for (int i = 0; i < 1001; ++i)
        sha.Update(piece.data(), piece.size());
    sha.Update(piece.data(), 1);
    EXPECT_EQ(CSha256::Hex(sha.Final()), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Sha256, DigestsAFileAndNothingForAFileThatIsNotThere)
{
    CLinkTempFolder folder;
    WriteWholeFile(folder / "abc", "abc");
    EXPECT_EQ(CSha256::FileHex(folder / "abc"), HexOf("abc"));
    EXPECT_TRUE(CSha256::FileHex(folder / "missing").empty());
}

}  // namespace
