/*
 * Checks that packets written to a recording come back in order with their delays and sizes, and
 * that a damaged recording stops the reader with a reason. The fixture holds a temporary path and
 * a 100000-byte packet; WriteThree fills the file, and the tests then read it with a
 * CReplayReader, untouched or after changing its bytes. A false from Next has two meanings, told
 * apart by Error(): empty at the plain end of the recording, text after damage.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "ReplayFormat.h"
#include "ReplayReader.h"
#include "ReplayWriter.h"

namespace {

class ReplayTest : public ::testing::Test {
protected:
    ReplayTest()
    {
        std::random_device random;
        m_path = (std::filesystem::temp_directory_path() / ("lwdriver-replay-" + std::to_string(random()))).string();
    }
    ~ReplayTest() override { std::filesystem::remove(m_path); }

    void WriteThree()
    {
        CReplayWriter writer;
        ASSERT_TRUE(writer.Open(m_path));
        EXPECT_TRUE(writer.Write(0, "\x01\0\0\0", 4));
        EXPECT_TRUE(writer.Write(1000, m_big.data(), m_big.size()));
        EXPECT_TRUE(writer.Write(7, "\x05\0\0\0", 4));
        EXPECT_FALSE(writer.Write(7, "\x05\0", 2)) << "shorter than a packet type";
    }

    std::string m_path;
    std::vector<char> m_big = std::vector<char>(100000, 'x');
};

TEST_F(ReplayTest, FramesComeBackInOrderWithTheirDelays)
{
    WriteThree();
    CReplayReader reader;
    ASSERT_TRUE(reader.Open(m_path));
    tagREPLAY_FRAME frame;
    const std::uint32_t delays[] = {0, 1000, 7};
    const std::size_t sizes[] = {4, 100000, 4};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(reader.Next(frame));
        EXPECT_EQ(frame.dwDelayMs, delays[i]);
        EXPECT_EQ(frame.packet.size(), sizes[i]);
    }
    EXPECT_EQ(frame.packet[0], 5);
    EXPECT_FALSE(reader.Next(frame));
    EXPECT_TRUE(reader.Error().empty());
}

TEST_F(ReplayTest, DamageEndsTheReadingAfterTheGoodFrames)
{
    WriteThree();
    const auto size = std::filesystem::file_size(m_path);
    // Two bytes go from the end, so the third packet keeps 2 of its 4 bytes while the first two
    // frames stay whole.
    std::filesystem::resize_file(m_path, size - 2);
    CReplayReader reader;
    ASSERT_TRUE(reader.Open(m_path));
    tagREPLAY_FRAME frame;
    EXPECT_TRUE(reader.Next(frame));
    EXPECT_TRUE(reader.Next(frame));
    EXPECT_FALSE(reader.Next(frame));
    EXPECT_NE(reader.Error().find("cut short"), std::string::npos);

    {
        std::fstream file(m_path, std::ios::in | std::ios::out | std::ios::binary);
        // Past the magic and the first frame's 4-byte delay stands its length, here set one above
        // the limit. The block closes the stream before the reader opens the file again.
        file.seekp(sizeof kReplayMagic + 4);
        const std::uint32_t huge = kReplayMaxPacket + 1;
        file.write(reinterpret_cast<const char*>(&huge), sizeof huge);
    }
    ASSERT_TRUE(reader.Open(m_path));
    EXPECT_FALSE(reader.Next(frame));
    EXPECT_NE(reader.Error().find("length"), std::string::npos);

    std::ofstream(m_path, std::ios::binary) << "not a recording";
    EXPECT_FALSE(reader.Open(m_path));
    EXPECT_FALSE(reader.Error().empty());
}

}  // namespace
