/*
 * Hosts a Qt chooser inside a CDialog window. BuildWindow makes the chooser through the derived
 * class, creates the window around it and connects its finished signal to Finished, which takes
 * the result and ends the dialog. m_pChooser is set only while the window holds the chooser.
 */
#include "platform/ui/CommonDialog.h"

#include <QDialog>

#include "platform/gdi/SysColor.h"
#include "platform/ui/WndState.h"

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)

CCommonDialog::CCommonDialog(CWnd* pParentWnd)
{
    m_pParentWnd = pParentWnd;
}

std::string CCommonDialog::Slashed(const char* path)
{
    std::string s = path != nullptr ? path : "";
    for (char& c : s) {
        if (c == '\\')
            c = '/';
    }
    return s;
}

QDialog* CCommonDialog::GetChooser() const
{
    return m_pChooser;
}

BOOL CCommonDialog::BuildWindow(CWnd* pOwner)
{
    QDialog* chooser = MakeChooser();
    if (chooser == nullptr)
        return FALSE;
    const QSize size = chooser->sizeHint().expandedTo(QSize(320, 200));
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME;
    if (!CreateEx(0, nullptr, Title().c_str(), style, CRect(0, 0, size.width(), size.height()), pOwner, 0)) {
        // The chooser has no parent yet, so nothing else would delete it.
        delete chooser;
        return FALSE;
    }
    SetBackgroundColor(GetSysColor(COLOR_BTNFACE));
    chooser->setParent(GetClientWidget(), Qt::Widget);
    chooser->setSizeGripEnabled(false);
    chooser->setGeometry(0, 0, size.width(), size.height());
    chooser->show();
    m_pChooser = chooser;
    const HWND hWnd = m_hWnd;
    // The handle is looked up when the signal comes, so a chooser finishing after its dialog is
    // gone does nothing.
    QObject::connect(chooser, &QDialog::finished, chooser, [hWnd](int result) {
        if (auto* pDlg = dynamic_cast<CCommonDialog*>(FromHandle(hWnd)))
            pDlg->Finished(result);
    });
    RunInitDialog(true);
    return ::IsWindow(m_hWnd);
}

void CCommonDialog::Finished(int result)
{
    // The answer must be taken before EndDialog, while the chooser still exists.
    if (result == QDialog::Accepted && m_pChooser != nullptr)
        TakeResult(m_pChooser);
    EndDialog(result == QDialog::Accepted ? IDOK : IDCANCEL);
}

void CCommonDialog::OnOK()
{
    // Accepting the chooser leads back through its finished signal to Finished, so the result is
    // taken as with its own button.
    if (m_pChooser != nullptr)
        m_pChooser->accept();
    else
        CDialog::OnOK();
}

LRESULT CCommonDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The chooser goes with the window's widgets, so the pointer is dropped first.
    if (message == WM_DESTROY)
        m_pChooser = nullptr;
    if (message == WM_SIZE && m_pChooser != nullptr)
        m_pChooser->setGeometry(0, 0, LOWORD(lParam), HIWORD(lParam));
    // The chooser takes its keys itself; Escape and closing the window cancel it.
    if (message == WM_CLOSE) {
        EndDialog(IDCANCEL);
        return 0;
    }
    return CDialog::DefWindowProc(message, wParam, lParam);
}
