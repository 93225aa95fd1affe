/*
 * Builds dialog windows from templates, runs them modally or modelessly, and does their keyboard
 * handling. BuildWindow makes the window and controls and then sends WM_INITDIALOG; Create shows
 * the result, while DoModal also disables the owner and runs a nested event loop. EndDialog
 * records the answer and asks that loop to exit, and DoModal then takes the window down. Running
 * modal dialogs share one stack of window handles, which is used to choose owners and to end the
 * loops. Keys come in through PreTranslateMessage, and focus moves by walking the list of shown,
 * enabled controls.
 */
#include "platform/ui/Dialog.h"

#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/gdi/SysColor.h"
#include "platform/res/DialogRes.h"
#include "platform/sys/WinThread.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CtrlFactory.h"
#include "platform/ui/CtrlSubclass.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ModalKeyRedirect.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WndState.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_MESSAGE(DM_GETDEFID, OnGetDefID)
    ON_MESSAGE(DM_SETDEFID, OnSetDefID)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace {

CDialog::ModalHook& Hook()
{
    static CDialog::ModalHook hook;
    return hook;
}

// The windows of the running modal dialogs, outermost first.
std::vector<HWND>& ModalStack()
{
    static std::vector<HWND> stack;
    return stack;
}

// A modal dialog's place on the stack while its loop runs.
class CModalEntry {
public:
    explicit CModalEntry(HWND hWnd) : m_hWnd(hWnd) { ModalStack().push_back(hWnd); }
    // Removes by handle, not from the top, so the right entry goes whatever else is on the stack.
    // DoModal holds the entry as a local, which takes it off on every way out.
    ~CModalEntry() { std::erase(ModalStack(), m_hWnd); }
    CModalEntry(const CModalEntry&) = delete;
    CModalEntry& operator=(const CModalEntry&) = delete;

private:
    HWND m_hWnd;
};

// Asks a control which keys it wants and what kind of button it is. A null control answers 0, so
// callers can pass the result of a failed lookup and test bits straight away.
UINT DlgCode(CWnd* pWnd, UINT vk = 0, const MSG* pMsg = nullptr)
{
    return pWnd != nullptr ? static_cast<UINT>(pWnd->SendMessage(WM_GETDLGCODE, vk, reinterpret_cast<LPARAM>(pMsg)))
                           : 0;
}

bool IsShownAndEnabled(const CWnd* pWnd)
{
    // One masked comparison checks both bits: WS_VISIBLE has to be set and WS_DISABLED clear. Only
    // the window's own style is read, not its ancestors'.
    return (pWnd->GetStyle() & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE;
}

// A child dialog or a WS_EX_CONTROLPARENT window: its controls take part in its parent's tabbing.
bool IsControlParent(CWnd* pWnd)
{
    const auto* pDialog = dynamic_cast<const CDialog*>(pWnd);
    return (pDialog != nullptr && (pWnd->GetStyle() & WS_CHILD) != 0) || (pWnd->GetExStyle() & WS_EX_CONTROLPARENT) != 0;
}

// Walks depth first in child order, which makes that order the tab order. A container is replaced
// by its contents and is not listed itself; a hidden or disabled one drops out with all it holds.
void CollectControls(const CWnd* pParent, std::vector<CWnd*>& out)
{
    for (HWND hChild : pParent->State().children) {
        CWnd* pChild = CWnd::FromHandle(hChild);
        if (pChild == nullptr || !IsShownAndEnabled(pChild))
            continue;
        if (IsControlParent(pChild))
            CollectControls(pChild, out);
        else
            out.push_back(pChild);
    }
}

// The radio button of pRadio's group that is checked, else pRadio.
CWnd* CheckedOfGroup(CDialog& dlg, CWnd* pRadio)
{
    if ((DlgCode(pRadio) & DLGC_RADIOBUTTON) == 0)
        return pRadio;
    // The walk stops at the first control seen twice: a hidden or disabled starting button is not
    // in the group its shown neighbours walk, so the walk would never come back to it.
    std::vector<CWnd*> seen;
    // Starts at pRadio itself, so a checked button is returned at once. In a group A, B, C with C
    // checked, a call with A walks A, B, C and returns C; with none checked it returns A.
    for (CWnd* p = pRadio; p != nullptr && std::find(seen.begin(), seen.end(), p) == seen.end();
         p = dlg.GetNextDlgGroupItem(p)) {
        if ((DlgCode(p) & DLGC_RADIOBUTTON) != 0 && p->SendMessage(BM_GETCHECK) == BST_CHECKED)
            return p;
        seen.push_back(p);
    }
    return pRadio;
}

}  // namespace

CDialog::CDialog()
{
    AfxInstallTakeOver();
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDHelp(nIDTemplate), m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd)
{
    AfxInstallTakeOver();
}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : CDialog(static_cast<UINT>(reinterpret_cast<UINT_PTR>(lpszTemplateName)), pParentWnd)
{
}

CDialog::~CDialog()
{
    // Runs while the font and the owned controls still exist, since members are destroyed after
    // this body. The derived part is already gone, so virtual calls made from here reach CDialog's
    // versions. The handle check leaves alone a window that no longer maps to this object.
    if (m_hWnd != nullptr && FromHandle(m_hWnd) == this)
        DestroyWindow();
}

CDialog::ModalHook CDialog::SetModalHook(ModalHook hook)
{
    ModalHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

// ---- making the window

void CDialog::CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent)
{
    if ((cs.style & WS_CHILD) != 0) {
        CWnd::CreateWidgets(cs, pParent);
        return;
    }
    // A pop-up dialog's frame is the desktop's; the window is its client area.
    CREATESTRUCT inner = cs;
    // WS_CAPTION is made of WS_BORDER and WS_DLGFRAME, so the copy loses its caption bits here.
    // The window flags below are therefore worked out from cs, not from inner.
    inner.style &= ~static_cast<LONG>(WS_BORDER | WS_DLGFRAME | WS_THICKFRAME);
    inner.dwExStyle &= ~(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE);
    CWnd::CreateWidgets(inner, pParent);
    QWidget* outer = State().pOuter;
    Qt::WindowFlags flags = Qt::Dialog;
    // WS_CAPTION is two bits, so it is compared whole: a window with only WS_BORDER would pass a
    // non-zero test and get a title bar.
    if ((cs.style & WS_CAPTION) == WS_CAPTION)
        flags |= Qt::WindowTitleHint | Qt::CustomizeWindowHint;
    else
        flags |= Qt::FramelessWindowHint;
    if ((cs.style & WS_SYSMENU) != 0)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if ((cs.style & WS_MINIMIZEBOX) != 0 && (cs.style & WS_CAPTION) == WS_CAPTION)
        flags |= Qt::WindowMinimizeButtonHint;
    if ((cs.dwExStyle & WS_EX_TOPMOST) != 0)
        flags |= Qt::WindowStaysOnTopHint;
    outer->setWindowFlags(flags);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_nIDTemplate = nIDTemplate;
    // A null argument keeps the parent given to the constructor.
    if (pParentWnd != nullptr)
        m_pParentWnd = pParentWnd;
    CWnd* pOwner = m_pParentWnd;
    if (pOwner == nullptr)
        pOwner = DefaultOwner();
    if (!BuildWindow(pOwner))
        return FALSE;
    // The WM_INITDIALOG handler has run by now and may have destroyed the window, hence the check
    // here and in the result.
    if (m_bShowAfterCreate && ::IsWindow(m_hWnd))
        ShowWindow(SW_SHOW);
    return ::IsWindow(m_hWnd);
}

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    return Create(static_cast<UINT>(reinterpret_cast<UINT_PTR>(lpszTemplateName)), pParentWnd);
}

BOOL CDialog::BuildWindow(CWnd* pOwner)
{
    const tagDIALOG_RES* res = FindDialogResource(m_nIDTemplate);
    if (res == nullptr || !BuildFromTemplate(*res, pOwner))
        return FALSE;
    // Only a pop-up placed at 0, 0 without DS_ABSALIGN is a candidate for centring; any other
    // template position is taken as meant.
    RunInitDialog((res->style & (WS_CHILD | DS_ABSALIGN)) == 0 && res->x == 0 && res->y == 0);
    return ::IsWindow(m_hWnd);
}

BOOL CDialog::BuildFromTemplate(const tagDIALOG_RES& res, CWnd* pOwner)
{
    // One object holds one window at a time; a second build is refused before the font and
    // controls of the first are touched.
    if (::IsWindow(m_hWnd))
        return FALSE;
    const bool bChild = (res.style & WS_CHILD) != 0;
    if (bChild && pOwner == nullptr)
        return FALSE;
    m_font.DeleteObject();
    // CreatePointFont takes tenths of a point, so a template size of 9 becomes 90, which is also
    // the size used when the template gives none.
    m_font.CreatePointFont(res.pointSize > 0 ? res.pointSize * 10 : 90,
                           res.faceName != nullptr && *res.faceName != '\0' ? res.faceName : "細明體");
    // Has to come before the first MapDialogRect, which scales by m_baseUnits, and after the font
    // it is measured from.
    m_baseUnits = AfxGetDialogBaseUnits(&m_font);
    CRect rect(res.x, res.y, res.x + res.cx, res.y + res.cy);
    MapDialogRect(&rect);
    // A pop-up's template position counts from the owner's client area. The offset is in pixels,
    // so it is added after the mapping from dialog units.
    if (!bChild && pOwner != nullptr && (res.style & DS_ABSALIGN) == 0) {
        CPoint origin(0, 0);
        pOwner->ClientToScreen(&origin);
        rect.OffsetRect(origin.x, origin.y);
    }
    m_bShowAfterCreate = (res.style & WS_VISIBLE) != 0;
    m_ownedControls.clear();
    m_nDefID = 0;
    // Created hidden, so the dialog does not appear before its controls exist and WM_INITDIALOG
    // has filled them. The template's wish is kept in m_bShowAfterCreate.
    if (!CreateEx(res.exStyle, nullptr, res.caption, res.style & ~WS_VISIBLE, rect, pOwner, 0))
        return FALSE;
    SetBackgroundColor(GetSysColor(COLOR_BTNFACE));
    for (const tagDLGITEM_RES& item : res.items) {
        CRect r(item.x, item.y, item.x + item.cx, item.y + item.cy);
        MapDialogRect(&r);
        std::unique_ptr<CWnd> pCtrl = AfxMakeControlOfClass(item.className);
        // Going through WORD keeps ids to 16 bits: an id of -1 becomes 65535, not 4294967295.
        const auto nID = static_cast<UINT>(static_cast<WORD>(item.id));
        // A control that cannot be created is dropped and the rest of the dialog is still built,
        // so later lookups of its id can find nothing.
        if (!pCtrl->CreateEx(item.exStyle, item.className, item.text, item.style | WS_CHILD, r, this, nID))
            continue;
        pCtrl->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(&m_font), FALSE);
        // The first default push button in template order wins; later ones do not replace it.
        if (m_nDefID == 0 && (DlgCode(pCtrl.get()) & DLGC_DEFPUSHBUTTON) != 0)
            m_nDefID = nID;
        AdoptControl(std::move(pCtrl));
    }
    return TRUE;
}

void CDialog::AdoptControl(std::unique_ptr<CWnd> pCtrl)
{
    m_ownedControls.push_back(std::move(pCtrl));
}

void CDialog::RunInitDialog(bool bCenter)
{
    // Kept in a local because the handler may destroy the window, after which m_hWnd can no longer
    // be used to tell whether this dialog still has it.
    const HWND hWnd = m_hWnd;
    std::vector<CWnd*> items = TabItems();
    const auto first = std::find_if(items.begin(), items.end(), [](CWnd* p) { return (p->GetStyle() & WS_TABSTOP) != 0; });
    CWnd* pFirst = first != items.end() ? *first : nullptr;
    CRect before;
    GetWindowRect(&before);
    const LRESULT result = SendMessage(WM_INITDIALOG, reinterpret_cast<WPARAM>(pFirst != nullptr ? pFirst->GetSafeHwnd() : nullptr), 0);
    if (FromHandle(hWnd) != this)
        return;
    // A non-zero answer asks for the focus to go to the first tab stop, or to the checked radio
    // button of its group. Zero means the handler has placed the focus itself, so it is left
    // there.
    if (result != 0 && pFirst != nullptr && ::IsWindow(pFirst->GetSafeHwnd()))
        GotoDlgCtrl(CheckedOfGroup(*this, pFirst));
    CRect after;
    GetWindowRect(&after);
    // If the handler moved or resized the dialog, the rectangles differ and its placement stands.
    if (bCenter && before == after)
        CenterWindow();
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    return OnInitDialog();
}

BOOL CDialog::OnInitDialog()
{
    // Loads the controls from the members. An override that does not call this one starts with the
    // controls as the template made them, unless it calls UpdateData(FALSE) itself.
    UpdateData(FALSE);
    return TRUE;
}

CWnd* CDialog::DefaultOwner() const
{
    // The parent may have lost its window since it was given, so the handle is checked before use.
    // Otherwise the main window serves, except when that is this very dialog, which cannot own
    // itself.
    if (m_pParentWnd != nullptr && ::IsWindow(m_pParentWnd->GetSafeHwnd()))
        return m_pParentWnd->GetTopLevelParent();
    CWinThread* pThread = AfxGetThread();
    auto* pMain = pThread != nullptr ? dynamic_cast<CWnd*>(pThread->m_pMainWnd) : nullptr;
    return pMain != nullptr && pMain != this ? pMain : nullptr;
}

CWnd* CDialog::ModalOwner() const
{
    CWnd* pOwner = DefaultOwner();
    CDialog* pModal = GetInnermostModal();
    const bool bParentGiven = m_pParentWnd != nullptr && pOwner != nullptr;
    if (pModal != nullptr && pModal != this && (!bParentGiven || !pOwner->IsWindowEnabled()))
        pOwner = pModal;
    return BlockingWindowOver(pOwner);
}

CWnd* CDialog::BlockingWindowOver(CWnd* pOwner) const
{
    // Qt refuses input to every window outside the one it holds modal (the progress window),
    // and a window manager keeps that one above its siblings: a dialog it does not own would
    // open beneath it, unanswerable.
    QWidget* blocking = QApplication::activeModalWidget();
    CWnd* pBlocking = blocking != nullptr && blocking->isVisible() ? FromWidget(blocking) : nullptr;
    if (pBlocking == nullptr || pBlocking == this)
        return pOwner;
    // Climbs from the owner through its parents. Reaching the blocking widget means that the owner
    // is that window or was opened over it, so the owner can stay.
    for (const QWidget* w = pOwner != nullptr ? pOwner->GetWidget() : nullptr; w != nullptr; w = w->parentWidget()) {
        if (w == blocking)
            return pOwner;
    }
    return pBlocking;
}

void CDialog::StandClearOfBlockingWindow()
{
    // Window managers keep the window Qt holds modal above the other windows of the program,
    // whatever it owns, so a dialog that covers it goes below it, else above it.
    QWidget* blocking = QApplication::activeModalWidget();
    QWidget* outer = GetWidget();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (blocking == nullptr || outer == nullptr || blocking == outer || !blocking->isVisible() || screen == nullptr)
        return;
    constexpr int kGap = 12;
    const QRect held = blocking->frameGeometry();
    // Not shown yet, the dialog has no frame: it gets one like the blocking window's, and a
    // window manager may hang it above or below the position given.
    const int frame = held.height() - blocking->height();
    const int titleBar = blocking->geometry().top() - held.top();
    const int height = outer->height() + frame;
    // The dialog's expected rectangle is widened by the gap on all sides, so one that merely comes
    // within 12 pixels of the blocking window is moved too.
    if (!QRect(outer->pos(), QSize(outer->width(), height)).adjusted(-kGap, -kGap, kGap, kGap).intersects(held))
        return;
    const QRect work = screen->availableGeometry();
    // Tries below first, then above. With the blocking frame from 300 to 599, a title bar of 30
    // and a framed height of 430, y is 599 + 12 + 30 = 641. If the work area ends at 1000, 641 +
    // 430 is too low, and above gives 300 - 12 - 430 = -142. That is over the top, so the dialog
    // stays where it was.
    int y = held.bottom() + kGap + titleBar;
    if (y + height > work.bottom())
        y = held.top() - kGap - height;
    if (y < work.top())
        return;
    SetWindowPos(nullptr, outer->x(), y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CDialog* CDialog::GetInnermostModal()
{
    const std::vector<HWND>& stack = ModalStack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        auto* pDialog = dynamic_cast<CDialog*>(FromHandle(*it));
        // Skips a dialog that was ended but whose DoModal has not yet returned; it must not become
        // the owner of a new one. A handle without a live dialog gives null and is skipped as
        // well.
        if (pDialog != nullptr && pDialog->m_pLoop != nullptr && !pDialog->m_bEnded)
            return pDialog;
    }
    return nullptr;
}

bool CDialog::IsInModalLoop()
{
    for (HWND hWnd : ModalStack()) {
        if (auto* pDialog = dynamic_cast<CDialog*>(FromHandle(hWnd)); pDialog != nullptr && pDialog->m_pLoop != nullptr)
            return true;
    }
    return false;
}

void CDialog::EndModalLoops()
{
    // An open pop-up menu runs a loop of its own; it closes as if dismissed, before its window goes.
    constexpr int kMaxPopups = 16;
    // Bounded, so a pop-up that refuses to close, or opens another in its place, cannot hold the
    // program here.
    for (int i = 0; i < kMaxPopups && QApplication::activePopupWidget() != nullptr; ++i)
        QApplication::activePopupWidget()->close();
    // Works on a copy, so the walk stays valid if code run by EndedAnswer changes the stack. It
    // goes from the innermost outwards and leaves dialogs that already have an answer alone.
    const std::vector<HWND> running = ModalStack();
    for (auto it = running.rbegin(); it != running.rend(); ++it) {
        if (auto* pDialog = dynamic_cast<CDialog*>(FromHandle(*it)); pDialog != nullptr && !pDialog->m_bEnded)
            pDialog->EndDialog(pDialog->EndedAnswer());
    }
}

int CDialog::EndedAnswer() const
{
    return IDCANCEL;
}

bool CDialog::IsChildDialog() const
{
    return (GetStyle() & WS_CHILD) != 0;
}

// ---- modal loop

INT_PTR CDialog::DoModal()
{
    // Runs in a fixed order: find the owner, build, disable the owner, show, loop, enable the
    // owner, destroy, restore the focus. An object that already has a window is refused.
    if (::IsWindow(m_hWnd))
        return -1;
    CWnd* pOwner = ModalOwner();
    // As the system does when the owner is activated again: the focus goes back where it was.
    const CWnd* pFocus = CWnd::GetFocus();
    // Remembered as a handle, not a pointer, because the focused window may be gone by the time
    // the dialog closes.
    const HWND hFocusBefore = pFocus != nullptr ? pFocus->GetSafeHwnd() : nullptr;
    // -1 stands for "no answer yet" throughout this method, so it is not usable as a value for
    // EndDialog.
    m_nModalResult = -1;
    m_bEnded = false;
    QEventLoop loop;
    // Set before the window is built, so an EndDialog called from OnInitDialog takes the modal
    // path. The loop is not running then and the exit has no effect; the recorded answer is what
    // keeps it from starting below.
    m_pLoop = &loop;
    if (!BuildWindow(pOwner) || !::IsWindow(m_hWnd)) {
        m_pLoop = nullptr;
        return m_nModalResult != -1 ? m_nModalResult : -1;
    }
    const HWND hWnd = m_hWnd;
    const HWND hOwner = pOwner != nullptr ? pOwner->GetSafeHwnd() : nullptr;
    // Only an owner that was enabled is disabled here, and only that one is enabled again
    // afterwards. An owner already disabled by an outer dialog stays so.
    const bool bDisableOwner = pOwner != nullptr && pOwner->IsWindowEnabled();
    if (bDisableOwner)
        pOwner->EnableWindow(FALSE);
    // Made after the build, so during OnInitDialog this dialog is not yet on the stack and
    // GetInnermostModal does not find it.
    const CModalEntry entry(hWnd);
    // The disabled owner refuses input as on Windows; Qt's own modality would drop the keys typed
    // before the window manager activates the dialog, where the redirect hands them to it.
    const CModalKeyRedirect redirect;
    // A dialog ended in OnInitDialog already has its answer and is never shown.
    if (m_nModalResult == -1) {
        StandClearOfBlockingWindow();
        ShowWindow(SW_SHOWNORMAL);
        if (Hook()) {
            // Fires once the loop starts handling events. It is tied to the loop object, so it
            // cannot fire after DoModal has left, and it carries the handle so that a window
            // destroyed meanwhile is noticed.
            QTimer::singleShot(0, &loop, [hWnd] {
                auto* pDlg = dynamic_cast<CDialog*>(FromHandle(hWnd));
                if (pDlg == nullptr || pDlg->m_pLoop == nullptr)
                    return;
                // The hook works the dialog as a user would: with the dialog active.
                if (QWidget* outer = pDlg->GetWidget(); outer != nullptr && !outer->isActiveWindow())
                    QApplication::setActiveWindow(outer);
                // Called through a copy, so the hook may install another hook while it is running.
                ModalHook hook = Hook();
                hook(*pDlg);
                // Looked up afresh, since the hook may have ended the dialog or destroyed its
                // window.
                if (auto* pStill = dynamic_cast<CDialog*>(FromHandle(hWnd)); pStill != nullptr && !pStill->m_bEnded)
                    pStill->EndDialog(IDCANCEL);
            });
        }
        // Showing the window runs handlers too, and one of them may have ended the dialog;
        // starting the loop then would wait for an exit that has already been asked for.
        if (m_nModalResult == -1)
            loop.exec(QEventLoop::DialogExec);
    }
    // Cleared before DestroyWindow and before the local loop goes out of scope, so WM_NCDESTROY or
    // a later EndDialog does not reach a dead loop.
    m_pLoop = nullptr;
    CWnd* pOwnerNow = FromHandle(hOwner);
    // Done before the dialog is hidden, so that the owner is able to take the activation when the
    // dialog goes.
    if (bDisableOwner && pOwnerNow != nullptr)
        pOwnerNow->EnableWindow(TRUE);
    if (FromHandle(hWnd) == this) {
        ShowWindow(SW_HIDE);
        DestroyWindow();
    }
    if (pOwnerNow != nullptr)
        pOwnerNow->SetActiveWindow();
    // Runs after the owner's activation, which could otherwise move the focus again. A control
    // that was hidden or disabled meanwhile is passed over.
    if (CWnd* pBack = hFocusBefore != nullptr ? FromHandlePermanent(hFocusBefore) : nullptr;
        pBack != nullptr && pBack->IsWindowVisible() && pBack->IsWindowEnabled())
        pBack->SetFocus();
    // Without an answer, as when the window was destroyed from outside, the result is a cancel.
    return m_nModalResult != -1 ? m_nModalResult : IDCANCEL;
}

void CDialog::EndDialog(int nResult)
{
    // Records the answer and returns to the caller; the window of a modal dialog still exists
    // until DoModal resumes. A modeless dialog is only hidden, so its controls can still be read,
    // and destroying it is left to its user.
    m_nModalResult = nResult;
    m_bEnded = true;
    if (m_pLoop != nullptr)
        m_pLoop->exit(0);
    else if (::IsWindow(m_hWnd))
        ShowWindow(SW_HIDE);
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The window is going away under a running loop. Without this exit DoModal would wait on a
    // dialog that nobody can answer.
    if (message == WM_NCDESTROY && m_pLoop != nullptr)
        m_pLoop->exit(0);
    return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        // Closing a dialog is its Cancel.
        SendButtonCommand(IDCANCEL);
        return 0;
    case WM_GETDLGCODE:
        return 0;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

// ---- data exchange

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    // The same DoDataExchange serves both directions: TRUE reads the controls into the members,
    // FALSE fills the controls. A refusal is recorded in dx and turned into the result.
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return dx.Failed() ? FALSE : TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

// ---- controls

void CDialog::SetDlgItemText(int nID, LPCTSTR lpszString)
{
    if (CWnd* pCtrl = GetDlgItem(nID))
        pCtrl->SetWindowText(lpszString);
}

int CDialog::GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const
{
    CWnd* pCtrl = GetDlgItem(nID);
    if (pCtrl == nullptr) {
        // The terminator is written only when the buffer has room for it, so a missing control
        // reads as an empty string.
        if (lpStr != nullptr && nMaxCount > 0)
            *lpStr = '\0';
        return 0;
    }
    return pCtrl->GetWindowText(lpStr, nMaxCount);
}

int CDialog::GetDlgItemText(int nID, std::string& rString) const
{
    CWnd* pCtrl = GetDlgItem(nID);
    rString = pCtrl != nullptr ? pCtrl->GetWindowText() : std::string();
    return static_cast<int>(rString.size());
}

void CDialog::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    // The bits are the same and the flag picks the reading: 4294967295 is written as "-1" when
    // signed and in full when not.
    const std::string text = bSigned ? std::to_string(static_cast<int>(nValue)) : std::to_string(nValue);
    SetDlgItemText(nID, text.c_str());
}

UINT CDialog::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    std::string text;
    GetDlgItemText(nID, text);
    const auto start = text.find_first_not_of(' ');
    const char* p = start == std::string::npos ? "" : text.c_str() + start;
    char* end = nullptr;
    // strtoll reports overflow only through errno and does not clear it on success, so an old
    // error would make a good number fail.
    errno = 0;
    const long long value = std::strtoll(p, &end, 10);
    // The whole text has to be a number in range: "12x" and "12 " stop before the end and fail, as
    // does empty text. "-5" passes only when signed, and comes back as 4294967291 for the caller
    // to cast to int.
    const bool bOk = end != p && *end == '\0' && errno == 0 && (bSigned || *p != '-') &&
                     (bSigned ? value >= INT32_MIN && value <= INT32_MAX : value >= 0 && value <= UINT32_MAX);
    if (lpTrans != nullptr)
        *lpTrans = bOk ? TRUE : FALSE;
    return bOk ? static_cast<UINT>(value) : 0;
}

void CDialog::CheckDlgButton(int nIDButton, UINT nCheck)
{
    if (CWnd* pCtrl = GetDlgItem(nIDButton))
        pCtrl->SendMessage(BM_SETCHECK, nCheck);
}

UINT CDialog::IsDlgButtonChecked(int nIDButton) const
{
    CWnd* pCtrl = GetDlgItem(nIDButton);
    return pCtrl != nullptr ? static_cast<UINT>(pCtrl->SendMessage(BM_GETCHECK)) : 0;
}

void CDialog::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    for (int nID = nIDFirstButton; nID <= nIDLastButton; ++nID)
        CheckDlgButton(nID, nID == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED);
}

int CDialog::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const
{
    for (int nID = nIDFirstButton; nID <= nIDLastButton; ++nID) {
        if (IsDlgButtonChecked(nID) == BST_CHECKED)
            return nID;
    }
    return 0;
}

LRESULT CDialog::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pCtrl = GetDlgItem(nID);
    return pCtrl != nullptr ? pCtrl->SendMessage(message, wParam, lParam) : 0;
}

// ---- focus and keys

std::vector<CWnd*> CDialog::TabItems() const
{
    // Collected anew on each call, so controls shown, hidden, enabled or disabled since the last
    // key are taken into account.
    std::vector<CWnd*> items;
    CollectControls(this, items);
    return items;
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (pWndCtrl == nullptr)
        return;
    // Selected before the focus arrives, so that an edit taking the focus may choose otherwise.
    if ((DlgCode(pWndCtrl) & DLGC_HASSETSEL) != 0)
        pWndCtrl->SendMessage(EM_SETSEL, 0, -1);
    pWndCtrl->SetFocus();
}

void CDialog::NextDlgCtrl()
{
    GotoDlgCtrl(CheckedOfGroup(*this, GetNextDlgTabItem(GetFocus(), FALSE)));
}

void CDialog::PrevDlgCtrl()
{
    GotoDlgCtrl(CheckedOfGroup(*this, GetNextDlgTabItem(GetFocus(), TRUE)));
}

CWnd* CDialog::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    const std::vector<CWnd*> items = TabItems();
    if (items.empty())
        return nullptr;
    // The control among the items that holds pWndCtl (an edit inside a combo box, ...).
    auto at = items.end();
    for (CWnd* p = pWndCtl; p != nullptr && at == items.end(); p = p->GetParent()) {
        at = std::find(items.begin(), items.end(), p);
        if (p == this)
            break;
    }
    const auto n = static_cast<int>(items.size());
    // When pWndCtl is not among the items, the start lies one step before the wanted end: with
    // five items, forward starts at 4 and steps to 0, backward starts at 0 and steps to 4.
    int index = at != items.end() ? static_cast<int>(at - items.begin()) : (bPrevious ? 0 : n - 1);
    // After n steps the walk is back at its start, so a lone tab stop gets itself; null comes back
    // only when no item has WS_TABSTOP.
    for (int step = 0; step < n; ++step) {
        // Adding n - 1 steps back without going negative: from 0 of 5, (0 + 4) % 5 is 4.
        index = (index + (bPrevious ? n - 1 : 1)) % n;
        if ((items[static_cast<size_t>(index)]->GetStyle() & WS_TABSTOP) != 0)
            return items[static_cast<size_t>(index)];
    }
    return nullptr;
}

CWnd* CDialog::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    if (pWndCtl == nullptr)
        return nullptr;
    CWnd* pParent = pWndCtl->GetParent();
    if (pParent == nullptr)
        return nullptr;
    const std::vector<HWND>& siblings = pParent->State().children;
    const auto self = std::find(siblings.begin(), siblings.end(), pWndCtl->GetSafeHwnd());
    if (self == siblings.end())
        return nullptr;
    // The group: from the sibling with WS_GROUP at or before pWndCtl up to the next one.
    auto first = self;
    // If no sibling before it has WS_GROUP, the group begins at the first sibling.
    while (first != siblings.begin()) {
        CWnd* p = FromHandle(*first);
        if (p != nullptr && (p->GetStyle() & WS_GROUP) != 0)
            break;
        --first;
    }
    std::vector<CWnd*> group;
    for (auto it = first; it != siblings.end(); ++it) {
        CWnd* p = FromHandle(*it);
        if (p == nullptr)
            continue;
        if (it != first && (p->GetStyle() & WS_GROUP) != 0)
            break;
        // pWndCtl is kept even when hidden or disabled, so the search below finds it and the index
        // is valid. Its neighbours have to be shown and enabled.
        if (p == pWndCtl || IsShownAndEnabled(p))
            group.push_back(p);
    }
    const auto at = std::find(group.begin(), group.end(), pWndCtl);
    const auto n = static_cast<int>(group.size());
    const int index = static_cast<int>(at - group.begin());
    // Wraps at both ends: in a group A, B, C, next after C is A and previous to A is C. A group of
    // one returns pWndCtl itself.
    return group[static_cast<size_t>((index + (bPrevious ? n - 1 : 1)) % n)];
}

void CDialog::SetDefID(UINT nID)
{
    SendMessage(DM_SETDEFID, nID);
}

DWORD CDialog::GetDefID() const
{
    return static_cast<DWORD>(::SendMessage(m_hWnd, DM_GETDEFID, 0, 0));
}

LRESULT CDialog::OnGetDefID(WPARAM, LPARAM)
{
    // The high word tells a real default id from none; GetDefID's callers test it before they use
    // the low word.
    return m_nDefID != 0 ? MAKELONG(static_cast<WORD>(m_nDefID), DC_HASDEFID) : 0;
}

LRESULT CDialog::OnSetDefID(WPARAM wParam, LPARAM)
{
    const auto nNew = static_cast<UINT>(wParam);
    // The old button is restyled first and the new one last. When both are the same id, each pass
    // sets the default style, so the button keeps it. Controls that do not report themselves as
    // push buttons are left as they are.
    for (UINT nID : {m_nDefID, nNew}) {
        CWnd* pButton = nID != 0 ? GetDlgItem(static_cast<int>(nID)) : nullptr;
        const UINT code = DlgCode(pButton);
        if ((code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0)
            pButton->SendMessage(BM_SETSTYLE, nID == nNew ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
    m_nDefID = nNew;
    return TRUE;
}

void CDialog::MapDialogRect(LPRECT lpRect) const
{
    AfxDialogUnitsToPixels(lpRect, m_baseUnits);
}

CWnd* CDialog::FocusedControl() const
{
    CWnd* pFocus = GetFocus();
    // Focus in another window counts as none, so keys are not applied to a control outside this
    // dialog.
    return pFocus != nullptr && (pFocus == this || IsChild(pFocus)) ? pFocus : nullptr;
}

void CDialog::SendButtonCommand(int nID)
{
    CWnd* pButton = GetDlgItem(nID);
    // A disabled button blocks its command, so Escape does nothing while the Cancel button is
    // disabled. With no such button the command is still sent, so a dialog without one can be
    // cancelled.
    if (pButton != nullptr && !pButton->IsWindowEnabled())
        return;
    SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nID), static_cast<WORD>(BN_CLICKED)),
                reinterpret_cast<LPARAM>(pButton != nullptr ? pButton->GetSafeHwnd() : nullptr));
}

void CDialog::PressDefault(CWnd* pFocus)
{
    // A focused push button takes Enter ahead of the default button. With the focus elsewhere the
    // default id is used, or IDOK when there is none.
    if ((DlgCode(pFocus) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0) {
        pFocus->SendMessage(BM_CLICK);
        return;
    }
    const DWORD def = GetDefID();
    SendButtonCommand(HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK);
}

bool CDialog::HandleKey(UINT vk, CWnd* pFocus, UINT code)
{
    // True means the key was used up, even if nothing moved; false leaves it to the focused
    // control. The code argument holds that control's wishes, and DLGC_WANTALLKEYS turns off each
    // of the keys handled here.
    const bool bShift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    switch (vk) {
    case VK_TAB:
        // Tab with Ctrl held is not a dialog key and is passed on.
        if ((code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) != 0 || (GetKeyState(VK_CONTROL) & 0x8000) != 0)
            return false;
        GotoDlgCtrl(CheckedOfGroup(*this, GetNextDlgTabItem(pFocus, bShift)));
        return true;
    case VK_RETURN:
        if ((code & DLGC_WANTALLKEYS) != 0)
            return false;
        PressDefault(pFocus);
        return true;
    case VK_ESCAPE:
        if ((code & DLGC_WANTALLKEYS) != 0)
            return false;
        SendButtonCommand(IDCANCEL);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        if (pFocus == nullptr || (code & (DLGC_WANTARROWS | DLGC_WANTALLKEYS)) != 0)
            return false;
        CWnd* pNext = GetNextDlgGroupItem(pFocus, vk == VK_LEFT || vk == VK_UP);
        // A control alone in its group keeps the focus, but the arrow still counts as handled.
        if (pNext == nullptr || pNext == pFocus)
            return true;
        GotoDlgCtrl(pNext);
        // Arrowing onto a radio button also chooses it. The click follows the focus move, so its
        // handlers run with the new button focused.
        if ((DlgCode(pNext) & DLGC_RADIOBUTTON) != 0)
            pNext->SendMessage(BM_CLICK);
        return true;
    }
    default:
        return false;
    }
}

BOOL CDialog::IsDialogMessage(LPMSG lpMsg)
{
    if (lpMsg == nullptr || lpMsg->message != WM_KEYDOWN)
        return FALSE;
    CWnd* pTarget = FromHandle(lpMsg->hwnd);
    if (pTarget == nullptr || (pTarget != this && !IsChild(pTarget)))
        return FALSE;
    // The focused control decides, not the window the message was sent to; the target stands in
    // only when the focus is outside the dialog.
    CWnd* pFocus = FocusedControl();
    if (pFocus == nullptr)
        pFocus = pTarget;
    const auto vk = static_cast<UINT>(lpMsg->wParam);
    // The message goes along with the question, so a control can answer differently for each key.
    // Focus on the dialog itself counts as no control, with no wishes.
    const UINT code = pFocus != this ? DlgCode(pFocus, vk, lpMsg) : 0;
    return HandleKey(vk, pFocus != this ? pFocus : nullptr, code) ? TRUE : FALSE;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    // A dialog inside another dialog leaves the keys to the one around it.
    if (IsChildDialog()) {
        // Looks through all the ancestors, as plain windows may lie between the two dialogs. A
        // child dialog with no dialog around it handles its keys itself.
        for (CWnd* p = GetParent(); p != nullptr; p = p->GetParent()) {
            if (dynamic_cast<CDialog*>(p) != nullptr)
                return FALSE;
        }
    }
    return IsDialogMessage(pMsg);
}
