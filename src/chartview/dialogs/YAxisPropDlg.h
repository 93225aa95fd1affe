// CYAxisPropDlg: the scale of the main chart's price axis: a fixed maximum, a fixed minimum and a
// major unit (the minor unit's controls stay hidden), or limits that follow the bars only. The
// caller fills the members from the axis before DoModal and stores them back after IDOK. Modal;
// user-interface thread only.
#pragma once

#include "platform/ui/Dialog.h"
#include "widgets/MyButton.h"

class CYAxisPropDlg : public CDialog {
public:
    explicit CYAxisPropDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // While the limits follow the bars the fixed values do not apply: their checks go off.
    void OnFollowBars();
    // The values contradict each other or leave no unit.
    bool IsScaleSound() const;

    int m_bFixedMax = 0;
    int m_bFixedMin = 0;
    int m_bMajorUnit = 0;
    int m_bMinorUnit = 0;
    float m_fMax = 0.0f;
    float m_fMin = 0.0f;
    float m_fMajorUnit = 0.0f;
    float m_fMinorUnit = 0.0f;
    int m_bFollowBars = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    DECLARE_MESSAGE_MAP()

    CMyButton m_btnOK;
    CMyButton m_btnCancel;
};
