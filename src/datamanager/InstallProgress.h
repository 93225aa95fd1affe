// CInstallProgress: how far the data-package installer is with the package it installs: the
// market, the data kind and the progress in permille. The installer sets it from its thread;
// the main frame reads it when told (WM_FRAME_STATUS 3) and shows it in the status bar. Every
// change sets the record's event, which the reader takes with a zero wait. Thread-safe.
#pragma once

#include <string>

#include "platform/sys/CriticalSection.h"
#include "platform/sys/Event.h"

struct tagINSTALL_STATE {
    std::string strMarket;  // two-letter market code; empty with kind 0
    int nKind = 0;          // data kind of the package; 0 nothing installs
    int nPermille = 0;      // 1000 when the package is in
};

class CInstallProgress {
public:
    static constexpr int kDone = 1000;

    void Set(const tagINSTALL_STATE& state);
    void Reset() { Set({}); }
    tagINSTALL_STATE Get() const;
    // True once after each change.
    bool TakeChange() { return m_evChanged.Lock(0) != FALSE; }

private:
    mutable CCriticalSection m_lock;
    tagINSTALL_STATE m_state;
    CEvent m_evChanged;
};
