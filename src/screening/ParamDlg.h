// CParamDlg: the parameter value panel (dialog 305, a child with a vertical scroll bar) in which
// the user edits the values of up to 16 parameters of one formula: the formula's guide text with
// an edit box and spin button wherever it names a parameter, the others listed with their range
// (CParamLayout). While live it sends its owner WM_SET_GROUP_PARAMS with all 16 values after every
// change that keeps each value within its range, so a chart follows the edit at once. A second
// form shows the one threshold of a K-line pattern. Enter and Escape never close it. The pickers,
// the parameter dialog and the alert editor embed it. User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "screening/ParamLayout.h"

class CFormula;

// The pattern form: what the panel says of the pattern whose match threshold is edited.
struct tagPATTERN_PANEL {
    int nLength = 0;            // in periods
    int bHandDrawn = 0;
    std::string strSecurity;    // of the source sample
    std::string strPeriod;
    std::string strWeights;     // one "%s, 權重%.1f%%\r\n" line per weighted item
    float fThreshold = 0;
};

class CParamDlg : public CDialog {
public:
    static constexpr UINT kTemplate = 305;
    static constexpr int kFirstEdit = 1711;
    static constexpr int kFirstSpin = 1831;
    static constexpr int kDefaultButton = 1771;

    explicit CParamDlg(CFormula* formula = nullptr, CWnd* pParent = nullptr);

    // Made hidden, as a child of the parent from template 305.
    BOOL CreatePanel(CWnd* pParent);
    void SetOwnerWnd(CWnd* owner) { m_pOwner = owner; }
    void SetShowDefaultButton(BOOL show) { m_bShowDefault = show; }

    void SetFormula(CFormula* formula);
    void SetPattern(const tagPATTERN_PANEL& pattern);
    // Takes the first count values and goes live.
    void SetParamValues(const float* values);
    // Sends the values to the owner when every one lies within its range.
    void ApplyParams();
    // Asks, then makes the edited values the formula's own and marks its library file changed.
    void SetAsDefault();
    // Reads the edit boxes into m_fValues; false (told to the user) when one is no number.
    bool ReadValues() { return UpdateData(TRUE) != FALSE; }

    CFormula* GetFormula() const { return m_pFormula; }
    int GetCount() const { return m_nCount; }
    const std::string& GetLayoutText() const { return m_source.strText; }
    const tagPARAM_LAYOUT& GetLayout() const { return m_layout; }
    int GetFirstVisibleLine() const { return m_nFirstVisible; }

    float m_fValues[kPanelParams];

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnParamChange(UINT nID);
    void OnSetDefault();
    LRESULT OnGetDefID(WPARAM wParam, LPARAM lParam);

private:
    DECLARE_MESSAGE_MAP()

    void Measure();
    // Places the editors (unless paintOnly) and draws the text.
    void LayoutAndPaint(CDC& dc, bool paintOnly);
    void Relayout();
    void ShowValues();
    void UpdateScrollBar();

    CFormula* m_pFormula = nullptr;
    CWnd* m_pOwner = nullptr;
    int m_nCount = 0;
    tagPARAM_SOURCE m_source;
    tagPARAM_METRICS m_metrics;
    tagPARAM_LAYOUT m_layout;
    int m_nVisibleLines = 0;
    int m_nFirstVisible = 0;
    int m_bRecount = 0;
    int m_bLive = 0;
    int m_bShowing = 0;  // values being shown: their edits are no changes of the user
    BOOL m_bShowDefault = FALSE;
    int m_bMeasured = 0;
    CButton m_defaultButton;
};
