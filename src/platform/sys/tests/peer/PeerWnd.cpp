/*
 * Checks each incoming payload against the number expected next and answers with a value computed
 * from it, until the closing payload ends the message loop.
 */
#include "PeerWnd.h"

#include <cstring>

#include "PeerProtocol.h"
#include "platform/sys/CopyDataReceiver.h"

BEGIN_MESSAGE_MAP(CPeerWnd, CMsgWnd)
    ON_MESSAGE(WM_COPYDATA, OnCopyData)
END_MESSAGE_MAP()

LRESULT CPeerWnd::OnCopyData(WPARAM, LPARAM lParam)
{
    const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (cds->dwData == peer::kDone) {
        PostQuitMessage(0);
        return 0;
    }
    std::size_t size = peer::PayloadSize(m_next);
    bool good = cds->dwData == m_next && cds->cbData == size &&
                CCopyDataReceiver::CurrentSenderPid() == m_expectedSender &&
                (size == 0 || std::memcmp(cds->lpData, peer::PayloadStart(m_next), size) == 0);
    if (!good) {
        m_failed = true;
        return peer::kOutOfOrder;
    }
    // Answers with the current number and then moves on. A bad payload leaves m_next as it was,
    // while m_failed stays set for good.
    return peer::Answer(m_next++, size);
}
