/*
 * Defines the columns of the quote list: the records with caption, width and flags, and the
 * default order of ids for each column set. AddQuoteColumns fills a column manager by groups,
 * while GetDefaultColumnOrder just names ids, so the two must agree on the numbering. Captions
 * come from string resources, from a few fixed texts and, for custom columns, from the indicator
 * report.
 */
#include "quotelist/QuoteColumnTable.h"

#include <array>

#include "BaseObject/FinanceData.h"
#include "BaseObject/StkReport.h"
#include "formulas/StkIndiReport.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/SystemHelpers.h"
#include "platform/ui/ListCtrlDefs.h"
#include "quotelist/QuoteColumnIds.h"
#include "quotelist/SpListColumnManager.h"

namespace {

constexpr UINT kTickTotalCaption = 62058;
constexpr UINT kSortValueCaption = 64909;
constexpr UINT kCustomCaption = 64910;
constexpr int kQuoteFlags = kColFlagNumeric | kColFlagSortable;

// Indexed by set number, in the order of the cases in GetDefaultColumnOrder. If kColumnSets grows,
// a name must be added, or the new entry is a null pointer that GetColumnSetName would make a
// string from.
constexpr std::array<const char*, kColumnSets> kSetNames = {
    "基本行情", "股本結構", "資產負債表", "損益表", "現金流量表", "損益預測表", "自設指標",
};

// Quote fields whose column caption is not the field's own name.
const char* QuoteCaptionOverride(int id)
{
    switch (id) {
    case 22: return "內盤(賣成筆)";
    case 23: return "外盤(買成筆)";
    case 51: return "分筆總數";
    case 52: return "分筆均量";
    default: return nullptr;
    }
}

void AddRightColumn(CSpListColumnManager& manager, int id, const std::string& caption, int width, int flags)
{
    manager.AddColumn(id, caption.c_str(), nullptr, LVCFMT_RIGHT, width, flags, -1, nullptr);
}

void AddQuoteFieldColumns(CSpListColumnManager& manager)
{
    for (int id = kColFirstQuote; id <= kColLastQuote; ++id) {
        const char* special = QuoteCaptionOverride(id);
        const std::string caption = special != nullptr ? special : LoadStringEx(kReportNameBase + id);
        // Field 40 can be sorted but does not carry the numeric flag.
        AddRightColumn(manager, id, caption, 64, id == 40 ? kColFlagSortable : kQuoteFlags);
    }
    AddRightColumn(manager, kColTickTotal, LoadStringEx(kTickTotalCaption), 64, kQuoteFlags);
}

void AddFinanceColumns(CSpListColumnManager& manager)
{
    // Resource numbers run parallel to the ids: id 100 takes the base string and id 101 the one
    // after it.
    AddRightColumn(manager, kColFinanceDate, LoadStringEx(kFinanceNameBase), 64, kColFlagSortable);
    for (int id = kColFirstFinance; id <= 139; ++id)
        AddRightColumn(manager, id, LoadStringEx(kFinanceNameBase + id - kColFinanceDate), id >= 135 ? 80 : 64,
                       kQuoteFlags);
}

void AddIndicatorColumns(CSpListColumnManager& manager)
{
    const std::string sortCaption = LoadStringEx(kSortValueCaption);
    // Captions count from 1, so id 200 shows 1 and id 207 shows 8.
    for (int id = kColFirstSortValue; id <= kColLastSortValue; ++id)
        AddRightColumn(manager, id, FormatStdString(sortCaption.c_str(), id - kColFirstSortValue + 1), 64, kQuoteFlags);
    for (int id = kColFirstCustom; id <= kColLastCustom; ++id)
        AddRightColumn(manager, id, GetCustomColumnCaption(id - kColFirstCustom), 64, kQuoteFlags);
}

// Both ends are included; a last below first adds nothing.
void AppendRange(std::vector<int>& order, int first, int last)
{
    for (int id = first; id <= last; ++id) order.push_back(id);
}

}  // namespace

// The report's own title wins. Without a report, a definition or a title the numbered default is
// used, where k = 4 shows 5.
std::string GetCustomColumnCaption(int k)
{
    const CStkIndiReport* report = CProgramObject<CStkIndiReport>::Get();
    const CStkIndiDefine* column = report != nullptr ? report->GetColumn(k) : nullptr;
    if (column != nullptr && !column->m_strTitle.empty()) return column->m_strTitle;
    return FormatStdString(LoadStringEx(kCustomCaption).c_str(), k + 1);
}

void AddQuoteColumns(CSpListColumnManager& manager)
{
    manager.AddColumn(kColMark, "", nullptr, LVCFMT_CENTER, 40, kColFlagMark, -1, nullptr);
    manager.AddColumn(kColCode, "代碼", nullptr, LVCFMT_LEFT, 56, kColFlagSortable, -1, nullptr);
    manager.AddColumn(kColName, "名稱", nullptr, LVCFMT_LEFT, 72, kColFlagSortable, -1, nullptr);
    AddQuoteFieldColumns(manager);
    AddFinanceColumns(manager);
    AddIndicatorColumns(manager);
}

// Each known set starts with the mark, code and name, which stay in place when the list scrolls.
// An unknown set gives an empty order, without even these three.
std::vector<int> GetDefaultColumnOrder(int set)
{
    std::vector<int> order = {kColMark, kColCode, kColName};
    switch (set) {
    case 0: order.insert(order.end(), {3, 4, 5, 6, 28, 34, 7, 12, 9, 8, 25, 31, 14, 10}); break;
    case 1: order.insert(order.end(), {100, 101}); break;
    case 2: order.push_back(100); AppendRange(order, 104, 123); break;
    // Id 130 is left out of this set on purpose of the two ranges, which join 129 to 131.
    case 3: order.push_back(100); AppendRange(order, 124, 129); AppendRange(order, 131, 134); break;
    case 4: order.push_back(100); AppendRange(order, 135, 139); break;
    case 5: order.push_back(100); AppendRange(order, 140, 150); break;
    // Lists all thirty custom ids, whether or not the report defines an indicator for them.
    case 6: AppendRange(order, kColFirstCustom, kColLastCustom); break;
    default: return {};
    }
    return order;
}

// A number outside 0 to 6 gives an empty name instead of reading past the table.
std::string GetColumnSetName(int set)
{
    return set >= 0 && set < kColumnSets ? kSetNames[static_cast<size_t>(set)] : std::string();
}
