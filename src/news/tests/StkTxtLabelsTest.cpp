// The label template: the default file, the sections found in a profile's first 200 bytes and
// the markers of their labels.
#include "news/StkTxtLabels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BaseObject/tests/MarketTestSupport.h"
#include "app/AppPaths.h"
#include "foundation/ProgramObject.h"
#include "foundation/WholeFile.h"
#include "platform/base/CodePage.h"

namespace {

const char* const kDefaultTemplate =
    ";註釋：\r\n"
    ";在安裝目錄的system子目錄下創建本F10Title.ini檔案\r\n"
    ";[]中為各類F10資料前200個字符中可識別出的關鍵詞，一般可以設為各資料商名稱；\r\n"
    ";各類格式下的\"=\"左側為顯示的標籤，右側分為2部分，用\"|*|\"隔開，分別表示標籤對應內容的頭尾識別字符串，"
    "尾識別字符串可省略\r\n"
    "\r\n"
    "[北京海融資訊]\r\n"
    "重要數據=一、重要數據一覽|*|二、公司重要事項\r\n"
    "重要事項=二、公司重要事項|*|三、十大股東\r\n"
    "十大股東=三、十大股東|*|四、公司經營情況\r\n"
    "經營情況=四、公司經營情況|*|五、公司財務分析\r\n"
    "財務分析=五、公司財務分析|*|六、公司有關情況和聯繫方法\r\n"
    "公司情況=六、公司有關情況和聯繫方法|*|七、股本結構\r\n"
    "股本結構=七、股本結構|*|八、財務狀況\r\n"
    "財務狀況=八、財務狀況|*|九、歷次分紅送配\r\n"
    "分紅送配=九、歷次分紅送配|*|十、重大事件\r\n"
    "重大事件=十、重大事件";

class StkTxtLabelsTest : public ::testing::Test {
protected:
    StkTxtLabelsTest() { m_paths->SystemDir = m_install.Path() + "\\System\\"; }

    std::string TemplatePath() const { return m_install.Path() + "/System/F10Title.ini"; }
    void WriteTemplate(const std::string& utf8) const { ASSERT_TRUE(WriteWholeFile(TemplatePath(), Utf8ToCp950(utf8))); }
    // The labels with their markers, "label=head|tail".
    std::vector<std::string> Labels() const
    {
        std::vector<std::string> labels;
        for (size_t i = 0; i < m_labels.GetLabels().size(); ++i)
            labels.push_back(m_labels.GetLabels()[i] + "=" + m_labels.GetHeadMarkers()[i] + "|" +
                             m_labels.GetTailMarkers()[i]);
        return labels;
    }

    CTempInstall m_install;
    CInstalledObject<CAppPaths> m_paths;
    CStkTxtLabels m_labels;
};

TEST_F(StkTxtLabelsTest, AMissingTemplateIsWrittenWithTheDefaultContent)
{
    EXPECT_TRUE(m_labels.LoadTitleTemplate());
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(TemplatePath(), bytes));
    ASSERT_EQ(bytes.size(), 702u);
    EXPECT_EQ(bytes, Utf8ToCp950(kDefaultTemplate));
    EXPECT_EQ(bytes.substr(0, 9), "\x3b\xb5\xf9\xc4\xc0\xa1\x47\r\n");     // ";註釋：" CR LF
    EXPECT_EQ(bytes.substr(694), "\xad\xab\xa4\x6a\xa8\xc6\xa5\xf3");  // "重大事件", no line break
    EXPECT_FALSE(std::filesystem::exists(TemplatePath() + ".tmp"));
}

TEST_F(StkTxtLabelsTest, TheDefaultSectionGivesItsTenLabelsForAProfileNamingIt)
{
    ASSERT_TRUE(m_labels.LoadTitleTemplate());
    m_labels.ParseTitles(CStkTxtLabels::LabelSourceText("【北京海融資訊】台積電(2330)\r\n一、重要數據一覽\r\n"));
    EXPECT_EQ(Labels(), (std::vector<std::string>{
                            "重要數據=一、重要數據一覽|二、公司重要事項", "重要事項=二、公司重要事項|三、十大股東",
                            "十大股東=三、十大股東|四、公司經營情況", "經營情況=四、公司經營情況|五、公司財務分析",
                            "財務分析=五、公司財務分析|六、公司有關情況和聯繫方法",
                            "公司情況=六、公司有關情況和聯繫方法|七、股本結構", "股本結構=七、股本結構|八、財務狀況",
                            "財務狀況=八、財務狀況|九、歷次分紅送配", "分紅送配=九、歷次分紅送配|十、重大事件",
                            "重大事件=十、重大事件|"}));

    // The next profile starts afresh.
    m_labels.ParseTitles(CStkTxtLabels::LabelSourceText("上市公司：台積電(2330)\r\n"));
    EXPECT_TRUE(m_labels.GetLabels().empty());
}

TEST_F(StkTxtLabelsTest, OnlyTheFirstTwoHundredBytesOfTheProfileNameASection)
{
    ASSERT_TRUE(m_labels.LoadTitleTemplate());
    const std::string keyword = "北京海融資訊";  // 12 bytes in code page 950
    const std::string fits = std::string(188, 'x') + keyword;
    m_labels.ParseTitles(CStkTxtLabels::LabelSourceText(fits + "tail"));
    EXPECT_EQ(m_labels.GetLabels().size(), 10u);
    m_labels.ParseTitles(CStkTxtLabels::LabelSourceText("x" + fits));
    EXPECT_TRUE(m_labels.GetLabels().empty());
    // A cut inside a two-byte character keeps whole characters.
    EXPECT_EQ(CStkTxtLabels::LabelSourceText(std::string(199, 'x') + "北"), std::string(199, 'x'));
}

TEST_F(StkTxtLabelsTest, MarkersAreSplitAtTheSeparatorAndTrimmedOnTheirInnerSides)
{
    WriteTemplate("[甲]\r\n"
                  "a= 頭 A  |*|  尾 A \r\n"
                  "b=頭 B\r\n"
                  "c=|*|尾 C|*|rest\r\n"
                  "[乙]\r\nz=頭 Z|*|尾 Z\r\n"
                  "[丙]\r\nq=頭 Q\r\n");
    ASSERT_TRUE(m_labels.LoadTitleTemplate());
    m_labels.ParseTitles("丙 and 甲");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"a=頭 A|尾 A", "b=頭 B|", "c=|尾 C", "q=頭 Q|"}));
}

TEST_F(StkTxtLabelsTest, AnEditedTemplateCountsOnlyOnceReloaded)
{
    ASSERT_TRUE(m_labels.LoadTitleTemplate());
    WriteTemplate("[甲]\r\na=頭|*|尾\r\n");
    m_labels.ParseTitles("甲");
    EXPECT_TRUE(m_labels.GetLabels().empty());
    ASSERT_TRUE(m_labels.LoadTitleTemplate());
    m_labels.ParseTitles("甲");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"a=頭|尾"}));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(TemplatePath(), bytes));
    EXPECT_EQ(bytes, Utf8ToCp950("[甲]\r\na=頭|*|尾\r\n")) << "an existing template is kept as it is";
}

TEST_F(StkTxtLabelsTest, ATemplateThatCannotBeReadGivesNoLabels)
{
    ASSERT_TRUE(m_labels.LoadTitleTemplate());
    std::filesystem::remove(TemplatePath());
    std::filesystem::create_directory(TemplatePath());
    EXPECT_FALSE(m_labels.LoadTitleTemplate());
    m_labels.ParseTitles("北京海融資訊");
    EXPECT_TRUE(m_labels.GetLabels().empty());

    m_paths->SystemDir.clear();
    EXPECT_FALSE(m_labels.LoadTitleTemplate());
}

}  // namespace
