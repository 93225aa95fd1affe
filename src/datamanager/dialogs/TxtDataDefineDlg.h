// CTxtDataDefineDlg: "數據採集內容設定" (dialog 1511), the editor of one text data source,
// owned by the sources' manager, which it tells of its closing (WM_TXTDATA_DEFINE_CLOSED,
// wParam 1 for OK, 2 for Cancel). The fields reach the source only through SyncDefine, which
// the manager runs on OK. Placed at the screen's top right. User-interface thread only.
#pragma once

#include "platform/ui/ComboBox.h"
#include "platform/ui/CtrlMessageMap.h"
#include "widgets/ModelessDialog.h"

class CTxtDataDefine;

constexpr UINT WM_TXTDATA_DEFINE_CLOSED = WM_USER + 411;

class CTxtDataDefineDlg : public CModelessDialog {
public:
    explicit CTxtDataDefineDlg(CWnd* pManager);

    // Before the window is made: the source shown, new when it is not in the list yet.
    void SetDefine(CTxtDataDefine* define, bool isNew);
    CTxtDataDefine* GetDefine() const { return m_pDefine; }
    bool IsNew() const { return m_bNew; }
    // The dialog's fields into the source (toSource) or back.
    void SyncDefine(bool toSource);
    // The fields read back and checked; false after the message.
    bool Validate();

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTarget();
    void OnSeries();
    void OnCollect();
    // The source run on the company text view's text: the result shown, the keyword selected.
    void OnTest();
    void OnTestNext();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

private:
    DECLARE_MESSAGE_MAP()

    void FillSeries();
    void FillFinance();
    void ShowValueType();

    CTxtDataDefine* m_pDefine = nullptr;
    bool m_bNew = false;
    CComboBox m_valueType;
    CComboBox m_series;
    CComboBox m_finance;

    std::string m_strName, m_strDescription, m_strKeyword, m_strSearchStart, m_strSearchEnd, m_strRelativePos;
    int m_nValueType = 0;
    float m_fMultiplier = 1.0f;
    int m_bLineStart = 0;
    int m_bToLineEnd = 0;
    int m_nTarget = 0;
    int m_nFinanceField = 0;
    std::string m_strSeriesName;
};
