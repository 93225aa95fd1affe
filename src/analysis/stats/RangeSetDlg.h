// CRangeSetDlg: "歷史行情計算設定", the stretch of days a past-period computation covers: two
// dates, one day, the last week, the last month or the last n days (1 to 1000), with the
// split-adjust choice and the current-block-only box (always on). After OK it gives the start
// at the beginning of its day and the end at the end of its day, in order. User-interface thread.
#pragma once

#include <utility>

#include "platform/base/Clock.h"
#include "platform/base/WinTypes.h"
#include "widgets/OkCancelDlg.h"

class CRangeSetDlg : public COkCancelDlg {
public:
    enum Mode { kPeriod = 0, kOneDay = 1, kLastWeek = 2, kLastMonth = 3, kLastDays = 4 };
    static constexpr int kMaxDays = 1000;

    explicit CRangeSetDlg(CWnd* pParentWnd = nullptr);

    // Before DoModal: the mode and the dates shown (both default to today).
    void SetMode(int mode) { m_nMode = mode; }
    void SetDates(time32_t first, time32_t second);

    // After IDOK.
    time32_t GetStart() const { return m_tStart; }
    time32_t GetEnd() const { return m_tEnd; }
    bool IsSplitAdjusted() const { return m_bSplit != 0; }
    bool IsBlockOnly() const { return m_bBlockOnly != 0; }

    // The whole days of a mode: the two dates in order, the first date, or the days up to now.
    static std::pair<time32_t, time32_t> RangeOf(int mode, time32_t first, time32_t second, int days, time32_t now);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    int m_nMode = kLastDays;
    int m_nDays = 5;
    int m_bSplit = 0;
    int m_bBlockOnly = 1;
    SYSTEMTIME m_first{};
    SYSTEMTIME m_second{};
    time32_t m_tStart = 0;
    time32_t m_tEnd = 0;
};
