// CIPOEditDlg: the modal "編輯發行價/發行量" of a newly listed security: the issue date (proposed as
// the trading day before its first bar), price and volume in 萬股. OK can write price and volume
// into the security's finance record and store a first-day bar at the issue price, so that charts
// start from it. The two choices are kept for the run. User-interface thread only.
#pragma once

#include <string>

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"
#include "widgets/OkCancelDlg.h"

class CIPOEditDlg : public COkCancelDlg {
public:
    explicit CIPOEditDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    StkHandle m_stk;  // set by the caller before DoModal
    time32_t m_tDate;
    float m_fPrice = 10.0f;
    std::string m_strVolume = "5000";

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void ProposeDate();
    void StoreFinance(float volume) const;
    void StoreFirstBar(float volume) const;
};
