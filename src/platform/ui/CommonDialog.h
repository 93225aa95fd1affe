// CCommonDialog: base of the common dialogs that show a Qt chooser (files, folders, colours)
// inside a dialog of the layer, so that DoModal, the owner's disabling and the modal test hook
// work as for any dialog. The chooser's OK and Cancel end the dialog with IDOK or IDCANCEL.
// User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/Dialog.h"

class QDialog;

class CCommonDialog : public CDialog {
    DECLARE_DYNAMIC(CCommonDialog)

public:
    explicit CCommonDialog(CWnd* pParentWnd);

    // Platform side (tests): the chooser while the dialog runs, null otherwise.
    QDialog* GetChooser() const;

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // IDOK (the Enter key, a command sent by a program) answers as the chooser's own OK.
    void OnOK() override;

protected:
    BOOL BuildWindow(CWnd* pOwner) override;
    // Makes the chooser, set up from the dialog's members (no parent yet).
    virtual QDialog* MakeChooser() = 0;
    // The chooser was accepted: take its answer into the members.
    virtual void TakeResult(QDialog* pChooser) = 0;
    virtual std::string Title() const = 0;
    // A path as the program writes it, with '/' for Qt: C:\dir gives C:/dir; null gives "".
    static std::string Slashed(const char* path);

private:
    void Finished(int result);

    QDialog* m_pChooser = nullptr;  // a child of the window's client widget, gone with it
};
