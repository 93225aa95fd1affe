/*
 * Alternates short Qt event passes with one-millisecond sleeps until a condition holds, testing it
 * before the deadline each round.
 */
#include "AutoTradeTestSupport.h"

#include <QCoreApplication>

bool PumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    const ULONGLONG until = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    while (!done()) {
        if (GetTickCount64() > until)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        Sleep(1);
    }
    return true;
}
