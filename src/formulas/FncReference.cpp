#include "formulas/FncReference.h"

#include <array>
#include <cstdio>
#include <span>

#include "Wfl/InnerFncTable.h"
#include "platform/res/ResString.h"

namespace {

enum : int {
    kDynaInfo = 252,
    kFinance = 253,
    kLonData = 52738,
    kGalData = 52739,
    kFgnData = 52740,
    kTopData = 52742,
    kSeqData = 52786,
    kEvtHandle = 52789,
    kTwEcon = 52816,
    kUsEcon = 52817,
    kSysParam = 53104,
    kKeyword = 65535,
};
constexpr int kHiddenCategoryA = 23;  // "程式交易" and "專業財務" are not offered
constexpr int kHiddenCategoryB = 24;
constexpr unsigned kFinanceNames = 62200;
constexpr unsigned kQuoteNames = 62000;

constexpr std::array<const char*, 14> kLonMeanings{
    "今日融資買進", "今日融資賣出", "今日現金償還", "今日融資餘額", "信用交易限額", "今日融券賣出", "今日融券買進",
    "今日限券償還", "今日融券餘額", "資券相抵", "全市場融資買進總額", "全市場融資賣出總額", "全市場現金償還總額",
    "全市場融資餘額總額"};
constexpr std::array<const char*, 12> kGalMeanings{
    "外資買進量", "外資賣出量", "外資買賣超", "投信買進量", "投信賣出量", "投信買賣超", "自營商買進量",
    "自營商賣出量", "自營商買賣超", "三大法人買賣超總計", "三大法人買進量總計", "三大法人賣出量總計"};
constexpr std::array<const char*, 7> kFgnMeanings{"發行股數", "外資機構尚可投資量", "外資機構持有量", "全體外資持有量",
                                                  "外資機構尚可投資比率", "全體外資持有比率", "法令投資上限比率"};
constexpr std::array<const char*, 8> kTopMeanings{"主力買進張數", "主力賣出張數", "實戶買進張數", "實戶賣出張數",
                                                  "散戶買進張數", "散戶賣出張數", "券商買進家數", "券商賣出家數"};

// DYNAINFO fields whose meaning is not the quote field's name.
const char* DynaInfoMeaning(int field)
{
    switch (field) {
    case 22: return "內盤或賣成筆\r\n\r\n股票為內盤；期貨為賣方成交筆數";
    case 23: return "外盤或買成筆\r\n\r\n股票為外盤；期貨為買方成交筆數";
    case 51: return "分筆總數\r\n\r\n說明:分筆成交週期總數";
    case 52: return "分筆均量\r\n\r\n說明:分筆成交週期每筆均量";
    case 58: return "當前即時行情所屬日K線的日期";
    default: return nullptr;
    }
}

std::string Printf(const char* format, const std::string& a, int n)
{
    char text[256] = {};
    std::snprintf(text, sizeof text, format, a.c_str(), n);
    return text;
}

std::string NumberName(const char* format, int n)
{
    char text[64] = {};
    std::snprintf(text, sizeof text, format, n);
    return text;
}

tagFNC_ENTRY Expanded(const tagINNER_FNC& row, std::string name, std::string meaning, int argument)
{
    tagFNC_ENTRY entry;
    entry.pRow = &row;
    entry.strName = std::move(name);
    entry.strMeaning = std::string(row.pszTitle) + ":" + meaning;
    entry.strNote = std::move(meaning);
    entry.nArgument = argument;
    return entry;
}

void AddListed(std::vector<tagFNC_ENTRY>& out, const tagINNER_FNC& row, std::span<const char* const> meanings)
{
    for (size_t i = 0; i < meanings.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        out.push_back(Expanded(row, Printf("%s(%d)", row.pszName, n), meanings[i], n));
    }
}

// Whether the row is one of those listed with one entry per constant argument; adds them.
bool AddExpanded(std::vector<tagFNC_ENTRY>& out, const tagINNER_FNC& row)
{
    switch (row.nId) {
    case kDynaInfo:
        for (int n = 3; n <= 58; ++n) {
            const char* fixed = DynaInfoMeaning(n);
            out.push_back(Expanded(row, NumberName("DYNAINFO(%2d)", n), fixed ? fixed : LoadResString(kQuoteNames + n), n));
        }
        return true;
    case kFinance:
        for (int n = 0; n <= 54; ++n)
            if (n != 2 && n != 3 && n != 30)
                out.push_back(Expanded(row, NumberName("FINANCE(%2d)", n), LoadResString(kFinanceNames + n), n));
        return true;
    case kSysParam: AddListed(out, row, std::span(g_SysParamNames, kSysParamCount)); return true;
    case kLonData: AddListed(out, row, kLonMeanings); return true;
    case kGalData: AddListed(out, row, kGalMeanings); return true;
    case kFgnData: AddListed(out, row, kFgnMeanings); return true;
    case kTopData: AddListed(out, row, kTopMeanings); return true;
    default: return false;
    }
}

bool IsExpandedId(int id)
{
    return id == kDynaInfo || id == kFinance || id == kSysParam || (id >= kLonData && id <= kTopData);
}

std::string ArgumentCount(const tagINNER_FNC& row)
{
    const int n = row.nArgCount;
    if (row.nId == kSeqData || row.nId == kTwEcon || row.nId == kUsEcon)
        return std::to_string(n - 1) + " 或 " + std::to_string(n);
    if (row.nId == kEvtHandle)
        return std::to_string(n - 2) + " 或 " + std::to_string(n);
    return std::to_string(n);
}

std::string ExpandedNote(const tagFNC_ENTRY& entry)
{
    switch (entry.pRow->nId) {
    case kSysParam: return "\r\n注意：該函數僅K線圖形分析時有效。跟十字光標有關的要開啟十字光標,否則返回值不確定";
    case kDynaInfo:
        return std::string("\r\n注意：該函數返回常數") + (entry.nArgument == 55 ? ", 若都無成交傳回-1" : "");
    case kFinance: return "\r\n注意：該函數返回常數";
    default: return "\r\n注意：該函數僅在日線分析週期有效";
    }
}

}  // namespace

std::vector<tagFNC_ENTRY> GetFncEntries(int category)
{
    std::vector<tagFNC_ENTRY> entries;
    for (const tagINNER_FNC* row = g_InnerFncTable; row->pszName != nullptr; ++row) {
        const bool offered = category == 0 ? row->nCategory != kHiddenCategoryA && row->nCategory != kHiddenCategoryB
                                           : row->nCategory == category;
        if (!offered || AddExpanded(entries, *row))
            continue;
        tagFNC_ENTRY entry;
        entry.pRow = row;
        entry.strName = row->pszName;
        entry.strMeaning = row->pszTitle != nullptr ? row->pszTitle : "";
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string GetFncCategoryName(int category)
{
    return category >= 0 && category < kFncCategoryCount ? g_FncCategoryNames[category] : "";
}

std::string DescribeFncEntry(const tagFNC_ENTRY& entry)
{
    const tagINNER_FNC& row = *entry.pRow;
    if (IsExpandedId(row.nId))
        return entry.strName + "\r\n" + entry.strNote + ExpandedNote(entry);
    const std::string title = row.pszTitle != nullptr ? row.pszTitle : "";
    std::string text;
    if (row.nId != kKeyword)
        text = row.pszAlias != nullptr ? std::string("別名: ") + row.pszAlias + ", " + title + "\r\n"
                                       : "別名: " + title + "\r\n";
    text += "所屬類別: " + GetFncCategoryName(row.nCategory) + "  參數數量: " + ArgumentCount(row) + "\r\n\r\n";
    return text + (row.pszHelp != nullptr ? row.pszHelp : "");
}

std::string GetFncInsertText(const tagFNC_ENTRY& entry, bool chineseNames)
{
    const tagINNER_FNC& row = *entry.pRow;
    const std::string title = row.pszTitle != nullptr ? row.pszTitle : row.pszName;
    if (IsExpandedId(row.nId)) {
        std::string text = entry.strName;
        const std::string name = row.pszName;
        for (size_t at = 0; chineseNames && (at = text.find(name, at)) != std::string::npos; at += title.size())
            text.replace(at, name.size(), title);
        return text;
    }
    std::string text = chineseNames ? title : std::string(row.pszName);
    if (row.nArgCount > 0)
        text += "(" + std::string(static_cast<size_t>(row.nArgCount - 1), ',') + ")";
    return text;
}
