/*
 * Records the WM_COPYDATA messages a window accepts and those its receiver refuses. The receiver
 * is open from WM_CREATE to WM_DESTROY. Handlers append under m_lock and signal m_changed, and the
 * waiting methods, called from a test, return copies of the lists.
 */
#include "RecordingWnd.h"

#include <chrono>

#include "platform/sys/SyncApi.h"

namespace {

constexpr auto kGenerous = std::chrono::seconds(20);

}  // namespace

BEGIN_MESSAGE_MAP(CRecordingWnd, CMsgWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_COPYDATA, OnCopyData)
END_MESSAGE_MAP()

int CRecordingWnd::OnCreate(LPCREATESTRUCT)
{
    // The peer and the refusal handler are set before Open, so that they already apply to the
    // first message.
    m_receiver.SetAllowedPeer(m_allowedPeer);
    m_receiver.SetRefusedHandler([this](const tagREFUSEDCOPYDATA& refused) {
        std::lock_guard guard(m_lock);
        m_refused.push_back(refused);
        m_changed.notify_all();
    });
    m_receiving = m_receiver.Open(m_hWnd);
    return 0;
}

void CRecordingWnd::OnDestroy()
{
    m_receiver.Close();
}

// Answers with dwData + 1.
LRESULT CRecordingWnd::OnCopyData(WPARAM wParam, LPARAM lParam)
{
    const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    const auto* bytes = static_cast<const BYTE*>(cds->lpData);
    std::lock_guard guard(m_lock);
    // The bytes are copied, because the sender's data is valid only while the message is being
    // handled.
    m_received.push_back({cds->dwData, wParam, std::vector<BYTE>(bytes, bytes + cds->cbData),
                          cds->lpData == nullptr, CCopyDataReceiver::CurrentSenderPid(), ::GetCurrentThreadId()});
    m_changed.notify_all();
    return static_cast<LRESULT>(cds->dwData + 1);
}

std::vector<CRecordingWnd::tagRECEIVED> CRecordingWnd::WaitForReceived(std::size_t count)
{
    std::unique_lock lock(m_lock);
    // After 20 seconds it gives up and returns what has arrived, so the result may be shorter than
    // `count`.
    m_changed.wait_for(lock, kGenerous, [&] { return m_received.size() >= count; });
    return m_received;
}

std::vector<tagREFUSEDCOPYDATA> CRecordingWnd::WaitForRefused(std::size_t count)
{
    std::unique_lock lock(m_lock);
    m_changed.wait_for(lock, kGenerous, [&] { return m_refused.size() >= count; });
    return m_refused;
}

std::vector<CRecordingWnd::tagRECEIVED> CRecordingWnd::Received()
{
    std::lock_guard guard(m_lock);
    return m_received;
}
