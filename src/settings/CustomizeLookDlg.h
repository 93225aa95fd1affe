// CCustomizeLookDlg: the interface customisation dialog "界面定制": the looks "傳統風格",
// "Office XP 風格" and "漸變色風格" (0 to 2). A choice takes effect at once (ApplyVisualLook);
// Cancel brings back the look it started with. After IDOK GetLook gives the chosen look, which
// the caller keeps (g_Options.System.nVisualLook) and applies again at the next start.
// User-interface thread only.
#pragma once

#include "widgets/OkCancelDlg.h"

class CCustomizeLookDlg : public COkCancelDlg {
public:
    explicit CCustomizeLookDlg(int nLook, CWnd* pParentWnd = nullptr);

    int GetLook() const { return m_nLook; }

    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    DECLARE_MESSAGE_MAP()

    void OnLookChosen(UINT nID);

    int m_nLook;
    int m_nStartLook;
};
