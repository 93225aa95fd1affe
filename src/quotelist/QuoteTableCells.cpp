#include "quotelist/QuoteTableCells.h"

#include <cfloat>
#include <ctime>

#include "BaseObject/Stk.h"
#include "chart/ChartColors.h"
#include "formulas/StkIndiReport.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "platform/base/CodePage.h"
#include "quotelist/LXHDREX.h"
#include "quotelist/QuoteColumnIds.h"
#include "quotelist/SpListRowSource.h"
#include "settings/ColorEntries.h"
#include "settings/OptionSlots.h"

namespace {

constexpr size_t kCellTextBytes = 79;
constexpr time32_t kFirstFinanceTime = 86400;  // a day after the epoch: earlier means no date
constexpr int kTrialTimeField = 56;
constexpr int kDefaultCustomDecimals = 2;

bool IsBookLevel(int id)
{
    return IsInRange(id, 25, 36) || IsInRange(id, 43, 50);
}

// The driver sends these for a best price "at market".
bool IsMarketPrice(int id, float value)
{
    return (id == 34 && value > -1000001.0f && value < -999990.0f) || (id == 28 && value > 999990.0f && value < 1000001.0f);
}

const char* TickMark(int move)
{
    switch (move) {
    case 1: return "↑";
    case -1: return "↓";
    case 2: return "║";
    default: return "  ";
    }
}

const CStkIndiDefine* ReportColumn(int k)
{
    const CStkIndiReport* report = CProgramObject<CStkIndiReport>::Get();
    return report != nullptr ? report->GetColumn(k) : nullptr;
}

time32_t FinanceTime(const CStk& stk)
{
    return stk.CopyFinance().time;
}

}  // namespace

const CStk* CQuoteTableCells::RowStk(int row) const
{
    const StkArray& stks = m_rows.GetRowStks();
    if (row < 0 || row >= static_cast<int>(stks.size())) return nullptr;
    return stks[static_cast<size_t>(row)].get();
}

const tagSTK_REPORT& CQuoteTableCells::RowRecord(const CStk& stk) const
{
    return m_rows.IsHistoryPeriod() ? stk.GetReport2() : stk.GetReport();
}

void CQuoteTableCells::FormatCell(int row, int id, std::string& text) const
{
    text.clear();
    const CStk* stk = RowStk(row);
    if (stk == nullptr) return;
    if (IsInRange(id, kColFirstQuote, kColLastQuote))
        FormatQuoteCell(*stk, id, text);
    else if (IsInRange(id, kColFirstFinance, kColLastFinance))
        text = FinanceTime(*stk) > 0 ? stk->FormatFinanceValue(id - kColFinanceDate) : std::string();
    else
        FormatOtherCell(*stk, row, id, text);
    if (text.size() > kCellTextBytes) text = CutToCp950Length(text, kCellTextBytes);
}

void CQuoteTableCells::FormatQuoteCell(const CStk& stk, int id, std::string& text) const
{
    const tagSTK_REPORT& record = RowRecord(stk);
    if (IsBookLevel(id) && IsTrialMatching(record)) return;  // the book is blank while trial matching runs
    if (IsMarketPrice(id, GetReportFloat(record, id))) {
        text = "市價";
        return;
    }
    text = stk.FormatFieldTo(id, &record);
    if (id == 7 && !m_rows.IsHistoryPeriod() && IsOptionOn(EOption::ExtendedQuoteMarks))
        text += TickMark(stk.GetLastMove());
}

void CQuoteTableCells::FormatOtherCell(const CStk& stk, int row, int id, std::string& text) const
{
    if (id == kColFinanceDate) {
        if (FinanceTime(stk) > kFirstFinanceTime) text = stk.FormatFinanceValue(0);
    } else if (IsInRange(id, kColFirstSortValue, kColLastSortValue)) {
        const float value = stk.GetSortValue(id - kColFirstSortValue);
        if (value != FLT_MIN) text = FormatStdString("%.2f", value);
    } else if (IsInRange(id, kColFirstCustom, kColLastCustom)) {
        const int k = id - kColFirstCustom;
        const CStkIndiDefine* column = ReportColumn(k);
        const int decimals = column != nullptr ? column->m_nDecimals : kDefaultCustomDecimals;
        const auto& values = stk.GetCustomValues();
        if (values && (*values)[static_cast<size_t>(k)] != FLT_MIN)
            text = FormatStdString("%.*f", decimals, (*values)[static_cast<size_t>(k)]);
    } else if (id == kColTickTotal) {
        text = FormatStdString("%.0f", stk.GetReport().fInnerVolume + stk.GetReport().fOuterVolume);
    } else if (id == kColMark) {
        text = FormatStdString("%4d", row + 1);
    } else if (id == kColCode) {
        text = stk.GetCode();
    } else if (id == kColName) {
        text = stk.GetName();
    }
}

int CQuoteTableCells::GetCellFormat(LXHDREX& request) const
{
    const CStk* stk = RowStk(request.nRow);
    if (stk == nullptr) return 0;
    if (request.nKind != kCellFormatRequest) return request.nKind == 2 ? 1 : 0;
    COLORREF color = 0;
    if (GetColumnColor(*stk, request.nColumnId, color)) {
        request.uFlags |= kCellTextColor;
        request.crText = color;
    }
    return 1;
}

bool CQuoteTableCells::GetColumnColor(const CStk& stk, int id, COLORREF& color) const
{
    if (id == kColCode || id == kColName) {
        color = ChartColor(id == kColCode ? CLR_STK_CODE : CLR_STK_NAME);
        return true;
    }
    if (IsInRange(id, kColFinanceDate, kColLastFinance)) {
        std::tm tm{};
        const time32_t t = FinanceTime(stk);
        if (t <= kFirstFinanceTime || !LocalTime32(t, &tm) || tm.tm_mon == 11) return false;
        color = ChartColor(tm.tm_mon == 5 ? CLR_LIST_RISE : CLR_LIST_FLAT);  // June: the half-year report
        return true;
    }
    if (IsInRange(id, kColFirstQuote, kColLastQuote)) {
        color = stk.GetFieldColor(id, &RowRecord(stk));
        return color != ChartColor(CLR_DATA_TEXT);
    }
    if (IsInRange(id, kColFirstCustom, kColLastCustom)) {
        const int k = id - kColFirstCustom;
        const CStkIndiDefine* column = ReportColumn(k);
        const auto& values = stk.GetCustomValues();
        if (column == nullptr || column->m_bSignColor == 0 || !values || (*values)[static_cast<size_t>(k)] == 0)
            return false;
        color = ChartColor((*values)[static_cast<size_t>(k)] > 0 ? CLR_LIST_RISE : CLR_LIST_FALL);
        return true;
    }
    return false;
}
