/*
 * Carries out the reactions to one fired alert in a fixed order: display, sound, log line, text
 * message, then orders. Everything is driven by the record, whose weak handle leads back to the
 * condition, and goes out through callbacks that may be unset. The log file is the one resource
 * kept between alerts; it is opened on demand and dropped after a failed write. Since the pass
 * waits for these steps, slow work in a callback delays the checking.
 */
#include "alerts/AlertReactions.h"

#include <ctime>
#include <utility>

#include "BaseObject/Stk.h"
#include "alerts/Alert.h"
#include "alerts/AlertCondition.h"
#include "alerts/AlertRecord.h"
#include "foundation/DebugOutput.h"
#include "foundation/StdStringHelpers.h"
#include "platform/base/Clock.h"
#include "platform/base/CodePage.h"
#include "platform/base/File.h"
#include "platform/sys/PlaySound.h"

namespace {

// The order of the orders of one alert: closing before opening, each with its sell and close flags.
struct tagORDER_DIRECTION {
    int nBit;
    int nSell;
    int nClose;
};
// The bits are 1 shifted by a direction number: 1 buys to open (0x2), 2 sells to close (0x4), 3
// sells to open (0x8), 4 buys to close (0x10). Signals of 0x6 thus send the sell-to-close order
// first and the buy-to-open order second.
constexpr tagORDER_DIRECTION kDirections[] = {{0x4, 1, 1}, {0x10, 0, 1}, {0x2, 0, 0}, {0x8, 1, 0}};

// The format must take three strings and a double, in that order: condition name, code, security
// name, price. A record without a security gives empty code and name.
std::string StockText(const CAlertRecord& record, const char* format)
{
    const std::string code = record.m_spStk ? record.m_spStk->GetCode() : std::string();
    const std::string name = record.m_spStk ? record.m_spStk->GetName() : std::string();
    return FormatStdString(format, record.GetConditionName().c_str(), code.c_str(), name.c_str(),
                           static_cast<double>(record.m_fPrice));
}

}  // namespace

CAlertReactions::CAlertReactions(CAlert& alerts, std::string userFolder, tagALERT_REACTION_ENTRIES entries)
    : m_alerts(alerts), m_strFolder(std::move(userFolder)), m_entries(std::move(entries))
{
}

CAlertReactions::~CAlertReactions() = default;

void CAlertReactions::OnAlertFired(CAlertRecord& record)
{
    // The lock keeps the condition alive through all the reactions; if it is already gone, nothing
    // happens at all.
    const std::shared_ptr<CAlertCondition> condition = record.m_wpCondition.lock();
    if (!condition) return;
    // Only the pop-up, the sound and the sound file come from the template. The log flag and the
    // order settings below are read from the condition itself, for trend lines too.
    const CAlertCondition& looks =
        condition->m_nKind == ALERT_TREND_LINE ? m_alerts.GetLineTemplate() : *condition;
    const UINT flags = looks.GetFlags();
    if (m_entries.show) m_entries.show(record, (flags & ALERT_FLAG_POPUP) != 0);
    if (flags & ALERT_FLAG_SOUND) PlayAlertSound(looks.m_strSoundFile);
    if (condition->GetFlags() & ALERT_FLAG_LOG) WriteAlertLog(record);
    SendText(record);
    SendAutoOrders(*condition, record);
}

void CAlertReactions::PlayAlertSound(const std::string& file)
{
    if (!file.empty()) {
        ::PlaySound(nullptr, nullptr, SND_FILENAME | SND_PURGE);
        // Asynchronous play returns at once, so the waiting pass is not held for the length of the
        // sound. An empty name or a file that cannot be played ends in the beep.
        if (::PlaySound(file.c_str(), nullptr, SND_FILENAME | SND_ASYNC)) return;
    }
    if (m_entries.beep) m_entries.beep();
}

std::string CAlertReactions::LogLine(const CAlertRecord& record)
{
    std::tm local{};
    LocalTime32(static_cast<time32_t>(record.m_tTime), &local);
    char when[32] = {};
    // The format ends in a blank, which separates the time from the condition name.
    std::strftime(when, sizeof(when), "%m/%d %H:%M:%S ", &local);
    return when + StockText(record, "%s:%s %s %.4f");
}

// One decimal fewer than the log: a price of 12.34567 reads 12.346 here and 12.3457 in the log
// line.
std::string CAlertReactions::TextMessage(const CAlertRecord& record)
{
    return StockText(record, "%s:%s %s %.3f");
}

void CAlertReactions::WriteAlertLog(const CAlertRecord& record)
{
    // A failed open leaves m_logFile null, so each later logged alert tries again and reports
    // again.
    if (!m_logFile && !OpenLog()) {
        if (m_entries.showError) m_entries.showError(kLogOpenFailed);
        return;
    }
    // The text is UTF-8 in memory and is converted as a whole before writing, so the byte count is
    // that of the converted line.
    const std::string line = Utf8ToCp950(LogLine(record)) + "\r\n";
    try {
        m_logFile->Write(line.data(), static_cast<UINT>(line.size()));
    } catch (const CFileException&) {
        m_logFile.reset();  // opened again for the next alert
        if (m_entries.showError) m_entries.showError(kLogOpenFailed);
    }
}

bool CAlertReactions::OpenLog()
{
    // Appended to: the lines of earlier runs stay until the user removes them.
    auto file = std::make_unique<CFile>();
    // modeCreate alone would empty an existing file; modeNoTruncate keeps its lines. shareDenyNone
    // lets other programs open the log while it is held.
    if (!file->Open(m_strFolder + kLogFileName, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite |
                                                    CFile::shareDenyNone))
        return false;
    // A file opens at its start, so without this step new lines would overwrite the oldest ones.
    file->SeekToEnd();
    m_logFile = std::move(file);
    return true;
}

void CAlertReactions::SendText(const CAlertRecord& record)
{
    if (!record.m_spStk || !m_entries.sendText) return;
    const std::string text = TextMessage(record);
    // A refused message leaves just a debug line; the orders still follow.
    if (!m_entries.sendText(text)) OutputDebugLine("alerts: text message not sent: " + text);
}

void CAlertReactions::SendAutoOrders(const CAlertCondition& condition, CAlertRecord& record)
{
    const CAlertTrade* trade = condition.m_pTrade.get();
    if (trade == nullptr || !trade->m_bEnabled || !record.m_spStk) return;
    // A direction from 1 to 4 overrides the alert's own signals: 3 gives 1 << 3 = 0x8, one
    // sell-to-open order. Any other value uses the signals found by the check, which may ask for
    // several orders or none.
    const int bits = trade->m_nDirection >= 1 && trade->m_nDirection <= 4 ? 1 << trade->m_nDirection : record.m_nSignals;
    tagAUTOTRADE_ORDER order;
    order.stock = record.m_spStk;
    order.stockLabel = record.m_spStk->GetStkLabel();
    order.confirm = trade->m_bConfirm;
    const tagALERT_QUANTITIES& q = trade->m_quantities;
    order.enterType = q.nOpenMode;
    order.enterFixedVol = q.nOpenLots;
    order.enterFixedMoney = q.nOpenAmount;
    order.enterAvailableRatio = q.nOpenFundsPercent;
    order.enterTotalRatio = q.nOpenEquityPercent;
    order.exitType = q.nCloseMode;
    order.exitRatio = q.nClosePercent;
    order.exitFixedVol = q.nCloseLots;
    order.maxOPI = q.nTotalLimitPercent;
    order.maxOPITotal = q.nSingleLimitPercent;
    // One order object serves all directions; only its side and its open or close flag change
    // between calls, so the receiver must copy it.
    for (const tagORDER_DIRECTION& direction : kDirections) {
        if (!(bits & direction.nBit)) continue;
        order.bs = direction.nSell;
        order.openClose = direction.nClose;
        if (!m_entries.sendOrder || !m_entries.sendOrder(order))
            OutputDebugLine("alerts: no order pane, order of " + order.stockLabel + " not sent");
    }
    // The record keeps the directions asked for, even when no pane took the orders.
    record.m_nSignals = bits;
}
