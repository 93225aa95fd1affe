/*
 * Writes the split options to an ini file in a temporary folder, reads them back, and checks how
 * bad or missing values and a missing file are treated. The options are global to the program, so
 * each test sets them, calls the save or load function on the path, and reads them again through
 * GetStkOptions.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "BaseObject/StkOptions.h"
#include "BaseObject/dialogs/ExtSplitOptions.h"
#include "DialogTestSupport.h"

namespace {

std::string ReadBytes(const std::string& path)
{
    // Binary mode keeps the \r\n pairs as they are in the file, so the comparison covers the line
    // ends too.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class ExtSplitOptionsTest : public ::testing::Test {
protected:
    // The fixture resets the global options before and after each test, so no test starts from
    // another's values.
    ExtSplitOptionsTest() { SetStkOptions(tagSTK_OPTIONS()); }
    ~ExtSplitOptionsTest() override { SetStkOptions(tagSTK_OPTIONS()); }

    dlgtest::CTempDir dir;
    std::string path = dir / "Option.ini";
};

TEST_F(ExtSplitOptionsTest, SaveWritesTheSectionAndKeepsTheOthers)
{
    // A foreign section stands in the file first; it has to come through the save byte for byte.
    WriteBytes(path, "[Other]\r\nCorrStkBlks=abc;\r\n\r\n");
    tagSTK_OPTIONS options;
    options.nExtSplitType = 1;
    options.nSplitType[0] = 2;
    options.nSplitType[1] = 0;
    options.nSplitType[2] = 1;
    options.tSplitTime[0] = 1577894400;
    options.tSplitTime[1] = 1615737600;
    options.tSplitTime[2] = 1680278400;
    SetStkOptions(options);
    ASSERT_TRUE(SaveExtSplitOptions(path));
    EXPECT_EQ(ReadBytes(path),
              "[Other]\r\nCorrStkBlks=abc;\r\n\r\n"
              "[ExtSplit]\r\nExtSplitType=1\r\nSplitType1=2\r\nSplitType2=0\r\nSplitType3=1\r\n"
              "SplitTime1=1577894400\r\nSplitTime2=1615737600\r\nSplitTime3=1680278400\r\n\r\n");

    // Back to the initial values before loading, otherwise the checks below would pass even if
    // nothing were read.
    SetStkOptions(tagSTK_OPTIONS());
    ASSERT_TRUE(LoadExtSplitOptions(path));
    const tagSTK_OPTIONS loaded = GetStkOptions();
    EXPECT_EQ(loaded.nExtSplitType, 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(loaded.nSplitType[i], options.nSplitType[i]);
        EXPECT_EQ(loaded.tSplitTime[i], options.tSplitTime[i]);
    }
}

TEST_F(ExtSplitOptionsTest, MissingAndOutOfRangeValuesKeepTheirInitialValues)
{
    // ExtSplitType 2, SplitType1 -1 and SplitType3 3 are out of range and leave 0, 1 and 0 in
    // place. SplitTime1 and SplitTime3 are absent and stay 0. SplitTime2 is read as a
    // floating-point number, so 1.6e9 becomes 1600000000.
    WriteBytes(path, "[ExtSplit]\r\nExtSplitType=2\r\nSplitType1=-1\r\nSplitType2=1\r\nSplitType3=3\r\n"
                     "SplitTime2=1.6e9\r\n\r\n");
    ASSERT_TRUE(LoadExtSplitOptions(path));
    const tagSTK_OPTIONS loaded = GetStkOptions();
    EXPECT_EQ(loaded.nExtSplitType, 0);
    EXPECT_EQ(loaded.nSplitType[0], 1);
    EXPECT_EQ(loaded.nSplitType[1], 1);
    EXPECT_EQ(loaded.nSplitType[2], 0);
    EXPECT_EQ(loaded.tSplitTime[0], 0);
    EXPECT_EQ(loaded.tSplitTime[1], 1600000000);
    EXPECT_EQ(loaded.tSplitTime[2], 0);
}

TEST_F(ExtSplitOptionsTest, AMissingFileLoadsNothing)
{
    // A value unlike the initial 0 shows that a failed load leaves the options alone and does not
    // reset them.
    tagSTK_OPTIONS options;
    options.nExtSplitType = 1;
    SetStkOptions(options);
    EXPECT_FALSE(LoadExtSplitOptions(path));
    EXPECT_EQ(GetStkOptions().nExtSplitType, 1);
}

}  // namespace
