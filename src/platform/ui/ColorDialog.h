// CColorDialog: the colour chooser over QColorDialog, with the program's sixteen custom colours
// (kept for the whole run, as Windows keeps them per program). User-interface thread only.
#pragma once

#include "platform/ui/CommonDialog.h"
#include "platform/ui/CommonDialogDefs.h"

class CColorDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CColorDialog)

public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);

    COLORREF GetColor() const { return m_cc.rgbResult; }
    // While the dialog runs, its chooser shows the colour too.
    void SetCurrentColor(COLORREF clr);
    // The sixteen custom colours every colour dialog starts from.
    static COLORREF* GetSavedCustomColors();

    CHOOSECOLOR m_cc;

protected:
    QDialog* MakeChooser() override;
    void TakeResult(QDialog* pChooser) override;
    std::string Title() const override;
};
