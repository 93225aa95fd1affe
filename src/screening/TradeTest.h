// CTradeTest: the base of the engines that run over one security's history: the security, its
// bars in the period under test (borrowed from the caller or loaded and owned), and the test
// range by time and by bar index. One thread uses an engine at a time.
#pragma once

#include <memory>

#include "platform/base/Clock.h"

class CStk;
class CStkHisData;

class CTradeTest {
public:
    CTradeTest() = default;
    CTradeTest(const CTradeTest&) = delete;
    CTradeTest& operator=(const CTradeTest&) = delete;
    virtual ~CTradeTest();

    // The indices from the times: the first bar at or after m_tStart (-1 when none) and the last
    // bar at or before m_tEnd.
    void SetRange();
    // Bars of the caller (borrowed), or loaded ones the engine releases.
    void BorrowHisData(const CStkHisData* pHisData);
    void OwnHisData(std::unique_ptr<CStkHisData> pHisData);
    // The first bar at or after t, the last bar at or before t (CStkHisData::FindTime, a bar of
    // t's period included); -1 when none. A time outside the bars needs no calendar.
    static int FindStart(const CStkHisData& bars, time32_t t);
    static int FindEnd(const CStkHisData& bars, time32_t t);
    // The index of the bar whose time is exactly t; -1 when none.
    static int FindExactTime(const CStkHisData& bars, time32_t t);

    std::shared_ptr<CStk> m_spStk;
    const CStkHisData* m_pHisData = nullptr;
    int m_nStartIndex = 0;
    int m_nEndIndex = -1;
    time32_t m_tStart = 0;
    time32_t m_tEnd = 0;

private:
    std::unique_ptr<CStkHisData> m_pOwnedHisData;
};
