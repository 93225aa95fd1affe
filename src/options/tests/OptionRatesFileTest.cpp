// The option settings file: the layout of docs/formats/option-rates.md, values dropped one by
// one, damaged files refused whole.
#include "options/OptionRatesFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// Read in binary so that the parser gets the file's own line ends and code page bytes. A file that
// cannot be opened gives an empty string, which Parse refuses, so the caller's ASSERT reports it.
std::string Fixture(const std::string& name)
{
    std::ifstream in(std::string(LANWISP_TEST_DATA) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Changes the first occurrence only. A pattern that is absent fails the test instead of passing
// the fixture on unnoticed; it is an EXPECT because ASSERT macros return without a value and
// cannot stand in a function that returns a string.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(OptionRatesFile, TheDocumentedLayoutReadsWhole)
{
    COptionRatesFile file;
    ASSERT_TRUE(file.Parse(Fixture("rates.xml"))) << file.GetError();
    // Rates and board entries keep separate lists of what was dropped, so a whole file has to
    // leave both empty.
    EXPECT_TRUE(file.GetDropped().empty());
    EXPECT_TRUE(file.GetBoardDropped().empty());
    ASSERT_EQ(file.GetProducts().size(), 1u);
    const tagOPTION_PRODUCT_RATES& txo = file.GetProducts()[0];
    EXPECT_EQ(txo.strProduct, "TXO");
    EXPECT_EQ(txo.strUnderlying, "TFTXF1");
    EXPECT_EQ(txo.nPricing, OPTION_ON_FUTURES);
    EXPECT_EQ(txo.dRate, 1.5);
    EXPECT_EQ(txo.dDividend, 0);
    EXPECT_EQ(txo.nSpotDays, 0);
    EXPECT_EQ(txo.volatilities, (std::map<int, double>{{202405, 18}, {202406, 17}}));
    EXPECT_EQ(txo.settlementDates, (std::vector<int>{20240417, 20240515, 20240619}));
    ASSERT_EQ(file.GetBoardProducts().size(), 1u);
    const tagOPTION_BOARD_PRODUCT& board = file.GetBoardProducts()[0];
    EXPECT_EQ(board.strProduct, "TXO");
    EXPECT_EQ(board.strName, "臺指選擇權");  // code page 950 in the file
    // The array has three places whatever the file fills, and a place without a label reads as an
    // empty string.
    EXPECT_EQ(board.aReferences, (std::array<std::string, 3>{"TW1A0001", "TFTXF1", ""}));
}

TEST(OptionRatesFile, AValueOutOfRangeIsDroppedAloneAndTheRestStays)
{
    const std::string fixture = Fixture("rates.xml");
    // A row is one replacement in the good fixture and the complete product expected after it, so
    // a bad value that disturbs its neighbours shows too. A dropped rate, dividend or day count
    // falls back to 0, and an unknown pricing to OPTION_ON_SPOT. A bad volatility or date leaves
    // its list one shorter: 2 becomes 1, 3 becomes 2. The dates 19691231 and 20380120 are the day
    // before 1970 and the day after the last one a signed 32-bit time_t reaches.
    const struct {
        const char* from;
        const char* to;
        double rate;
        double dividend;
        int spotDays;
        int pricing;
        std::size_t volatilities;
        std::size_t dates;
    } cases[] = {
        {"rate=\"1.5\"", "rate=\"101\"", 0, 0, 0, OPTION_ON_FUTURES, 2, 3},
        {"rate=\"1.5\"", "rate=\"-100.5\"", 0, 0, 0, OPTION_ON_FUTURES, 2, 3},
        {"rate=\"1.5\"", "rate=\"1.5%\"", 0, 0, 0, OPTION_ON_FUTURES, 2, 3},
        {"dividend=\"0\"", "dividend=\"-1\"", 1.5, 0, 0, OPTION_ON_FUTURES, 2, 3},
        {"spotdays=\"0\"", "spotdays=\"31\"", 1.5, 0, 0, OPTION_ON_FUTURES, 2, 3},
        {"pricing=\"futures\"", "pricing=\"forward\"", 1.5, 0, 0, OPTION_ON_SPOT, 2, 3},
        {"value=\"18\"", "value=\"-18\"", 1.5, 0, 0, OPTION_ON_FUTURES, 1, 3},
        {"value=\"18\"", "value=\"501\"", 1.5, 0, 0, OPTION_ON_FUTURES, 1, 3},
        {"month=\"202405\"", "month=\"202413\"", 1.5, 0, 0, OPTION_ON_FUTURES, 1, 3},
        {"month=\"202405\"", "month=\"202406\"", 1.5, 0, 0, OPTION_ON_FUTURES, 1, 3},  // given twice
        {"date=\"20240417\"", "date=\"20240230\"", 1.5, 0, 0, OPTION_ON_FUTURES, 2, 2},
        {"date=\"20240417\"", "date=\"19691231\"", 1.5, 0, 0, OPTION_ON_FUTURES, 2, 2},
        {"date=\"20240417\"", "date=\"20380120\"", 1.5, 0, 0, OPTION_ON_FUTURES, 2, 2},
        {"date=\"20240417\"", "date=\"2024-04-17\"", 1.5, 0, 0, OPTION_ON_FUTURES, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        COptionRatesFile file;
        ASSERT_TRUE(file.Parse(Replace(fixture, c.from, c.to))) << file.GetError();
        ASSERT_EQ(file.GetProducts().size(), 1u);
        // One bad value makes one entry, and the file as a whole still parses.
        EXPECT_EQ(file.GetDropped().size(), 1u);
        const tagOPTION_PRODUCT_RATES& txo = file.GetProducts()[0];
        EXPECT_EQ(txo.dRate, c.rate);
        EXPECT_EQ(txo.dDividend, c.dividend);
        EXPECT_EQ(txo.nSpotDays, c.spotDays);
        EXPECT_EQ(txo.nPricing, c.pricing);
        EXPECT_EQ(txo.volatilities.size(), c.volatilities);
        EXPECT_EQ(txo.settlementDates.size(), c.dates);
        EXPECT_EQ(txo.strUnderlying, "TFTXF1");
        EXPECT_EQ(file.GetBoardProducts().size(), 1u);
    }
}

TEST(OptionRatesFile, ProductsWithoutAUsableCodeAreLeftOut)
{
    // The three rates entries dropped are the empty code, the missing code and the second TXO. The
    // product under the unknown element is neither taken nor counted. On the board the entry
    // without a code goes entirely, while TEO loses only its 23-character reference and stays,
    // which makes two.
    const std::string xml = "<rates>"
                            "<product code=\"TXO\" rate=\"2\"/><product code=\"\"/><product rate=\"1\"/>"
                            "<product code=\"TXO\" rate=\"3\"/><product code=\"TEO\"/>"
                            "<board><product name=\"x\"/><product code=\"TEO\" ref1=\"OP123456789012345678901\"/></board>"
                            "<unknown><product code=\"XXO\"/></unknown>"
                            "</rates>";
    COptionRatesFile file;
    ASSERT_TRUE(file.Parse(xml)) << file.GetError();
    ASSERT_EQ(file.GetProducts().size(), 2u);
    EXPECT_EQ(file.GetProducts()[0].strProduct, "TXO");
    EXPECT_EQ(file.GetProducts()[0].dRate, 2) << "the first of a code counts";
    EXPECT_EQ(file.GetProducts()[1].strProduct, "TEO");
    EXPECT_EQ(file.GetDropped().size(), 3u);
    ASSERT_EQ(file.GetBoardProducts().size(), 1u);
    EXPECT_EQ(file.GetBoardProducts()[0].aReferences[0], "") << "a label longer than a label";
    EXPECT_EQ(file.GetBoardDropped().size(), 2u);
}

TEST(OptionRatesFile, ADamagedFileIsRefusedWhole)
{
    const std::string fixture = Fixture("rates.xml");
    // From nothing at all through an unclosed root, crossed tags and another root name to a file
    // cut in half. The last case gives its length, 6, because it holds zero bytes and a plain
    // literal would end at the first of them.
    const std::string cases[] = {
        "",
        " \r\n\t",
        "rates",
        "<rates>",
        "<rates><product code=\"TXO\"></rates>",
        "<root><product code=\"TXO\"/></root>",
        fixture.substr(0, fixture.size() / 2),
        std::string("\xFF\xFE\x00<\x00r", 6),
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        COptionRatesFile file;
        EXPECT_FALSE(file.Parse(bytes));
        EXPECT_FALSE(file.GetError().empty());
        // A refusal must leave no products behind, not even those read before the damage was met,
        // as in the half file.
        EXPECT_TRUE(file.GetProducts().empty());
        EXPECT_TRUE(file.GetBoardProducts().empty());
    }
}

TEST(OptionRatesFile, AUtf8FileReadsAsWell)
{
    COptionRatesFile file;
    // The UTF-8 byte order mark comes first, and the name must come out as the same text that the
    // code page 950 fixture gives. Parse also accepts a file that has only a board; it is
    // COptionsData::LoadOptionRates that refuses one without rate products.
    ASSERT_TRUE(file.Parse("\xEF\xBB\xBF<rates><board><product code=\"TXO\" name=\"臺指選擇權\"/></board></rates>"));
    ASSERT_EQ(file.GetBoardProducts().size(), 1u);
    EXPECT_EQ(file.GetBoardProducts()[0].strName, "臺指選擇權");
}

}  // namespace
