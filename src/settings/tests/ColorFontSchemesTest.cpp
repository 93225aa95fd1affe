/*
 * Checks the file of colour schemes and fonts: its byte layout, that loading and saving reproduces
 * it, and what happens when it is damaged or absent. SaveSample writes a known file through a
 * local store object, and the tests then read, alter or reload its bytes. LoadColorFontSchemes
 * instead fills the shared store and the display fonts, so the fixture puts both back to the
 * built-ins after each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "OptionTestSupport.h"
#include "platform/base/CodePage.h"
#include "platform/res/ResString.h"
#include "settings/ColorFontSchemes.h"
#include "settings/DisplayFonts.h"

namespace {

constexpr size_t kHeadBytes = 8;
constexpr size_t kSchemeFixedBytes = 4 + kSchemeColors * 4;  // colour count and colours
constexpr size_t kFontsBytes = 4 + kWorkingFonts * sizeof(LOGFONT);

// Copies the bytes instead of casting the pointer, because names of varying length leave the ints
// behind them unaligned.
int IntAt(const std::string& bytes, size_t offset)
{
    int value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

class ColorFontSchemes : public ::testing::Test {
protected:
    ~ColorFontSchemes() override
    {
        // The built-ins must be back in the store first, since the fonts are then made from it.
        g_ColorFontSchemes.SetBuiltIn();
        CreateDisplayFonts(g_ColorFontSchemes.GetFonts());
    }

    // Two schemes and a changed font, saved through a fresh store object.
    std::string SaveSample()
    {
        CColorFontSchemes schemes;
        schemes.Load(m_path);
        tagCOLOR_SCHEME white = schemes.GetCurrent();
        white.strName = "白底";
        white.crColors[CLR_CHART_BACK] = RGB(255, 255, 255);
        schemes.GetSchemes().push_back(white);
        // The current scheme is fetched again here because push_back may have moved the schemes in
        // memory. Index CLR_INDICATOR_LINE1 + 15 is colour 39, which the tests look up by that
        // number.
        schemes.GetCurrent().crColors[CLR_INDICATOR_LINE1 + 15] = RGB(1, 2, 3);
        LOGFONT lf = schemes.GetFont(FONT_QUOTE);
        lf.lfHeight = -16;
        WriteCp950Field(lf.lfFaceName, "標楷體");
        schemes.SetFont(FONT_QUOTE, lf);
        EXPECT_TRUE(schemes.Save());
        return ReadBytes(m_path);
    }

    // Declared before m_path, which is built from it.
    COptionTestBed m_bed;
    std::string m_path = m_bed.Path("ClrFnt.dat");
};

TEST_F(ColorFontSchemes, WriteReadWriteIsByteIdenticalAndFollowsTheLayout)
{
    const std::string first = SaveSample();
    const std::string name0 = Utf8ToCp950("系統預設");
    const std::string name1 = Utf8ToCp950("白底");
    // Doubling counts the first name for both schemes, so one copy is swapped for the second name.
    // With 8 and 4 bytes in code page 950, the names add 16 - 8 + 4 = 12, besides one length byte
    // each.
    ASSERT_EQ(first.size(), kHeadBytes + 4 + (1 + name0.size() + kSchemeFixedBytes) * 2
                                - name0.size() + name1.size() + kFontsBytes);
    EXPECT_EQ(IntAt(first, 0), -18);
    EXPECT_EQ(IntAt(first, 4), 0x200);
    EXPECT_EQ(IntAt(first, 8), 2);
    // Read as an unsigned BYTE, since a plain char may be signed and would turn lengths above 127
    // negative.
    EXPECT_EQ(static_cast<size_t>(static_cast<BYTE>(first[12])), name0.size());
    EXPECT_EQ(first.substr(13, name0.size()), name0);
    const size_t colors0 = 13 + name0.size();
    EXPECT_EQ(IntAt(first, colors0), kSchemeColors);
    EXPECT_EQ(IntAt(first, colors0 + 4 + 4 * CLR_UP_BAR), static_cast<int>(RGB(255, 82, 82)));
    EXPECT_EQ(IntAt(first, colors0 + 4 + 4 * 39), static_cast<int>(RGB(1, 2, 3)));
    const size_t fonts = first.size() - kFontsBytes;
    EXPECT_EQ(IntAt(first, fonts), kWorkingFonts);
    // Skips the count and one whole LOGFONT to reach the quote font, the second in the file. Its
    // height is the first field.
    EXPECT_EQ(IntAt(first, fonts + 4 + sizeof(LOGFONT)), -16);

    CColorFontSchemes reread;
    ASSERT_EQ(reread.Load(m_path), CColorFontSchemes::LoadResult::Loaded);
    ASSERT_EQ(reread.GetSchemes().size(), 2u);
    EXPECT_EQ(reread.GetSchemes()[1].strName, "白底");
    EXPECT_EQ(ReadCp950Field(reread.GetFont(FONT_QUOTE).lfFaceName), "標楷體");
    ASSERT_TRUE(reread.Save());
    EXPECT_EQ(ReadBytes(m_path), first);
    EXPECT_EQ(ReadBytes(m_path + ".BAK"), first);
}

std::string WithInt(std::string bytes, size_t offset, int value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
    return bytes;
}

TEST_F(ColorFontSchemes, ADamagedFileGivesTheMessageOnceIsSetAsideAndTheBuiltInsAreUsed)
{
    const std::string good = SaveSample();
    // 13 is the 8 byte head, the 4 byte scheme count and the name's length byte.
    const size_t colors0 = 13 + Utf8ToCp950("系統預設").size();
    const size_t fonts = good.size() - kFontsBytes;
    const size_t quoteWeight = fonts + 4 + sizeof(LOGFONT) + offsetof(LOGFONT, lfWeight);
    std::string unterminated = good;
    // Fills the whole face name of the first font, which leaves no room for a terminating zero.
    std::memset(unterminated.data() + fonts + 4 + offsetof(LOGFONT, lfFaceName), 'A', LF_FACESIZE);
    // Each entry spoils the good file in one way. The first cut keeps 40 bytes from the colour
    // count on, which is the count and nine colours.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut in the colours", good.substr(0, colors0 + 40)},
        {"cut in the fonts", good.substr(0, good.size() - 10)},
        {"no scheme", WithInt(good, 8, 0)},
        {"39 colours", WithInt(good, colors0, 39)},
        {"a byte too many", good + '\0'},
        {"another kind", WithInt(good, 0, -17)},
        {"a font that cannot be made", WithInt(good, quoteWeight, 5000)},
        {"a face without its end", unterminated},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages and the .err file of the previous case are cleared, so that the checks below
        // see what this case alone produced.
        GetRecordingUiSink().Clear();
        std::filesystem::remove(m_path + ".err");
        WriteBytes(m_path, c.bytes);
        EXPECT_FALSE(LoadColorFontSchemes(m_path));
        EXPECT_EQ(COptionTestBed::Messages(), std::vector<std::string>{LoadResString(64397)});
        EXPECT_EQ(ReadBytes(m_path + ".err"), c.bytes);
        EXPECT_FALSE(std::filesystem::exists(m_path));
        EXPECT_EQ(SchemeColors()[0], RGB(0, 0, 0));
        EXPECT_EQ(SchemeColors()[4], RGB(255, 82, 82));
        EXPECT_EQ(g_ColorFontSchemes.GetSchemes().size(), 1u);
        LOGFONT lf{};
        // Asks the live font object, not the store, so a weight of 5000 from the file would show
        // up here.
        ASSERT_EQ(QuoteFont().GetLogFont(&lf), static_cast<int>(sizeof lf));
        EXPECT_EQ(lf.lfWeight, FW_NORMAL);
    }
}

TEST_F(ColorFontSchemes, AGoodOrMissingFileIsTakenWithoutAMessage)
{
    // Nothing has been saved yet, so this is the missing file: it counts as success and gives the
    // built-in colours.
    EXPECT_TRUE(LoadColorFontSchemes(m_path));
    EXPECT_EQ(SchemeColors()[CLR_HIGHLIGHT_BACK], RGB(0, 0, 127));

    SaveSample();
    EXPECT_TRUE(LoadColorFontSchemes(m_path));
    EXPECT_TRUE(COptionTestBed::Messages().empty());
    EXPECT_EQ(SchemeColors()[39], RGB(1, 2, 3));
    LOGFONT lf{};
    QuoteFont().GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, -16);
    ChartTextFont().GetLogFont(&lf);
    EXPECT_EQ(ReadCp950Field(lf.lfFaceName), "新細明體");
}

TEST_F(ColorFontSchemes, TheLookPageNamesEveryColour)
{
    EXPECT_EQ(GetColorEntryName(CLR_CHART_BACK), "圖形背景");
    EXPECT_EQ(GetColorEntryName(CLR_RECALL_BACK), "歷史回憶背景");
    EXPECT_EQ(GetColorEntryName(CLR_INDICATOR_LINE1), "指標線1");
    // The sixteenth indicator line is entry 39, as the first is 24. Entry 40 has no name and gives
    // an empty string.
    EXPECT_EQ(GetColorEntryName(39), "指標線16");
    EXPECT_EQ(GetColorEntryName(40), "");
}

}  // namespace
