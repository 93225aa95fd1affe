// CVirtualKLineDlg: the chart view's bar dialog. Add mode puts simulated day bars after a
// security's last day bar (they live only in the security's memory); modify mode corrects or
// removes one bar of a period kind: a simulated bar in memory, a stored bar in the history store.
// The parent window (the chart view) gets WM_SIMULATED_KLINES (count, the bar) for added bars and
// WM_STK_RELOAD (0, 0) when every simulated bar went; it reloads itself after an IDOK of modify
// mode. Set the mode and the period kind before SetKLine. Modal; user-interface thread only.
#pragma once

#include <string>

#include "BaseObject/HisData.h"
#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"
#include "platform/ui/Dialog.h"
#include "widgets/MyButton.h"

class CVirtualKLineDlg : public CDialog {
public:
    enum : int { MODE_MODIFY = 0, MODE_ADD = 1 };

    explicit CVirtualKLineDlg(CWnd* pParentWnd = nullptr);

    // Loads the security and a bar into the fields; add mode offers the next trading day with
    // the bar's close as every price.
    void SetKLine(const StkHandle& stk, const tagHISDATA& bar);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnRemove();

    int m_nMode = MODE_ADD;
    int m_nPeriod = 8;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    DECLARE_MESSAGE_MAP()

    void ShowItem(int nID, bool bShow);
    bool PricesAgree() const;
    void BuildBar();
    void AddBars();
    // Modify mode's simulated bars: FALSE when the bar is a stored one; otherwise the dialog ended.
    BOOL EditSimulated(time32_t tEdited, bool bRemove);
    void StoreBar();
    void RemoveStoredBars();

    tagHISDATA m_bar{};  // the bar the last OK built
    CMyButton m_btnRemove;
    CMyButton m_btnExRights;
    CMyButton m_btnOK;
    CMyButton m_btnCancel;
    float m_fOpen = 0.0f;
    float m_fHigh = 0.0f;
    float m_fLow = 0.0f;
    float m_fClose = 0.0f;
    time32_t m_tDate;
    UINT m_nAddCount = 1;
    int m_nCount1 = 0;  // an index's rising members, another security's trades
    int m_nCount2 = 0;  // an index's falling members
    std::string m_strAmount;
    std::string m_strVolume;
    StkHandle m_stk;
    int m_bIndex = 0;
};
