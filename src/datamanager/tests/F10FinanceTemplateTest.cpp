// The finance template of company texts: matching one line, the template's comments and order,
// and where a security's company text is looked for.
#include "datamanager/F10FinanceTemplate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BaseObject/tests/MarketTestSupport.h"
#include "platform/base/CodePage.h"
#include "platform/base/PathMap.h"

namespace {

TEST(F10FinanceTemplate, ALineWritesTheNumbersAfterItsKeysUntilAKeyIsMissing)
{
    struct Case {
        const char* text;
        const char* templateLine;
        float item1, item2, item3;
        int matched;
    };
    const Case cases[] = {
        {"股本 1,234.5 萬", "股本*1*", 1234.5f, 7, 7, 1},
        {"盈餘 -12.3 元", "盈餘*2*", 5, -12.3f, 7, 1},
        {"股本 0 萬", "股本*1*", 5, 7, 7, 1},                          // 0 leaves the item
        {"股本 10 盈餘 20", "股本*1*無此*2*盈餘*3*", 10, 7, 7, 1},      // the missing second key stops
        {"股本 10 盈餘 20", "股本*1*盈餘*3* 每股盈餘", 10, 7, 20, 1},   // text after the last * is a name
        {"別的東西 99", "股本*1*", 5, 7, 7, 0},
    };
    for (const Case& c : cases) {
        tagFINANCE_DATA record{};
        record.fValue[0] = 5;
        record.fValue[1] = 7;
        record.fValue[2] = 7;
        EXPECT_EQ(MatchF10TemplateLine(c.text, c.templateLine, record), c.matched) << c.text;
        EXPECT_FLOAT_EQ(record.fValue[0], c.item1) << c.text;
        EXPECT_FLOAT_EQ(record.fValue[1], c.item2) << c.text;
        EXPECT_FLOAT_EQ(record.fValue[2], c.item3) << c.text;
    }
}

class F10TemplateFileTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& text)
    {
        const std::string path = m_install.Path() + "/" + name;
        std::ofstream(path, std::ios::binary) << Utf8ToCp950(text);  // as the feed writes them
        return path;
    }
    CTempInstall m_install;
};

TEST_F(F10TemplateFileTest, CommentsAndLinesWithoutStarsAreSkippedAndTheTextIsReadInOrder)
{
    CF10FinanceTemplate fit;
    ASSERT_TRUE(fit.Load(Write("F10FIT.TXT", "{ 說明\r\n股本*9*\r\n}\r\n沒有星號的行\r\n股本*1*\r\n盈餘*33*\r\n淨值*34*\r\n"
                                           "太多*1*a*2*b*3*c*4*d*5*e*6*\r\n超出*57*\r\n")));
    ASSERT_EQ(fit.GetLines().size(), 5u);
    EXPECT_EQ(fit.GetSkippedPairs(), 2);
    // "盈餘" never comes after "股本": the text is read to its end and "淨值" finds nothing.
    tagFINANCE_DATA record{};
    fit.Apply({"淨值 3", "股本 100", "其他 1", "淨值 8"}, record);
    EXPECT_FLOAT_EQ(record.fValue[0], 100);
    EXPECT_FLOAT_EQ(record.fValue[32], 0);
    EXPECT_FLOAT_EQ(record.fValue[33], 0);
    // One company-text line serves one extraction line only.
    tagFINANCE_DATA second{};
    fit.Apply({"股本 100 盈餘 2", "盈餘 3", "淨值 4"}, second);
    EXPECT_FLOAT_EQ(second.fValue[32], 3);
    EXPECT_FLOAT_EQ(second.fValue[33], 4);
    EXPECT_FALSE(fit.Load(m_install.Path() + "/none.txt"));
}

TEST_F(F10TemplateFileTest, TheCompanyTextIsFoundOnlyInsideTheInstallationUnderAPlainCode)
{
    CTestStore store(m_install);
    CStkMarket& tw = store.Market("TW");
    StkHandle plain = store->AddStk(&tw, "2330", "台積電", {});
    StkHandle prefixed = store->AddStk(&tw, "2317", "鴻海", {});
    StkHandle escaping = store->AddStk(&tw, "../x", "逃出", {});
    std::filesystem::create_directories(m_install.Path() + "/F10");
    Write("F10/2330.txt", "股本 1");
    Write("F10/TW2317.txt", "股本 2");
    Write("x.txt", "股本 3");
    tw.m_texts[1] = m_install.Path() + "/F10";
    EXPECT_EQ(FindF10TextFile(tw, *plain, m_install.Path()), m_install.Path() + "/F10/2330.txt");
    EXPECT_EQ(FindF10TextFile(tw, *prefixed, m_install.Path()), m_install.Path() + "/F10/TW2317.txt");
    if (escaping) EXPECT_EQ(FindF10TextFile(tw, *escaping, m_install.Path()), "");
    tw.m_texts[1] = m_install.Path() + "/../outside";
    EXPECT_EQ(FindF10TextFile(tw, *plain, m_install.Path()), "");
    // Without a folder of its own the market's data folder holds them.
    tw.m_texts[1].clear();
    EXPECT_EQ(FindF10TextFile(tw, *plain, m_install.Path()), "");
    std::filesystem::create_directories(m_install.DataFolder() + "TW/F10");
    Write("DATA/TW/F10/2330.txt", "股本 4");
    EXPECT_EQ(FindF10TextFile(tw, *plain, m_install.Path()), MapPath(m_install.DataFolder() + "TW/F10/2330.txt"));
}

}  // namespace
