/*
 * Turns one fired alert into display text and into its archive form. The condition is held weakly,
 * so its name is asked for through GetConditionName, which both GetText and the storing branch of
 * Serialize use. Loading fills the record's own name and leaves the weak link and the signal bits
 * as they are.
 */
#include "alerts/AlertRecord.h"

#include <ctime>

#include "BaseObject/Stk.h"
#include "alerts/AlertCondition.h"
#include "alerts/AlertSignals.h"
#include "alerts/AlertStkKey.h"
#include "foundation/StdStringHelpers.h"
#include "platform/base/Archive.h"
#include "platform/base/Clock.h"

IMPLEMENT_SERIAL(CAlertRecord, CBaseObject, 1)

std::string CAlertRecord::GetOrderTypeText() const
{
    std::string text = "( ";
    if (m_nSignals & ALERT_SIGNAL_EXITLONG) text += "賣平 ";
    if (m_nSignals & ALERT_SIGNAL_EXITSHORT) text += "買平 ";
    if (m_nSignals & ALERT_SIGNAL_ENTERLONG) text += "買開 ";
    if (m_nSignals & ALERT_SIGNAL_ENTERSHORT) text += "賣開 ";
    return text + ")";
}

std::string CAlertRecord::GetConditionName() const
{
    // The lock keeps the condition alive while its name is copied; once it is gone, the name held
    // in the record answers.
    const std::shared_ptr<CAlertCondition> condition = m_wpCondition.lock();
    return condition ? condition->m_strName : m_strConditionName;
}

std::string CAlertRecord::GetText() const
{
    std::string text;
    if (m_spStk) {
        text = FormatStdString("%s\t%s\t%s\t", m_spStk->GetCode().c_str(), m_spStk->GetName().c_str(),
                               GetConditionName().c_str());
    } else {
        text = FormatStdString("\t\t%s\t", GetConditionName().c_str());
    }
    std::tm local{};
    LocalTime32(static_cast<time32_t>(m_tTime), &local);
    char when[32] = {};
    std::strftime(when, sizeof(when), "%m/%d %H:%M:%S\t", &local);
    text += when;
    const tagSTK_REPORT quote = m_spStk ? m_spStk->CopyReport() : tagSTK_REPORT{};
    // A security without a last price counts at its previous close. An alert price of 50 and a
    // last price of 51 give a difference of 1 and +2.00%.
    const float current = quote.fLast > 0 ? quote.fLast : quote.fPrevClose;
    const float difference = current - m_fPrice;
    const float percent = m_fPrice != 0 ? difference * 100 / m_fPrice : 0;
    return text + FormatStdString("%.2f\t%.2f\t%.3f(%+.2f%%)\r\n", m_fPrice, current, difference, percent);
}

void CAlertRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVersion;
        WriteAlertStkKey(ar, m_spStk);
        ar << GetConditionName() << m_tTime << m_fPrice << m_nSpare << m_fSpare << m_nResultBits;
        for (float result : m_fResults)
            ar << result;
        ar << m_fResultExtra;
        return;
    }
    UINT version = 0;
    ar >> version;
    // Records before 0x102 hold the shorter key; reading the wrong length would shift the fields
    // that follow.
    m_spStk = ReadAlertStkKey(ar, version >= 0x102 ? kStkKeyBytes : kStkShortKeyBytes);
    ar >> m_strConditionName >> m_tTime >> m_fPrice >> m_nSpare >> m_fSpare >> m_nResultBits;
    for (float& result : m_fResults)
        ar >> result;
    ar >> m_fResultExtra;
}
