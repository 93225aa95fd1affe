// CTickWriterPause: keeps the history store's tick writer stopped while a reset touches a tick
// store, and starts it again on every way out of the scope, an early return included. Without a
// history link it does nothing. User-interface thread.
#pragma once

#include "BaseObject/StkHisLink.h"

class CTickWriterPause {
public:
    CTickWriterPause() : m_pLink(GetStkHisLink())
    {
        if (m_pLink) m_pLink->StopTickWriter();
    }
    ~CTickWriterPause()
    {
        if (m_pLink) m_pLink->StartTickWriter();
    }
    CTickWriterPause(const CTickWriterPause&) = delete;
    CTickWriterPause& operator=(const CTickWriterPause&) = delete;

    CStkHisLink* Link() const { return m_pLink; }

private:
    CStkHisLink* m_pLink;
};
