#include "news/StkTxtLabels.h"

#include "app/AppPaths.h"
#include "foundation/ProgramObject.h"
#include "foundation/WholeFile.h"
#include "platform/base/CodePage.h"
#include "platform/base/File.h"

namespace {

constexpr const char* kMarkerSeparator = "|*|";
constexpr const char* kBlanks = " \t";

constexpr const char* kDefaultLines[] = {
    ";註釋：",
    ";在安裝目錄的system子目錄下創建本F10Title.ini檔案",
    ";[]中為各類F10資料前200個字符中可識別出的關鍵詞，一般可以設為各資料商名稱；",
    ";各類格式下的\"=\"左側為顯示的標籤，右側分為2部分，用\"|*|\"隔開，分別表示標籤對應內容的頭尾識別字符串，"
    "尾識別字符串可省略",
    "",
    "[北京海融資訊]",
    "重要數據=一、重要數據一覽|*|二、公司重要事項",
    "重要事項=二、公司重要事項|*|三、十大股東",
    "十大股東=三、十大股東|*|四、公司經營情況",
    "經營情況=四、公司經營情況|*|五、公司財務分析",
    "財務分析=五、公司財務分析|*|六、公司有關情況和聯繫方法",
    "公司情況=六、公司有關情況和聯繫方法|*|七、股本結構",
    "股本結構=七、股本結構|*|八、財務狀況",
    "財務狀況=八、財務狀況|*|九、歷次分紅送配",
    "分紅送配=九、歷次分紅送配|*|十、重大事件",
    "重大事件=十、重大事件",
};

std::string TrimmedRight(const std::string& text)
{
    const size_t last = text.find_last_not_of(kBlanks);
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string TrimmedLeft(const std::string& text)
{
    const size_t first = text.find_first_not_of(kBlanks);
    return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

std::string CStkTxtLabels::TemplatePath()
{
    const CAppPaths* paths = CProgramObject<CAppPaths>::Get();
    return paths && !paths->SystemDir.empty() ? paths->SystemDir + kFileName : std::string();
}

std::string CStkTxtLabels::DefaultTemplateBytes()
{
    std::string text;
    for (const char* line : kDefaultLines)
        text += (text.empty() ? "" : "\r\n") + std::string(line);
    return Utf8ToCp950(text);
}

std::string CStkTxtLabels::LabelSourceText(const std::string& profile)
{
    return CutToCp950Length(profile, kLabelSourceBytes);
}

BOOL CStkTxtLabels::LoadTitleTemplate()
{
    m_template.Reset();
    const std::string path = TemplatePath();
    // A template that cannot be written is simply not there: the read below fails.
    if (!path.empty() && !CFile::Exists(path))
        WriteWholeFile(path, DefaultTemplateBytes());
    m_template.SetPath(path);
    m_bTemplateRead = !path.empty() && m_template.ReadFile();
    return m_bTemplateRead;
}

void CStkTxtLabels::ParseTitles(const std::string& labelSource)
{
    m_labels.clear();
    m_heads.clear();
    m_tails.clear();
    if (!m_bTemplateRead)
        return;
    for (int section = 0; section < m_template.GetNumKeys(); ++section)
        if (labelSource.find(m_template.GetKeyName(section)) != std::string::npos)
            AddSection(section);
}

void CStkTxtLabels::AddSection(int section)
{
    const std::string name = m_template.GetKeyName(section);
    for (int i = 0; i < m_template.GetNumValues(name); ++i) {
        const std::string label = m_template.GetValueName(section, i);
        const std::string value = m_template.GetValue(name, label);
        const size_t separator = value.find(kMarkerSeparator);
        m_labels.push_back(label);
        m_heads.push_back(TrimmedRight(value.substr(0, separator)));
        if (separator == std::string::npos) {
            m_tails.emplace_back();
            continue;
        }
        const size_t tail = separator + std::char_traits<char>::length(kMarkerSeparator);
        m_tails.push_back(TrimmedLeft(value.substr(tail, value.find(kMarkerSeparator, tail) - tail)));
    }
}
