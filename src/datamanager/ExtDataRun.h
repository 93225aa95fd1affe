// CExtDataRun: the working state of one extended-data computation: the formula runner bound to
// the item's formula and parameter values, the shared buffer each security's values are
// computed into, the range with one value series per security, the earliest and latest time
// seen, and the recall walk. Its runner is the program-wide running mark: while one run is
// active no other claims it. Made on the stack by the computing item, which it points at
// itself for its lifetime. User-interface thread only; no copies.
#pragma once

#include <memory>
#include <vector>

#include "BaseObject/StkArray.h"
#include "datamanager/ExtDataDefine.h"
#include "platform/base/Clock.h"

class CExtDataRecall;
class CFncRunner;
class CHisDataBuf;

class CExtDataRun {
public:
    static constexpr int kSharedBytes = 4000000;
    // 2037-01-01 00:00 local time: above every time a series can hold.
    static time32_t InitialEarliest();

    // Claims the mark and binds the item's formula; inactive (nothing claimed, the item
    // untouched) while another run is active or when the item has no formula.
    CExtDataRun(CExtDataDefine& item, CExtDataRecall* recall);
    ~CExtDataRun();
    CExtDataRun(const CExtDataRun&) = delete;
    CExtDataRun& operator=(const CExtDataRun&) = delete;

    bool IsActive() const { return m_pRunner != nullptr; }
    static bool IsRunning();

    CFncRunner& Runner() { return *m_pRunner; }
    // Whether the formula reads the security's bars (else it runs without history).
    bool NeedsHistory() const { return m_bNeedsHistory; }
    CHisDataBuf& Shared() { return *m_pShared; }
    CExtDataRecall* GetRecall() const { return m_pRecall; }

    // The range with its series (one per security, in range order).
    void SetRange(StkArray stocks);
    StkArray m_aStocks;
    std::vector<std::vector<tagESTDATA>> m_aSeries;
    time32_t m_tEarliest = 0;
    time32_t m_tLatest = 0;
    time32_t m_tRecallDay = 0;
    // Above 0: a latest-only value is the last bar's on or before this time's day.
    time32_t m_tUntil = 0;
    bool m_bRecall = false;

private:
    CExtDataDefine& m_item;
    CExtDataRecall* m_pRecall;
    std::unique_ptr<CFncRunner> m_pRunner;
    std::unique_ptr<CHisDataBuf> m_pShared;
    bool m_bNeedsHistory = false;
};
