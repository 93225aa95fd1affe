/*
 * Looks up industry names by binary search in a constant table sorted by code, and builds the
 * company text's line from the result.
 */
#include "foundation/IndustryTable.h"

#include <algorithm>

// Keep the entries sorted by code as text and kIndustryCount equal to their number: the search
// relies on both, and an entry out of order may not be found.
const tagINDUSTRY_ENTRY kIndustryTable[kIndustryCount] = {
    {"01", "水泥工業"},       {"02", "食品工業"},         {"03", "塑膠工業"},
    {"04", "紡織纖維"},       {"05", "電機機械"},         {"06", "電器電纜"},
    {"08", "玻璃陶瓷"},       {"09", "造紙工業"},         {"10", "鋼鐵工業"},
    {"11", "橡膠工業"},       {"12", "汽車工業"},         {"14", "建材營造"},
    {"15", "航運業"},         {"16", "觀光事業"},         {"17", "金融保險"},
    {"18", "貿易百貨"},       {"19", "綜合"},             {"20", "其他"},
    {"21", "化學工業"},       {"22", "生技醫療業"},       {"23", "油電燃氣業"},
    {"24", "半導體業"},       {"25", "電腦及週邊設備業"}, {"26", "光電業"},
    {"27", "通信網路業"},     {"28", "電子零組件業"},     {"29", "電子通路業"},
    {"30", "資訊服務業"},     {"31", "其他電子業"},       {"32", "文化創意業"},
    {"33", "農業科技業"},     {"34", "電子商務"},         {"50", "受益憑證(含指數基金)"},
    {"51", "指數股票型基金"}, {"52", "認購(售)權證"},     {"53", "存託憑證"},
    {"54", "外國股票"},       {"55", "轉換公司債"},       {"56", "附認股權公司債"},
    {"57", "附認股權公司債(履約後)"},                     {"58", "交換公司債"},
    {"59", "債券換股權利證書"},                           {"61", "認股權憑證"},
    {"62", "附認股權特別股"}, {"63", "附認股權股款繳納憑證"},
    {"64", "換股、新股權利證書"},                         {"80", "管理股票"},
    {"81", "不動產資產信託受益證券"},                     {"82", "金融資產證券化受益證券"},
    {"83", "不動產投資信託受益證券"},
};

const char* FindIndustryName(std::string_view code)
{
    // The table is in code order.
    const auto* end = kIndustryTable + kIndustryCount;
    // This finds the first entry not below the code, which need not be equal: "07" stops at "08",
    // and a code above "83" reaches the end. Hence both checks below, the end first because it
    // must not be dereferenced.
    const auto* it = std::lower_bound(kIndustryTable, end, code,
                                      [](const tagINDUSTRY_ENTRY& entry, std::string_view wanted) {
                                          return std::string_view(entry.pszCode) < wanted;
                                      });
    return it != end && code == it->pszCode ? it->pszName : nullptr;
}

std::string FormatIndustryLine(std::string_view code)
{
    // The name must be checked before it is joined to the text, since an unknown code yields null.
    const char* name = FindIndustryName(code);
    return name != nullptr ? std::string("產業類別：") + name + "\r\n\r\n" : std::string();
}
