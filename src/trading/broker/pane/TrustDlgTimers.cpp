// The order pane's timers and its link-state display.
#include "foundation/ProgramObject.h"
#include "platform/base/Clock.h"
#include "platform/ui/IconApi.h"
#include "res/TrustPaneRes.h"
#include "trading/broker/autotrade/TrustOrderSettings.h"
#include "trading/broker/pane/TrustDlg.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TrustData.h"
#include "trading/orderlink/TrustLoginObserver.h"

namespace {

// Missing trading data or a missing login observer counts as no dialog on screen, so callers then
// act as if nobody were logging in.
bool IsLoginDialogVisible()
{
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    const CTrustLoginObserver* login = data != nullptr ? data->GetLoginDialog() : nullptr;
    return login != nullptr && login->IsLoginDialogVisible();
}

}  // namespace

void CTrustDlg::OnTimer(UINT_PTR nIDEvent)
{
    switch (nIDEvent) {
    case TIMER_TRUST_QUEUE:
        m_executor.OnAutoTradeRun();
        break;
    case TIMER_TRUST_WATCHDOG:
        OnLoginWatchdog();
        break;
    case TIMER_TRUST_REFRESH:
        OnRefreshTimer();
        break;
    case TIMER_TRUST_ACCOUNT:
        OnAccountTimer();
        break;
    case TIMER_TRUST_BATCH:
        OnBatchTimer();
        break;
    default:
        break;
    }
}

// Drops a connected link whose account has gone longer than kLoginGraceMs without being logged in.
// A logged-in account renews its stamp on each run, so the grace time counts from the last run
// that saw it logged in; a zero stamp starts the count at the current run.
void CTrustDlg::OnLoginWatchdog()
{
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    if (data == nullptr)
        return;
    const ULONGLONG now = GetTickCount64();
    for (int slot = 0; slot < CTrustData::kAccountCount; ++slot) {
        ULONGLONG& stamp = m_loginStamps[static_cast<size_t>(slot)];
        const CTrustAccount* account = data->GetAccount(slot);
        if ((account != nullptr && account->loggedIn) || stamp == 0)
            stamp = now;
        COrderSocket* link = GetOrderLink(slot);
        // An open login dialog only holds the drop back and does not renew the stamp, so the drop
        // can come on the first run after the dialog closes. A wait of exactly kLoginGraceMs is
        // still allowed.
        if (now - stamp > kLoginGraceMs && link != nullptr && link->IsConnected() && !IsLoginDialogVisible()) {
            link->Disconnect();
            m_linkDropped = 1;
        }
    }
}

// Null covers three cases alike: no trading data, no account in the slot, and an account that is
// not logged in.
CTrustAccount* CTrustDlg::LoggedInAccount(int nSlot)
{
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    CTrustAccount* account = data != nullptr ? data->GetAccount(nSlot) : nullptr;
    return account != nullptr && account->loggedIn ? account : nullptr;
}

void CTrustDlg::OnRefreshTimer()
{
    if (CheckOrderLink(m_curAccount, false) == 0 || LoggedInAccount(m_curAccount) == nullptr)
        return;
    COrderSocket* link = GetOrderLink(m_curAccount);
    link->QueryFunds();
    link->QueryPositions();
    // No null check is needed here: LoggedInAccount found an account above, which it can do only
    // through this same object. The varieties are asked for again on each refresh until contracts
    // have arrived.
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    if (data->GetContracts().empty())
        link->QueryVarieties();
}

void CTrustDlg::OnAccountTimer()
{
    if (CTrustAccount* account = LoggedInAccount(m_curAccount))
        account->FetchHistoryMonth();
    const CTrustOrderSettings* settings = CProgramObject<CTrustOrderSettings>::Get();
    // Without settings the alert slot falls back to the current one, and the test below then skips
    // it, so one account is not fetched twice in the same tick.
    const int alertSlot = settings != nullptr ? settings->AlertClient : m_curAccount;
    if (alertSlot != m_curAccount)
        if (CTrustAccount* account = LoggedInAccount(alertSlot))
            account->FetchHistoryMonth();
}

void CTrustDlg::ShowLinkState(bool bConnected, int nSlot)
{
    if (m_linkIcon.GetSafeHwnd() == nullptr)
        return;
    CRect rc;
    m_linkIcon.GetWindowRect(&rc);
    const POINT point{rc.left, rc.top};
    m_nLinkIcon = bConnected ? IDI_TRUST_LINK_UP : IDI_TRUST_LINK_DOWN;
    const HICON hIcon = LoadIcon(nullptr, m_nLinkIcon);
    m_linkIcon.SetIcon(hIcon);
    m_toolTip.UpdateTipText(bConnected ? "網絡連通" : "網絡斷開", &m_linkIcon);
    // No system information or warning icons here: the balloon shows the link's own.
    m_balloon.SetIcon(hIcon);
    // A slot out of range still changes the icon and the tooltip, but no balloon text is built for
    // it.
    const bool bSlot = nSlot >= 0 && nSlot < CTrustData::kAccountCount;
    if (bConnected) {
        // Clears the mark OnLoginWatchdog sets when it drops a link.
        m_linkDropped = 0;
        if (!IsPaneVisible() || IsLoginDialogVisible()) {
            m_balloon.ShowWindow(SW_HIDE);
        } else if (bSlot) {
            m_strBalloon = "下單網絡" + std::to_string(nSlot + 1) + "已連通";
            m_balloon.ShowTip(m_strBalloon, &point, kBalloonMs);
        }
        return;
    }
    if (IsLoginDialogVisible() || !bSlot)
        return;
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    const CTrustAccount* account = data != nullptr ? data->GetAccount(nSlot) : nullptr;
    // A lost link is announced only for a logged-in account. The text counts slots from one, so
    // slot 0 reads "下單網絡連接1已斷開".
    if (account != nullptr && account->loggedIn) {
        m_strBalloon = "下單網絡連接" + std::to_string(nSlot + 1) + "已斷開";
        m_balloon.ShowTip(m_strBalloon, &point, 0);
    }
}
