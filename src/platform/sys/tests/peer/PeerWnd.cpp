#include "PeerWnd.h"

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
    const auto* bytes = static_cast<const unsigned char*>(cds->lpData);
    bool good = cds->dwData == m_next && cds->cbData == peer::PayloadSize(m_next) &&
                CCopyDataReceiver::CurrentSenderPid() == m_expectedSender;
    for (DWORD i = 0; good && i < cds->cbData; ++i)
        good = bytes[i] == peer::PayloadByte(m_next, i);
    if (!good) {
        m_failed = true;
        return peer::kOutOfOrder;
    }
    ++m_next;
    return peer::Checksum(bytes, cds->cbData);
}
