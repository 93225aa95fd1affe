// CGannDlg: the modeless "江恩圖": a tool strip (label mode, layout, rings, start value or date,
// step, date unit, direction, the wheel's square rings and rotation, zoom, pan and line buttons)
// over the Gann chart control. One object for the run (Open); its window is made when shown and
// destroyed by Cancel or the close box, while OK only applies. The typed numbers and the start
// date outlive the window; the boxes start at their first entries each time. User-interface
// thread only.
#pragma once

#include <array>

#include "analysis/market/dialogs/GannCtrl.h"
#include "platform/ui/ComboBox.h"
#include "widgets/ModelessDialog.h"
#include "widgets/MyButton.h"

class CGannDlg : public CModelessDialog {
public:
    explicit CGannDlg(CWnd* pParent);

    // The program's one, made on first use with the parent, its window shown restored; null when
    // it cannot be made.
    static CGannDlg* Open(CWnd* pParent);
    static CGannDlg* GetInstance();
    static void ReleaseInstance();

    CGannCtrl& GetChart() { return m_chart; }

    BOOL OnInitDialog() override;
    // Enter applies and the window stays.
    void OnOK() override;

    void OnKindChange();
    void OnEditChange();
    void OnDateChange(NMHDR* pNMHDR, LRESULT* pResult);
    void Apply();
    void OnSize(UINT nType, int cx, int cy);
    void OnZoomIn() { m_chart.ZoomIn(); }
    void OnZoomOut() { m_chart.ZoomOut(); }
    void OnPan();
    void OnLines();

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    DECLARE_MESSAGE_MAP()

    void FillBox(CComboBox& box, std::initializer_list<const char*> texts);
    void SetPanMode(bool on);
    void SetLineMode(bool on);

    CGannCtrl m_chart;
    CComboBox m_boxLabelMode;
    CComboBox m_boxKind;
    CComboBox m_boxDateUnit;
    CComboBox m_boxDirection;
    CMyButton m_btnZoomIn;
    CMyButton m_btnZoomOut;
    CMyButton m_btnPan;
    CMyButton m_btnLines;
    UINT m_nStart = 1;
    int m_nStep = 1;
    UINT m_nRings = 9;
    UINT m_nSquareRings = 10;
    UINT m_nRotation = 23;
    time32_t m_tStartDate;
    bool m_bSettingRings = false;
};
