#include "net/InetFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Text(const std::vector<BYTE>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

std::string Encode(const std::string& body)
{
    std::vector<BYTE> out(body.size() * 4 / 3 + 14);
    const int size = EncodeInetFrame(reinterpret_cast<const BYTE*>(body.data()), static_cast<int>(body.size()), out.data());
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(size));
}

const std::string kMarker(4, '\xFD');

TEST(InetFrame, LoginFramesByteForByte)
{
    struct tagCASE {
        int nType;
        std::string strUser;
        std::string strPassword;
        std::string strFrame;
    };
    const std::string z(1, '\0');
    const tagCASE cases[] = {
        {1, "ab", "cd", kMarker + "0000000b" + z + "\x0A\x02" + z + "ab\x02" + z + "cd" + z + z},
        {0, "ab", "cd", kMarker + "00000008" + z + "\x0A\x02" + z + "ab\x07" + z + "cd" + z + "\x09\x01\x01" + z},
        // N reaches 10: no raised digit.
        {2, "user1", "pass", kMarker + "00000010" + z + "\x0A\x05" + z + "user1\x04" + z + "pass" + z + z},
    };
    for (const tagCASE& c : cases) {
        const std::vector<BYTE> frame = BuildLoginFrame(c.nType, c.strUser, c.strPassword);
        EXPECT_EQ(Text(frame), c.strFrame) << c.nType << " " << c.strUser;
    }
    EXPECT_EQ(BuildLoginFrame(1, "ab", "cd").size(), 24u);
    EXPECT_EQ(BuildLoginFrame(0, "ab", "cd").size(), 27u);
    // An empty login on type 1: N = 1, its digit raised to '^'.
    EXPECT_EQ(Text(BuildLoginFrame(1, "", "")).substr(4, 9), std::string("0000000^") + '\0');
    // Lengths that do not fit the 16-bit fields: nothing to send.
    EXPECT_TRUE(BuildLoginFrame(0, std::string(70000, 'u'), "p").empty());
    EXPECT_TRUE(BuildLoginFrame(0, "u", std::string(65531, 'p')).empty());
    EXPECT_EQ(BuildLoginFrame(1, "u", std::string(65535, 'p')).size(), 1u + 65535 + 1 + 19);
}

TEST(InetFrame, RequestBodiesAreStuffedAfterEveryThirdMarkerByte)
{
    const std::string z(1, '\0');
    const std::string fd3(3, '\xFD');
    struct tagCASE {
        std::string strBody;
        std::string strLength;
        std::string strSent;  // after the header
    };
    const tagCASE cases[] = {
        {std::string(6, '\xFD'), "00000006", fd3 + z + fd3 + z},
        {"ab" + std::string(2, '\xFD') + "c" + std::string(2, '\xFD'), "00000007", "ab\xFD\xFD" "c\xFD\xFD"},
        {std::string(4, '\xFD') + "x", "00000005", fd3 + z + "\xFDx"},
        {std::string(7, '\xFD'), "00000007", fd3 + z + fd3 + z + "\xFD"},
        {std::string(300, 'q'), "0000012c", std::string(300, 'q')},
    };
    for (const tagCASE& c : cases) {
        EXPECT_EQ(Encode(c.strBody), kMarker + c.strLength + z + c.strSent) << c.strLength;
    }
    // The largest growth still fits the buffer the writer allocates.
    const std::string all(999, '\xFD');
    EXPECT_EQ(Encode(all).size(), 13u + 999 + 333);
}

TEST(InetFrame, TradingMinuteIndices)
{
    const std::pair<int, int> cases[] = {{0, 930}, {29, 959}, {30, 1000}, {120, 1130},
                                          {121, 1301}, {179, 1359}, {180, 1400}, {240, 1500}, {241, 1501}};
    for (const auto& [minute, time] : cases)
        EXPECT_EQ(InetMinuteToTime(minute), time) << minute;
}

}  // namespace
