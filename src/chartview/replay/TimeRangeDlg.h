// CTimeRangeDlg: "顯示時段設定", the modal dialog in which a chart's displayed-range lock takes
// its start and end. The chart fills both times and the lock check before DoModal and reads
// the times back after OK. The start and end checks enable their pickers; the chart keeps them
// hidden and both on. User-interface thread only.
#pragma once

#include "platform/base/Clock.h"
#include "platform/ui/Dialog.h"

class CTimeRangeDlg : public CDialog {
public:
    static constexpr time32_t kDefaultSpan = 100 * 86400;

    // Start 100 days before now, end now.
    explicit CTimeRangeDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    int m_bStartOn = 1;
    int m_bEndOn = 1;
    int m_bLock = 0;
    time32_t m_tStart;
    time32_t m_tEnd;

protected:
    void OnStartOn();
    void OnEndOn();

    DECLARE_MESSAGE_MAP()

private:
    void EnablePickers();
};
