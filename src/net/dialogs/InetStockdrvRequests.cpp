// CInetStockdrvDlg: the quote sweep, the supplement runs, the driver link's requests and the
// blocks handed on.
#include <algorithm>
#include <cstring>
#include <string>

#include "net/GetHqData.h"
#include "net/InetFrame.h"
#include "net/RequestQueue.h"
#include "net/dialogs/InetConnections.h"
#include "net/dialogs/InetStockdrvDlg.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/UiService.h"
#include "quotedriver/DriverProtocol.h"
#include "res/InetDialogRes.h"
#include "settings/OptionSlots.h"

namespace {

constexpr const char* kKindNames[] = {"其它", "分筆成交", "即時線", "五分鐘線", "日線", "F10資料"};
constexpr int kLastKind = 5;
constexpr WORD kNewsSZ = 0xB02;
constexpr WORD kNewsSH = 0xB01;

struct tagSUPPLEMENT_OPTION {
    EOption option;
    const char* szRefusal;
};

// The option that allows each supplement kind, 1 to 5.
constexpr tagSUPPLEMENT_OPTION kSupplementOptions[] = {
    {EOption::SupplementMinuteLines, "請先在[系統選項]中設定-補充即時線"},
    {EOption::SupplementMinuteLines, "請先在[系統選項]中設定-補充即時線"},
    {EOption::Supplement5MinLines, "請先在[系統選項]中設定-補充5分鐘線"},
    {EOption::SupplementDayLines, "請先在[系統選項]中設定-補充日線"},
    {EOption::SupplementF10, "請先在[系統選項]中設定-補充F10資料"},
};

bool IsIndexItem(const tagInetStockItem& item)
{
    return (item.bFlags & INET_KIND_MASK) == 0;
}

std::string CodeOf(const tagInetStockItem& item)
{
    return std::string(item.szCode, sizeof item.szCode);
}

}  // namespace

void CInetStockdrvDlg::RequestFromDriver(const tagInetStockItem& item, int nKind, int nCount)
{
    if (nCount > 0 || nKind < 0 || nKind > kLastKind || LoggedInRequestSocket() == nullptr)
        return;
    if (nKind == 0) {
        m_quoteItem = item;
        ArmTimer(kQuoteTimer, kQuoteMs);
        return;
    }
    m_requestItem = item;
    m_nRequestKind = nKind;
    m_bPendingRequest = TRUE;
    ArmTimer(kStepTimer, kStepMs);
}

CClientSocket* CInetStockdrvDlg::LoggedInRequestSocket() const
{
    CClientSocket* socket = TheInetConnections().pRequestSocket.get();
    return socket != nullptr && socket->IsLoggedIn() ? socket : nullptr;
}

WORD CInetStockdrvDlg::NewestQueuedCode()
{
    const CRequestQueue& queue = GetRequestQueue();
    return queue.empty() ? kNoRequest : queue.back()->m_wCode;
}

void CInetStockdrvDlg::OnUpdateQuotes()
{
    ToggleSupplement(0);
}

void CInetStockdrvDlg::OnSupplement(UINT nID)
{
    const int kind = static_cast<int>(nID) - IDC_INET_UPDATE_QUOTES;
    const tagSUPPLEMENT_OPTION& option = kSupplementOptions[kind - 1];
    if (!IsOptionOn(option.option)) {
        AfxMessageBox(option.szRefusal, MB_OK);
        return;
    }
    ToggleSupplement(kind);
}

void CInetStockdrvDlg::OnNews()
{
    if (!IsOptionOn(EOption::SupplementNews)) {
        AfxMessageBox("請先在[系統選項]中設定-補充新聞公告", MB_OK);
        return;
    }
    CClientSocket* socket = TheInetConnections().pRequestSocket.get();
    if (socket == nullptr)
        return;
    m_wLastRequestCode = NewestQueuedCode();
    socket->GetWriter().RequestText(kNewsSZ, {});
    SetDlgItemText(IDC_INET_REQUEST_STATUS, "深交所公告");
}

void CInetStockdrvDlg::ToggleSupplement(int nKind)
{
    if (nKind == 0) {
        m_nNextIndex = 0;
        m_bSweepComplete = FALSE;
        SendQuoteBatch();
        return;
    }
    m_hTreePos = m_tree.GetRootItem();
    if (nKind == m_nRunningKind) {
        EndSupplement();
        return;
    }
    if (!UpdateData(TRUE))
        return;
    m_wLastRequestCode = NewestQueuedCode();
    const int ticked = CountTicked();
    m_progress.SetRange32(0, ticked);
    m_progress.SetPos(0);
    if (ticked < 1)
        return;
    SetSupplementControls(true, nKind);
    m_nRunningKind = nKind;
    m_hTreePos = nullptr;
    SupplementStep();
}

void CInetStockdrvDlg::EndSupplement()
{
    m_progress.SetPos(0);
    SetSupplementControls(false, m_nRunningKind);
    m_nRunningKind = -1;
    DisarmTimer(kReplyTimer);
    if (m_wLastRequestCode == kQuoteSweepCode)
        ResumeDriverQuote();
}

// Running: only the kind's own button stays, reading "停補" and the kind's name.
void CInetStockdrvDlg::SetSupplementControls(bool bRunning, int nKind)
{
    m_tree.EnableWindow(bRunning ? FALSE : TRUE);
    for (int id = IDC_INET_UPDATE_QUOTES; id <= IDC_INET_NEWS; ++id)
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(!bRunning || id == IDC_INET_UPDATE_QUOTES + nKind ? TRUE : FALSE);
    SetDlgItemText(IDC_INET_UPDATE_QUOTES + nKind, (std::string(bRunning ? "停補" : "補") + kKindNames[nKind]).c_str());
}

void CInetStockdrvDlg::ResumeDriverQuote()
{
    ClearRequestQueue(CLEAR_QUEUED_REQUESTS);
    m_bPendingRequest = TRUE;
    ArmTimer(kQuoteTimer, kQuoteMs);
    ArmTimer(kStepTimer, kStepMs);
}

void CInetStockdrvDlg::SupplementStep()
{
    if (LoggedInRequestSocket() != nullptr) {
        if (m_nRunningKind < 0)
            return;
        HTREEITEM next = NextTreeItem(m_hTreePos);
        for (; next != nullptr; next = NextTreeItem(next)) {
            const tagInetStockItem* item = ItemOf(next);
            if (item != nullptr && m_tree.GetCheck(next) && !(m_nRunningKind == 5 && IsIndexItem(*item)))
                break;
        }
        if (next == nullptr) {
            ToggleSupplement(m_nRunningKind);
            return;
        }
        m_hTreePos = next;
        SendKindRequest(m_nRunningKind, *ItemOf(next));
        SetRequestStatus(*ItemOf(next), m_nRunningKind);
    }
    ArmTimer(kReplyTimer, kReplyMs);
}

void CInetStockdrvDlg::SendKindRequest(int nKind, const tagInetStockItem& item)
{
    CInetRequestWriter& writer = TheInetConnections().pRequestSocket->GetWriter();
    switch (nKind) {
    case 1: IsIndexItem(item) ? writer.RequestIndexData(item) : writer.RequestTicks(item); break;
    case 2: IsIndexItem(item) ? writer.RequestIndexData(item) : writer.RequestMinutes(item); break;
    case 3: writer.RequestFiveMinuteBars(item, static_cast<int>(m_nFiveMinuteBars)); break;
    case 4: writer.RequestDayBars(item, static_cast<int>(m_nDayBars)); break;
    case 5: writer.RequestText(INET_REQ_TEXT_F10, item); break;
    default: break;
    }
}

void CInetStockdrvDlg::SetRequestStatus(const tagInetStockItem& item, int nKind)
{
    SetDlgItemText(IDC_INET_REQUEST_STATUS, (CodeOf(item) + " " + kKindNames[nKind]).c_str());
}

void CInetStockdrvDlg::SendQuoteBatch()
{
    CClientSocket* socket = TheInetConnections().pQuoteSocket.get();
    if (socket == nullptr || !socket->IsLoggedIn()) {
        m_bSweepComplete = FALSE;
        ArmTimer(kStepTimer, kStepMs);
        return;
    }
    const CGetHqData& data = TheHqData();
    const tagInetListRecord* records = data.GetListRecords();
    if (records == nullptr)
        return;
    const int total = std::min(m_nTotal, data.GetListCount());
    const int n = std::min({m_nBatchSize, total - m_nNextIndex, kMaxSweepItems});
    for (int i = 0; i < n; ++i)
        m_sweepItems[static_cast<std::size_t>(i)] = records[m_nNextIndex + i].item;
    if (n > 0) {
        socket->GetWriter().RequestQuotes(m_sweepItems.data(), n);
        SetDlgItemText(IDC_INET_REQUEST_STATUS, (CodeOf(m_sweepItems[0]) + " 等行情報價").c_str());
    }
    m_nNextIndex += std::max(n, 0);
    if (m_nNextIndex < total)
        return;
    m_bSweepComplete = TRUE;
    m_nNextIndex = 0;
    ArmTimer(kWatchTimer, kWatchMs);
}

LRESULT CInetStockdrvDlg::OnDataReady(WPARAM wParam, LPARAM lParam)
{
    const int kind = static_cast<int>(wParam);
    const auto* item = reinterpret_cast<const tagInetStockItem*>(lParam);
    std::string text = item != nullptr ? CodeOf(*item) + " " : std::string();
    const bool running = m_nRunningKind >= 0;
    if (kind != 0)
        DisarmTimer(kReplyTimer);
    if (kind >= 1 && kind <= kLastKind) {
        if (running)
            m_progress.StepIt();
        text += kKindNames[kind];
    } else if (kind == kNewsSH) {
        text = "上交所公告";
        if (m_wLastRequestCode == kQuoteSweepCode)
            ResumeDriverQuote();
    } else if (kind == kNewsSZ) {
        text = "深交所公告";
        if (CClientSocket* socket = TheInetConnections().pRequestSocket.get())
            socket->GetWriter().RequestText(kNewsSH, {});
        SetDlgItemText(IDC_INET_REQUEST_STATUS, "上交所公告");
    } else if (kind == 0) {
        text += "等行情報價";
    }
    const CGetHqData& data = TheHqData();
    if (!data.IsDataProduced())
        text += "無數據";
    SetDlgItemText(IDC_INET_RECEIVE_STATUS, text.c_str());
    if (running || !m_bSweepComplete) {
        DisarmTimer(kReplyTimer);
        ArmTimer(kStepTimer, kStepMs);
    }
    if (data.IsDataProduced() && m_hReceiverWnd != nullptr)
        ::SendMessage(m_hReceiverWnd, m_nReceiverMsg, kind == 0 ? kDrvMsgCodes[1] : kDrvMsgCodes[2],
                      reinterpret_cast<LPARAM>(&data.GetBlock()));
    return 0;
}
