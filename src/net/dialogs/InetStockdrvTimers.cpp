// CInetStockdrvDlg: the timers, the lost connections and their replacement.
#include "net/GetHqData.h"
#include "net/InetMessages.h"
#include "net/RequestQueue.h"
#include "net/dialogs/InetConnections.h"
#include "net/dialogs/InetStockdrvDlg.h"
#include "platform/base/Clock.h"
#include "platform/sys/MessageApi.h"
#include "quotedriver/DriverLinkHost.h"

void CInetStockdrvDlg::OnTimer(UINT_PTR nIDEvent)
{
    // The reconnect timers run until a reconnect stops them; the others fire once.
    if (nIDEvent != kRequestReconnectTimer && nIDEvent != kQuoteReconnectTimer)
        DisarmTimer(nIDEvent);
    switch (nIDEvent) {
    case kWatchTimer: OnWatchTimer(); break;
    case kReplyTimer: ArmTimer(kStepTimer, kStepMs); break;
    case kStepTimer: OnStepTimer(); break;
    case kQuoteTimer: OnQuoteTimer(); break;
    case kRequestReconnectTimer: OnReconnectTimer(false); break;
    case kQuoteReconnectTimer: OnReconnectTimer(true); break;
    default: break;
    }
}

void CInetStockdrvDlg::OnStepTimer()
{
    if (m_bPendingRequest) {
        if (LoggedInRequestSocket() == nullptr) {
            ArmTimer(kStepTimer, kStepMs);
            return;
        }
        SendKindRequest(m_nRequestKind, m_requestItem);
        SetRequestStatus(m_requestItem, m_nRequestKind);
        m_bPendingRequest = FALSE;
        if (!m_bSweepComplete)
            ArmTimer(kStepTimer, kStepMs);
    } else if (m_nRunningKind >= 0) {
        SupplementStep();
    } else if (!m_bSweepComplete) {
        SendQuoteBatch();
    }
}

void CInetStockdrvDlg::OnQuoteTimer()
{
    if (m_bPendingRequest)
        return;
    if (CClientSocket* socket = LoggedInRequestSocket())
        socket->GetWriter().RequestQuotes(&m_quoteItem, 1);
    else
        ArmTimer(kQuoteTimer, kQuoteMs);
}

void CInetStockdrvDlg::OnWatchTimer()
{
    const CGetHqData& data = TheHqData();
    const bool trading = data.IsTradingTime() != FALSE;
    if (trading && (m_nInterfaceType == 0 || m_bOutsideTrading)) {
        m_bSweepComplete = FALSE;
        ArmTimer(kStepTimer, kStepMs);
    }
    m_bOutsideTrading = trading ? FALSE : TRUE;
    ArmTimer(kWatchTimer, kWatchMs);
    CClientSocket* socket = TheInetConnections().pQuoteSocket.get();
    if (socket == nullptr || socket->GetLastSend() == 0 || !trading)
        return;
    if (::GetTickCount() - socket->GetLastActivity() > kSilenceMs) {
        socket->ClearLastSend();
        ::PostMessage(m_hWnd, WM_INET_SOCKET_CLOSED, 0, reinterpret_cast<LPARAM>(socket));
    }
}

// While the main frame asks the user the timers wait for the answer.
void CInetStockdrvDlg::OnReconnectTimer(bool bQuote)
{
    if (m_pHost != nullptr && m_pHost->IsFailPromptOpen())
        return;
    tagInetConnections& connections = TheInetConnections();
    int& count = connections.Reconnects(bQuote);
    ++count;
    if (count <= kMaxReconnects) {
        ReplaceSocket(bQuote);
        return;
    }
    const DWORD askedAt = m_pHost != nullptr ? m_pHost->GetFailPromptTick() : 0;
    if (::GetTickCount() - askedAt > kPromptSpacingMs) {
        connections.Reconnects(!bQuote) = kMaxReconnects + 1;
        if (HWND main = m_pHost != nullptr ? m_pHost->GetMainWnd() : nullptr)
            ::SendMessage(main, WM_QUOTE_SERVER_FAILED, 0, 0);
        return;
    }
    if (m_pHost != nullptr && m_pHost->GetFailPromptChoice() == 1) {
        count = 0;
        ReplaceSocket(bQuote);
    }
}

LRESULT CInetStockdrvDlg::OnSocketFailed(WPARAM, LPARAM lParam)
{
    bool quote = false;
    if (TheInetConnections().Holds(lParam, quote))
        Reconnect(quote, kReconnectMs);
    return 0;
}

void CInetStockdrvDlg::Reconnect(bool bQuote, UINT nDelay)
{
    CClientSocket* socket = TheInetConnections().Slot(bQuote).get();
    if (socket == nullptr || !socket->AsyncSelect(FD_READ | FD_CONNECT))
        return;
    socket->SetLoggedIn(FALSE);
    if (nDelay != 0) {
        ArmTimer(bQuote ? kQuoteReconnectTimer : kRequestReconnectTimer, nDelay);
        return;
    }
    ReplaceSocket(bQuote);
}

// A socket that cannot be made keeps its timer running, so the attempts go on (and count).
void CInetStockdrvDlg::ReplaceSocket(bool bQuote)
{
    tagInetConnections& connections = TheInetConnections();
    std::unique_ptr<CClientSocket>& slot = connections.Slot(bQuote);
    if (bQuote) {
        m_bSweepComplete = TRUE;
        DisarmTimer(kWatchTimer);
    } else {
        m_bPendingRequest = FALSE;
        DisarmTimer(kReplyTimer);
    }
    slot.reset();
    std::unique_ptr<CClientSocket> fresh = TheHqData().CreateSocket(bQuote ? FALSE : TRUE, CurrentInetServer());
    const UINT_PTR timer = bQuote ? kQuoteReconnectTimer : kRequestReconnectTimer;
    if (!fresh) {
        ArmTimer(timer, kReconnectMs);
        return;
    }
    DisarmTimer(timer);
    fresh->GetReader().SetNotifyWnd(m_hWnd);
    fresh->GetReader().SetProgress(nullptr);
    slot = std::move(fresh);
    if (bQuote) {
        SendQuoteBatch();
        ArmTimer(kWatchTimer, kWatchMs);
    } else if (m_wLastRequestCode == kQuoteSweepCode) {
        ResumeDriverQuote();
    } else if (m_nRunningKind >= 0) {
        ArmTimer(kStepTimer, kStepMs);
    }
}
