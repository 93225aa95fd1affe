#include "net/InetFollowUpWnd.h"

#include "net/InetRequestWriter.h"

BEGIN_MESSAGE_MAP(CInetFollowUpWnd, CMsgWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CInetFollowUpWnd::~CInetFollowUpWnd()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

void CInetFollowUpWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == CInetRequestWriter::kFollowUpTimer)
        m_pWriter->OnFollowUpTimer();
}
