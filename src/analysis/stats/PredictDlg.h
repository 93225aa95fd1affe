// CPredictDlg: "預測分析", the forecast's days, upper and lower targets, band width and number of
// points. It opens on a forecast (the one shown, or the defaults) and on OK hands the edited one
// to the chart that asked, which shows it after its last bar. A refused value keeps the dialog
// open with the field in focus. User-interface thread only.
#pragma once

#include <functional>

#include "analysis/stats/PredictItem.h"
#include "widgets/OkCancelDlg.h"

class CPredictDlg : public COkCancelDlg {
public:
    using Shower = std::function<void(const CPredictItem& item)>;

    CPredictDlg(CWnd* pParentWnd, Shower show, const CPredictItem& start = CPredictItem());

    // After IDOK.
    const CPredictItem& GetItem() const { return m_item; }

    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CPredictItem m_item;
    Shower m_show;
};
