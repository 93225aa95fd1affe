/*
 * Hosts a dialog template inside a docking pane by means of an inner dialog, the body. Create
 * checks the template and stores its number, PlaceCreated makes the body from it, and each WM_SIZE
 * fits the body to the client area. Notices, keys and data exchange go the other way, from the
 * body to the pane, so derived panes handle them as their own.
 */
#include "platform/ui/PaneDialog.h"

#include <QDockWidget>
#include <QLayout>
#include <QMainWindow>

#include "platform/res/DialogRes.h"
#include "platform/ui/FrameWnd.h"

IMPLEMENT_DYNAMIC(CPaneDialog, CDockablePane)

// The template's window inside the pane: it hands the controls' notices to the pane and keeps
// Enter and Escape from closing anything.
class CPaneDialog::CBody : public CDialog {
public:
    explicit CBody(CPaneDialog& pane) : m_pane(pane) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // When the pane's window is already gone, the dialog handles the notice itself.
        if (IsPaneNotice(message) && ::IsWindow(m_pane.GetSafeHwnd()))
            return m_pane.SendMessage(message, wParam, lParam);
        return CDialog::WindowProc(message, wParam, lParam);
    }
    void OnOK() override {}
    void OnCancel() override {}
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        // The pane looks first; the dialog's key handling runs only if the pane did not consume
        // the message.
        return m_pane.PreTranslateBodyMessage(pMsg) || CDialog::PreTranslateMessage(pMsg);
    }

protected:
    // This closes the loop of UpdateData: the pane calls the body's, which comes back here and
    // runs the pane's exchange with the body's controls.
    void DoDataExchange(CDataExchange* pDX) override { m_pane.DoDataExchange(pDX); }

private:
    static bool IsPaneNotice(UINT message)
    {
        return message == WM_COMMAND || message == WM_NOTIFY || message == WM_DRAWITEM || message == WM_MEASUREITEM;
    }

    CPaneDialog& m_pane;
};

// The pane is still under construction here, so the body may only store the reference and not call
// through it.
CPaneDialog::CPaneDialog() : m_pBody(std::make_unique<CBody>(*this)) {}

// Defined here because destroying the unique_ptr needs the complete CBody, which the header only
// declares.
CPaneDialog::~CPaneDialog() = default;

BOOL CPaneDialog::Create(LPCTSTR lpszCaption, CWnd* pParentWnd, CSize sizeDefault, UINT nIDTemplate, DWORD nStyle,
                         UINT nID)
{
    const tagDIALOG_RES* res = FindDialogResource(nIDTemplate);
    if (res == nullptr || (res->style & WS_CHILD) == 0)
        return FALSE;
    // Must be set before the base Create, since PlaceCreated reads it during creation.
    m_nIDTemplate = nIDTemplate;
    return CDockablePane::Create(lpszCaption, pParentWnd, sizeDefault, TRUE, nID, nStyle);
}

void CPaneDialog::PlaceCreated(const CREATESTRUCT& cs)
{
    // The body is made inside the pane's client once it stands, before the pane's own creation
    // handler runs.
    CDockablePane::PlaceCreated(cs);
    m_pBody->Create(m_nIDTemplate, this);
}

LRESULT CPaneDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The body follows every size change, whatever the derived pane's handlers do.
    if (message == WM_SIZE)
        PlaceBody();
    return CDockablePane::WindowProc(message, wParam, lParam);
}

void CPaneDialog::PlaceBody()
{
    // Size messages can arrive before the body has a window, or when its template could not be
    // made.
    if (!::IsWindow(m_pBody->GetSafeHwnd()))
        return;
    CRect client;
    GetClientRect(&client);
    m_pBody->MoveWindow(0, 0, client.Width(), client.Height(), FALSE);
    // Shows the body without activating it, so a resize does not move the focus.
    m_pBody->ShowWindow(SW_SHOWNA);
}

CWnd* CPaneDialog::GetItem(int nID) const
{
    return ::IsWindow(m_pBody->GetSafeHwnd()) ? m_pBody->GetDlgItem(nID) : nullptr;
}

BOOL CPaneDialog::UpdateData(BOOL bSaveAndValidate)
{
    return m_pBody->UpdateData(bSaveAndValidate);
}

void CPaneDialog::DoDataExchange(CDataExchange*) {}

void CPaneDialog::SetPaneHeight(int cy)
{
    auto* dock = qobject_cast<QDockWidget*>(GetWidget());
    auto* body = dock != nullptr ? qobject_cast<QMainWindow*>(dock->parentWidget()) : nullptr;
    // A floating pane, or one outside a main window, has no dock layout to ask, so its window is
    // resized directly at its present width.
    if (body == nullptr || dock->isFloating()) {
        CRect rect;
        GetWindowRect(&rect);
        MoveWindow(0, 0, rect.Width(), cy);
        return;
    }
    body->resizeDocks({dock}, {cy}, Qt::Vertical);
    // Applies the layout now rather than at the next event loop pass, so the new height holds when
    // this returns.
    if (QLayout* layout = body->layout())
        layout->activate();
}

void CPaneDialog::SetMinimumPaneSize(CSize size)
{
    // Before the pane has a widget the request is dropped, not remembered, so call this after
    // Create.
    if (QWidget* outer = GetWidget())
        outer->setMinimumSize(size.cx, size.cy);
}

CDialog& CPaneDialog::GetBody()
{
    return *m_pBody;
}
