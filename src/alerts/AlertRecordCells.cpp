/*
 * Builds the text of one cell and the text colour of a fired alert's row from the record and its
 * security's present price. AlertRecordCellText picks the column and leaves time, price and result
 * to small helpers; nothing is kept between calls. A record without a security still shows its
 * condition and time, in black.
 */
#include "alerts/AlertRecordCells.h"

#include <ctime>

#include "BaseObject/Stk.h"
#include "alerts/AlertRecord.h"
#include "foundation/StdStringHelpers.h"
#include "platform/base/Clock.h"

namespace {

std::string TimeText(const CAlertRecord& record, bool analysis)
{
    std::tm local{};
    LocalTime32(static_cast<time32_t>(record.m_tTime), &local);
    char when[32] = {};
    std::strftime(when, sizeof(when), analysis ? "%m/%d" : "%m/%d %H:%M:%S", &local);
    return when;
}

std::string Price(const CStk& stk, float price)
{
    return FormatStdString(stk.GetPriceFormat().c_str(), static_cast<double>(price));
}

std::string CurrentText(const CAlertRecord& record)
{
    // The caller has checked that the record has a security. A fall from 50 to 49 puts "/-2.00%"
    // after the price; an alert price of 0 gives 0 percent instead of a division by zero.
    const float current = record.m_spStk->GetCurPrice();
    const double percent = record.m_fPrice != 0 ? (current - record.m_fPrice) * 100.0 / record.m_fPrice : 0;
    return Price(*record.m_spStk, current) + FormatStdString("/%+.2f%%", percent);
}

std::string ResultText(const CAlertRecord& record, int result)
{
    // A clear bit means that the result does not exist, so the cell stays empty rather than
    // showing 0.00%.
    if (!(record.m_nResultBits & (1 << result))) return {};
    return FormatStdString("%.2f%%", static_cast<double>(record.m_fResults[result]));
}

}  // namespace

std::string AlertRecordCellText(const CAlertRecord& record, int column, bool analysis)
{
    const CStk* stk = record.m_spStk.get();
    switch (column) {
    case 0:
        if (stk == nullptr) return {};
        return analysis ? stk->GetName() : stk->GetCode() + " " + stk->GetName();
    case 1:
        return record.GetConditionName() + (record.m_nSignals != 0 ? record.GetOrderTypeText() : std::string());
    case 2:
        return TimeText(record, analysis) + "  " + (stk != nullptr ? Price(*stk, record.m_fPrice) : std::string());
    case 3:
        return stk != nullptr ? CurrentText(record) : std::string();
    case 4:
    case 5:
    case 6:
        // Columns 4 to 6 map to results 0 to 2: column 5 reads result 1, whose bit has the value
        // 2.
        return analysis ? ResultText(record, column - 4) : std::string();
    default:
        return {};
    }
}

COLORREF AlertRecordTextColour(const CAlertRecord& record)
{
    if (!record.m_spStk) return RGB(0, 0, 0);
    const float current = record.m_spStk->GetCurPrice();
    if (current > record.m_fPrice) return RGB(255, 0, 0);
    if (current < record.m_fPrice) return RGB(0, 128, 0);
    return RGB(0, 0, 0);
}
