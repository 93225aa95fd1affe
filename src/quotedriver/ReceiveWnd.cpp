/*
 * Runs the receiving end of the channel: Open makes the window and ties a payload receiver to it,
 * and each WM_COPYDATA that arrives goes with the sender's process id to the channel's
 * AcceptPayload.
 */
#include "quotedriver/ReceiveWnd.h"

#include "platform/sys/UiService.h"
#include "quotedriver/ProcessComm.h"

BEGIN_MESSAGE_MAP(CReceiveWnd, CMsgWnd)
    ON_MESSAGE(WM_COPYDATA, OnCopyData)
END_MESSAGE_MAP()

CReceiveWnd::~CReceiveWnd()
{
    Close();
}

bool CReceiveWnd::Open()
{
    if (!CreateEx(0, nullptr, "MyReceiveWnd", 0, 0, 0, 0, 0, nullptr, 0))
        return false;
    // The filter is set before the receiver opens, so no payload from another process gets in
    // between.
    m_receiver.SetAllowedPeer(m_comm.GetAllowedPeer());
    if (!m_receiver.Open(m_hWnd)) {
        DestroyWindow();
        return false;
    }
    return true;
}

void CReceiveWnd::Close()
{
    m_receiver.Close();
    if (m_hWnd != nullptr)
        DestroyWindow();
}

// A claimed slot outside 0..31 is passed on as -1.
LRESULT CReceiveWnd::OnCopyData(WPARAM, LPARAM lParam)
{
    try {
        const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        // dwData is the slot the sender claims; the channel checks it against the sender's id.
        const int claimed = cds->dwData < static_cast<DWORD_PTR>(kProcessSlots) ? static_cast<int>(cds->dwData) : -1;
        m_comm.AcceptPayload(CCopyDataReceiver::CurrentSenderPid(), claimed, cds->lpData,
                             static_cast<int>(cds->cbData));
    } catch (...) {
        AfxMessageBox("CProcessComm::CReceiveWnd::OnCopyData Error!");
    }
    return Default();
}
