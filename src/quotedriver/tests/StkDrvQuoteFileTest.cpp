// The daily quote file and the option setting files.
#include <gtest/gtest.h>

#include <filesystem>

#include "BaseObject/SessionTime.h"
#include "StkDrvListSupport.h"
#include "quotedriver/StkDrvQuoteFile.h"

TEST(DailyQuoteLine, FieldsAsTheFileGivesThem)
{
    // The expected values run market, code, name, date, previous close, open, high, low, close,
    // volume, amount. The first two characters of a label are the market and the rest the code, so
    // TW alone gives an empty code and is still taken. Eight fields are the least a line needs;
    // volume and amount are read only when both are there. A number is read as far as it goes: x
    // gives 0 and 5abc gives 5.
    struct {
        const char* line;
        bool taken;
        tagDAILY_QUOTE expected;
    } const cases[] = {
        {"TWABC,名稱,2024/5/6,10,11,12,9,10.5", true, {"TW", "ABC", "名稱", 20240506, 10, 11, 12, 9, 10.5f, 0, 0}},
        {"TW2330,台積電,2024-05-06,580,585,590,575,588,32000,1.8e10", true,
         {"TW", "2330", "台積電", 20240506, 580, 585, 590, 575, 588, 32000, 1.8e10f}},
        {"TW2330,台積電,2024-05-06,580,585,590,575,588,32000", true,  // nine fields: the ninth is not read
         {"TW", "2330", "台積電", 20240506, 580, 585, 590, 575, 588, 0, 0}},
        {"TO6488,環球晶,2024/05,1,2,3,4,5", true, {"TO", "6488", "環球晶", 0, 1, 2, 3, 4, 5, 0, 0}},
        {"TO6488,環球晶,2024/2/30,1,2,3,4,5", true, {"TO", "6488", "環球晶", 0, 1, 2, 3, 4, 5, 0, 0}},
        // Parts too large for their digits: no carry into another date, no overflow.
        {"TO6488,環球晶,2024/5/123,1,2,3,4,5", true, {"TO", "6488", "環球晶", 0, 1, 2, 3, 4, 5, 0, 0}},
        {"TO6488,環球晶,268437480/5/6,1,2,3,4,5", true, {"TO", "6488", "環球晶", 0, 1, 2, 3, 4, 5, 0, 0}},
        {"TO6488,環球晶,1e12/5/6,1,2,3,4,5", true, {"TO", "6488", "環球晶", 0, 1, 2, 3, 4, 5, 0, 0}},
        {"TW,空,2024/5/6,x, 2 ,+3,-4,5abc", true, {"TW", "", "空", 20240506, 0, 2, 3, -4, 5, 0, 0}},
        {";TW2330,台積電,2024/5/6,1,2,3,4,5", false, {}},
        {"TW2330,台積電,2024/5/6,1,2,3,4", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        tagDAILY_QUOTE quote;
        // A line that is not taken ends here, since its quote has no values to compare.
        ASSERT_EQ(ParseDailyQuoteLine(c.line, quote), c.taken);
        if (!c.taken) continue;
        EXPECT_EQ(quote.strMarket, c.expected.strMarket);
        EXPECT_EQ(quote.strCode, c.expected.strCode);
        EXPECT_EQ(quote.strName, c.expected.strName);
        // A bad date gives 0 but does not refuse the line. Simple arithmetic would hide two of the
        // cases: 20240500 + 123 is 20240623, a real date, and 268437480 is 2^28 + 2024, whose
        // product with 10000 wraps in 32 bits to that of 2024.
        EXPECT_EQ(quote.nDate, c.expected.nDate);
        // Both arrays use the same order, so the index in a failure message names the value: 0 is
        // the previous close, 6 the amount.
        const float got[] = {quote.fPrevClose, quote.fOpen, quote.fHigh, quote.fLow, quote.fClose, quote.fVolume, quote.fAmount};
        const float want[] = {c.expected.fPrevClose, c.expected.fOpen, c.expected.fHigh, c.expected.fLow,
                              c.expected.fClose, c.expected.fVolume, c.expected.fAmount};
        for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(got[i], want[i]) << "value " << i;
    }
}

namespace {

class CStkDrvQuoteFileTest : public CStkDrvListTest {
protected:
    // Puts the text where the driver looks for the daily quotes, below the installation folder.
    // The literals in this source are UTF-8 and the file is CP950, so the text is converted before
    // it is written.
    void WriteQuoteFile(const std::string& text)
    {
        const std::string folder = m_install.Path() + "/System/cfg";
        std::filesystem::create_directories(folder);
        WriteBytes(folder + "/whid-quote.txt", Utf8ToCp950(text));
    }
};

}  // namespace

TEST_F(CStkDrvQuoteFileTest, DailyQuotesCreateAndAnnounceSecurities)
{
    SendList({Info("TW", "2330", "台積電", "ST", 20240506)});
    m_v6.m_sent.clear();
    // Highlighting is decided by the host, so it has to be on before the file is read for the
    // flags below to appear.
    m_v6.m_bHighlight = true;
    // One line for each outcome: a comment, a stored security with all ten fields, a new one with
    // just the prices, an unknown market and a date without a day.
    WriteQuoteFile(
        "; the day's quotes\r\n"
        "TW2330,台積電,2024/5/6,580,585,590,575,588,32000,18000000\r\n"
        "TW1101,台泥,2024/5/6,33,33.5,34,32.5,33.8\r\n"
        "XX9999,無市場,2024/5/6,1,1,1,1,1\r\n"
        "TW2303,聯電,2024/5,1,1,1,1,1\r\n");
    m_drv.SyncStkList();

    const StkHandle cement = Find("TW1101");
    ASSERT_TRUE(cement);
    EXPECT_EQ(cement->GetName(), "台泥");
    EXPECT_FALSE(Find("TW2303"));  // no whole date: skipped
    const tagSTK_REPORT& quote = Find("TW2330")->GetReport();
    EXPECT_FLOAT_EQ(quote.fMinutes, 1.0f);
    EXPECT_EQ(quote.time, MakeTime(20240506, 0));
    EXPECT_EQ(quote.tickTime, MakeTime(20240506, 133000));  // the end of the day's last minute
    EXPECT_FLOAT_EQ(quote.fPrevClose, 580);
    EXPECT_FLOAT_EQ(quote.fOpen, 585);
    EXPECT_FLOAT_EQ(quote.fHigh, 590);
    EXPECT_FLOAT_EQ(quote.fLow, 575);
    EXPECT_FLOAT_EQ(quote.fLast, 588);
    EXPECT_FLOAT_EQ(quote.fVolume, 32000);
    EXPECT_FLOAT_EQ(quote.fAmount, 18000000);
    EXPECT_EQ(Find("TW2330")->GetHighlightCount(), 4);
    // The mask selects six bits, all of which must be set; bits outside it are not checked.
    EXPECT_EQ(Find("TW2330")->GetHighlightFlags() & 0x70E0, 0x70E0);
    ASSERT_EQ(m_v6.m_sent.size(), 1u);
    // The notice follows the order of the file and holds the updated security as well as the
    // created one.
    EXPECT_EQ(m_v6.m_sent[0], (StkArray{Find("TW2330"), cement}));
    EXPECT_EQ(m_drv.m_tLastStkChange, Time32Now());
    EXPECT_TRUE(std::filesystem::exists(m_install.DataFolder() + "TW/symbol.dat"));

    // The same file again changes no quote: nothing is highlighted anew.
    Find("TW2330")->SetHighlight(0, 0);
    m_drv.SyncStkList();
    EXPECT_EQ(Find("TW2330")->GetHighlightFlags(), 0);
}

TEST_F(CStkDrvQuoteFileTest, MissingDailyQuoteFileChangesNothing)
{
    // The fixture writes no quote file by itself, so this call finds none and must neither create
    // nor announce anything.
    m_drv.SyncStkList();
    EXPECT_TRUE(m_v6.m_sent.empty());
    EXPECT_EQ(Market("TW").GetStkCount(), 0);
}

TEST_F(CStkDrvQuoteFileTest, RatesFileReplacesTheOldOneAndReloads)
{
    const std::string path = m_install.DataFolder() + "rates.xml";
    const std::string rates = "<rates><rate v=\"1.5\"/></rates>";
    // The length leaves out the string's closing zero, so the file has to equal the text exactly.
    m_drv.OnRatesFileV6(static_cast<int>(rates.size()), reinterpret_cast<const BYTE*>(rates.data()),
                        static_cast<int>(rates.size()));
    EXPECT_EQ(ReadBytes(path), rates);
    // The host is told to reload once and is given the path of the file just written.
    ASSERT_EQ(m_v6.m_rates.size(), 1u);
    EXPECT_EQ(m_v6.m_rates[0], path);

    // An empty payload keeps the rates; a count beyond the packet writes what it holds.
    m_drv.OnRatesFileV6(0, reinterpret_cast<const BYTE*>(rates.data()), 0);
    EXPECT_EQ(ReadBytes(path), rates);
    EXPECT_EQ(m_v6.m_rates.size(), 1u);
    // The count says 100 but four bytes are there, and four are written. The new text is shorter
    // than the old, so the comparison also shows that nothing of the old file remains behind it.
    m_drv.OnRatesFileV6(100, reinterpret_cast<const BYTE*>("<r/>"), 4);
    EXPECT_EQ(ReadBytes(path), "<r/>");

    m_drv.OnOptionPrevVolV6();
    EXPECT_EQ(m_v6.m_nPrevVolumeReloads, 1);
}
