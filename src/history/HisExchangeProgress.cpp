/*
 * Steps a progress bar and reports a stop flag, both kept in atomics; a run takes the bar once,
 * when constructed, but reads the flag anew at each step.
 */
#include "history/HisExchangeProgress.h"

#include <atomic>

#include "platform/sys/MessageApi.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ProgressDefs.h"

namespace {

std::atomic<HWND> g_hBar{nullptr};
std::atomic<bool> g_bStop{false};

}  // namespace

void SetHisExchangeProgressBar(HWND bar)
{
    g_hBar = bar;
}

HWND GetHisExchangeProgressBar()
{
    return g_hBar;
}

void SetHisExchangeStop(bool stop)
{
    g_bStop = stop;
}

bool IsHisExchangeStopped()
{
    return g_bStop;
}

CHisExchangeProgress::CHisExchangeProgress(int count) : m_hBar(g_hBar)
{
    if (!m_hBar || !IsWindow(m_hBar))
        return;
    SendMessage(m_hBar, PBM_SETRANGE, 0, MAKELPARAM(0, static_cast<WORD>(count)));
    SendMessage(m_hBar, PBM_SETPOS, 0, 0);
}

bool CHisExchangeProgress::Step()
{
    if (m_hBar && IsWindow(m_hBar))
        SendMessage(m_hBar, PBM_DELTAPOS, 1, 0);
    // Messages are handled before the flag is read, so a stop raised by one of them ends the run
    // at this step.
    PumpWaitingMessages();
    return !g_bStop;
}
