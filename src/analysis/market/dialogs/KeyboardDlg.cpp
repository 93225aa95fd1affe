/*
 * Collects characters typed into other windows and opens a modal window on them that lists
 * matching rows and returns the chosen one. The first accepted character is stored and a WM_CHAR
 * of 0 is posted; when that reaches OnWizardChar it runs the dialog, whose OnInitDialog takes the
 * stored text. From then on edit changes pass through OnEditUpdate to m_candidates, and the
 * owner-data list asks OnGetDispInfo for what it draws. OnOK turns the selected row into m_result,
 * which OnWizardChar moves out through GetResult. The static members hold what must exist without
 * a window: pending typing, its target and the last place.
 */
#include "analysis/market/dialogs/KeyboardDlg.h"

#include <cstdio>
#include <utility>

#include "chartview/StkChartView.h"
#include "formulas/FmlTreeWnd.h"
#include "formulas/Formula.h"
#include "formulas/FormulaKind.h"
#include "foundation/SharedImages.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "platform/sys/MessageApi.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/CursorApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WndStyles.h"
#include "res/KeyboardDlgRes.h"
#include "res/QuoteListRes.h"

std::string CKeyboardDlg::s_strTypeAhead;
// Points at the dialog on OnWizardChar's stack, so it is valid only while that DoModal runs.
CKeyboardDlg* CKeyboardDlg::s_pOpen = nullptr;
CPoint CKeyboardDlg::s_ptPlace{0, 0};
// Kept as a handle, not a CWnd pointer, so that IsWindow can still test it after the window is
// gone.
HWND CKeyboardDlg::s_hTyping = nullptr;

BEGIN_MESSAGE_MAP(CKeyboardDlg, CDialog)
    ON_EN_UPDATE(IDC_KBD_EDIT, OnEditUpdate)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_KBD_LIST, OnGetDispInfo)
    ON_NOTIFY(NM_DBLCLK, IDC_KBD_LIST, OnDblClk)
    ON_NOTIFY(LVN_BEGINDRAG, IDC_KBD_LIST, OnBeginDrag)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_MOVE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr int kOffBottom = 20;     // the wizard stands this far above the document area's bottom
constexpr UINT kMultiDay = 32882;  // the multi-day period command
constexpr UINT kMultiDayQuarter = 33280;  // ... 33281 half-year, 33282 year

// Pictures of the shared small-icon list by row kind.
constexpr int kStkImage = 0;
constexpr int kBlockImage = 1;
constexpr int kChartTypeImage = 11;
constexpr int kOtherImage = 15;
constexpr int kTemplateImage = 74;
constexpr int kLayoutImage = 75;

// Appends one code point as one to four bytes: 0x4E2D takes the three-byte branch and becomes E4
// B8 AD.
void AppendUtf8(std::string& text, UINT ch)
{
    if (ch < 0x80) {
        text += static_cast<char>(ch);
    } else if (ch < 0x800) {
        text += static_cast<char>(0xC0 | (ch >> 6));
        text += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        text += static_cast<char>(0xE0 | (ch >> 12));
        text += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (ch >> 18));
        text += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

bool IsLetter(UINT ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

// The keyboard wizard joins the program once the windows that type into it can exist.
bool JoinStartup()
{
    return AddStartupStep(
        "keyboard wizard: window", EStartupPlace::kDocument + 10,
        [] {
            SetKeyboardWizard(&CKeyboardDlg::OnWizardChar);
            SetKeyboardPending(&CKeyboardDlg::IsTypingPending);
        },
        [] {
            SetKeyboardWizard({});
            SetKeyboardPending({});
        });
}

}  // namespace

// The initializer runs JoinStartup during static initialization, so the step is registered without
// a call from elsewhere.
extern "C" const bool lanwisp_keyboard_wizard_window = JoinStartup();

CKeyboardDlg::CKeyboardDlg(int nItemFlags, CWnd* pParent) : CDialog(IDD_KEYBOARD, pParent), m_candidates(nItemFlags) {}

// Leaves an empty result behind, so a second call returns kind 0.
int CKeyboardDlg::GetResult(tagKBD_WIZARD_CHOICE& choice)
{
    choice = std::exchange(m_result, tagKBD_WIZARD_CHOICE{});
    return choice.nKind;
}

// ---- the entry

bool CKeyboardDlg::IsWizardChar(UINT nChar, BOOL bDigits)
{
    // The keypad's minus key zooms and pages; it never starts typing. Character 0 only opens.
    if (nChar == 0 || (nChar == '-' && GetKeyState(VK_SUBTRACT) < 0))
        return false;
    // While a wizard exists, every character that passed the test above belongs to it.
    if (IsLetter(nChar) || nChar >= 0x80 || s_pOpen != nullptr)
        return true;
    switch (nChar) {
    case '.':
    case '$':
    case ',':
    case '-':
    case ';':
    case '<': return true;
    default: break;
    }
    if (bDigits && nChar >= '0' && nChar <= '9')
        return true;
    // Once typing is pending, the rest of it is taken too: after "A", a "1" joins even where
    // bDigits is false.
    return !s_strTypeAhead.empty();
}

bool CKeyboardDlg::OnWizardChar(CWnd& wnd, UINT nChar, UINT, UINT nFlags, int nAcceptedKinds, BOOL bDigits,
                                tagKBD_WIZARD_CHOICE& choice)
{
    // Character 0 opens the window only with typing pending or with KBD_OPEN_EMPTY, and never a
    // second one on top of the first.
    if (nChar == 0 && (!s_strTypeAhead.empty() || nFlags == KBD_OPEN_EMPTY) && s_pOpen == nullptr) {
        CKeyboardDlg dlg(nAcceptedKinds, AfxGetMainWnd());
        // Set before DoModal, whose message loop can bring further characters back into this
        // function; they must find the open wizard.
        s_pOpen = &dlg;
        // After a cancel, choice stays as the caller passed it, yet the function still returns
        // true.
        if (dlg.DoModal() == IDOK)
            dlg.GetResult(choice);
        // Also when the window could not be made: nothing typed may stay pending.
        s_strTypeAhead.clear();
        s_pOpen = nullptr;
        return true;
    }
    // Typing that went to a window closed before its wizard opened is forgotten, so that the
    // next window typed into opens one.
    if (!s_strTypeAhead.empty() && s_pOpen == nullptr && !::IsWindow(s_hTyping))
        s_strTypeAhead.clear();
    // TypeOn refuses until the window has opened on its text; such a character goes on below and
    // joins the pending text.
    if (s_pOpen != nullptr && s_pOpen->TypeOn(nChar))
        return true;
    if (!IsWizardChar(nChar, bDigits))
        return false;
    // Must be read before the append, which makes the text non-empty. Only the first character
    // posts the opening message; later ones just add to the text.
    const bool first = s_strTypeAhead.empty();
    AppendUtf8(s_strTypeAhead, nChar);
    // The window opens when this reaches the typing window, after what is typed meanwhile.
    if (first && s_pOpen == nullptr) {
        s_hTyping = wnd.GetSafeHwnd();
        wnd.PostMessage(WM_CHAR, 0, 0);
    }
    return true;
}

// ---- the window

void CKeyboardDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KBD_LIST, m_list);
    DDX_Text(pDX, IDC_KBD_EDIT, m_strText);
}

// The order matters: the text must be final before the base call, which copies it into the edit
// box and attaches m_list, and the list can be used only after that call.
BOOL CKeyboardDlg::OnInitDialog()
{
    // The box is upper case: letters typed before it opened are capitals too.
    m_strText = std::exchange(s_strTypeAhead, std::string());
    for (char& ch : m_strText)
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    m_candidates.SetText(m_strText);
    m_strText = m_candidates.GetText();
    SendDlgItemMessage(IDC_KBD_EDIT, EM_LIMITTEXT, CKeyboardCandidates::kMaxTextChars);
    CDialog::OnInitDialog();
    // One column without a header, the list's width: the rows read as a plain list.
    CRect list;
    m_list.GetClientRect(&list);
    m_list.InsertColumn(0, "", LVCFMT_LEFT, list.Width());
    if (CImageList* images = GetSharedSmallImages())
        m_list.SetImageList(images, LVSIL_SMALL);
    Place();
    // OnEditUpdate ignores the change made while the box was being filled, so the first rows are
    // produced here. With no text the list starts empty.
    if (!m_strText.empty()) {
        m_candidates.Open(m_strText);
        ShowRows();
    }
    m_bOpened = true;
    CWnd* pEdit = GetDlgItem(IDC_KBD_EDIT);
    GotoDlgCtrl(pEdit);
    // The caret after the text, so that typing on adds to it.
    pEdit->SendMessage(EM_SETSEL, static_cast<WPARAM>(-1), -1);
    // FALSE keeps the dialog manager from moving the focus that was just set by hand.
    return FALSE;
}

// A key that reached the window typed in while the wizard is up (typed while it opened) is
// the wizard's text too, where its caret stands.
bool CKeyboardDlg::TypeOn(UINT nChar)
{
    if (!m_bOpened || nChar < 0x20)
        return false;
    std::string text;
    AppendUtf8(text, nChar >= 'a' && nChar <= 'z' ? nChar - 'a' + 'A' : nChar);  // the box is upper case
    // Replacing the selection raises EN_UPDATE, so OnEditUpdate refreshes the rows as for a key
    // typed into the box.
    SendDlgItemMessage(IDC_KBD_EDIT, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
    return true;
}

// Works out a place only while s_ptPlace is (0,0). With a document area ending at (1600, 900) on
// the screen and a 240 by 320 window, the corner is (1360, 560). m_bPlaced is set last, so that
// OnMove ignores moves made while opening.
void CKeyboardDlg::Place()
{
    CRect self;
    GetWindowRect(&self);
    CWnd* pMain = AfxGetMainWnd();
    if (s_ptPlace == CPoint(0, 0) && pMain != nullptr && pMain != this) {
        CRect area;
        pMain->GetClientRect(&area);
        pMain->ClientToScreen(&area);
        s_ptPlace = CPoint(area.right - self.Width(), area.bottom - self.Height() - kOffBottom);
    }
    SetWindowPos(nullptr, s_ptPlace.x, s_ptPlace.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_bPlaced = true;
}

// Gives the list only a row count; the first row is selected so that Enter takes it. The repaint
// is needed because the same count can stand for different rows.
void CKeyboardDlg::ShowRows()
{
    const int count = m_candidates.GetShownCount();
    m_list.SetItemCountEx(count, 0);
    if (count > 0) {
        m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_list.EnsureVisible(0, FALSE);
    }
    m_list.Invalidate();
}

void CKeyboardDlg::OnEditUpdate()
{
    if (!m_bOpened)
        return;
    GetDlgItemText(IDC_KBD_EDIT, m_strText);
    // A false answer from the candidates closes the wizard as a cancel does.
    if (!m_candidates.OnTextChanged(m_strText)) {
        OnCancel();
        return;
    }
    ShowRows();
}

void CKeyboardDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT*)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    // The list may ask for a row that the latest text has removed; GetShown is called only for
    // rows below the count.
    if (item.iItem < 0 || item.iItem >= m_candidates.GetShownCount())
        return;
    const tagKEYBD_ITEM& row = *m_candidates.GetShown(item.iItem);
    // A text longer than the list's buffer is cut to fit and still ends in a null.
    if ((item.mask & LVIF_TEXT) != 0 && item.pszText && item.cchTextMax > 0)
        std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s", row.strText.c_str());
    if ((item.mask & LVIF_IMAGE) != 0)
        item.iImage = ImageOf(row);
}

int CKeyboardDlg::ImageOf(const tagKEYBD_ITEM& row)
{
    switch (row.nKind) {
    case KBD_STK: return kStkImage;
    case KBD_BLOCK: return kBlockImage;
    case KBD_FORMULA:
        // The pointer and the kind are both checked before FormulaImage reads the formula;
        // otherwise the general picture is used.
        return row.pFormula && IsFormulaKind(row.pFormula->m_nType)
                   ? CFmlTreeWnd::FormulaImage(*row.pFormula)
                   : kOtherImage;
    case KBD_COMMAND: return kChartTypeImage;
    case KBD_COMMAND_ALT: return kTemplateImage;
    case KBD_LAYOUT: return kLayoutImage;
    default: return kOtherImage;
    }
}

void CKeyboardDlg::OnDblClk(NMHDR*, LRESULT*)
{
    OnOK();
}

void CKeyboardDlg::OnMove(int, int)
{
    if (!m_bPlaced)
        return;
    CRect self;
    // The window's corner is read anew because WM_MOVE reports the client area's corner, while
    // Place positions the whole window.
    GetWindowRect(&self);
    s_ptPlace = self.TopLeft();
}

void CKeyboardDlg::OnDestroy()
{
    m_bOpened = m_bPlaced = false;
    s_strTypeAhead.clear();
    CDialog::OnDestroy();
}

// ---- dragging a row onto a chart

void CKeyboardDlg::OnBeginDrag(NMHDR*, LRESULT* pResult)
{
    *pResult = 1;
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0 || row >= m_candidates.GetShownCount())
        return;
    const tagKEYBD_ITEM& item = *m_candidates.GetShown(row);
    // Only a row that carries its security or formula can be dragged, so DropOnChart needs to tell
    // just these two kinds apart.
    if (!(item.nKind == KBD_STK && item.stk) && !(item.nKind == KBD_FORMULA && item.pFormula))
        return;
    m_nDragRow = row;
    m_bDragging = true;
    // With the capture, moves and the button's release reach this window even when the mouse is
    // over a chart.
    SetCapture();
    ::SetCursor(::LoadCursor(AfxGetInstanceHandle(), IDC_DRAG_DROP));
}

void CKeyboardDlg::OnMouseMove(UINT, CPoint)
{
    if (m_bDragging)
        ::SetCursor(::LoadCursor(AfxGetInstanceHandle(), IDC_DRAG_DROP));
    else
        Default();
}

void CKeyboardDlg::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!m_bDragging) {
        Default();
        return;
    }
    m_bDragging = false;
    ::ReleaseCapture();
    CPoint screen = point;
    ClientToScreen(&screen);
    DropOnChart(screen, (nFlags & MK_CONTROL) != 0);
}

// Only the active chart window takes a drop; the wizard stays open for the next row.
void CKeyboardDlg::DropOnChart(CPoint screen, bool bCtrl)
{
    CWnd* under = CWnd::WindowFromPoint(screen);
    // A drop back on the wizard does nothing. The row number is tested again because the rows may
    // have become fewer since the drag began.
    if (under == nullptr || under == this || under == &m_list || m_nDragRow >= m_candidates.GetShownCount())
        return;
    auto* pMain = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CMDIChildWnd* frame = pMain ? pMain->MDIGetActive() : nullptr;
    auto* view = frame ? dynamic_cast<CStkChartView*>(frame->GetActiveView()) : nullptr;
    if (view == nullptr)
        return;
    // The view is the active frame's, not one found from the window under the mouse;
    // ChartFromPoint then decides whether the point lies on a chart.
    CPoint client = screen;
    view->ScreenToClient(&client);
    CStkChart* chart = view->ChartFromPoint(client);
    if (chart == nullptr)
        return;
    const tagKEYBD_ITEM& row = *m_candidates.GetShown(m_nDragRow);
    // A formula goes to the chart that was hit. A security goes to the view: Ctrl toggles it as an
    // overlay, otherwise it replaces the one shown.
    if (row.nKind == KBD_FORMULA)
        view->ApplyFormula(row.pFormula, chart, FALSE, FALSE, nullptr, TRUE);
    else if (bCtrl)
        view->ToggleOverlayStock(row.stk);
    else
        view->ChangeStock(row.stk);
    frame->MDIActivate();
}

BOOL CKeyboardDlg::PreTranslateMessage(MSG* pMsg)
{
    // Paging keys typed into the edit box move the list's selection; the caret stays.
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd != m_list.GetSafeHwnd()) {
        switch (pMsg->wParam) {
        case VK_PRIOR:
        case VK_NEXT:
        case VK_UP:
        case VK_DOWN: m_list.PostMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam); return TRUE;
        default: break;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

// ---- the answer

void CKeyboardDlg::OnOK()
{
    // Brings m_strText up to date, since TakeRow reads its first letter.
    UpdateData(TRUE);
    const int selected = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (selected >= 0 && selected < m_candidates.GetShownCount()) {
        TakeRow(*m_candidates.GetShown(selected));
    } else if (const UINT period = m_candidates.ApplyTypedPeriod()) {
        PostToMain(period);
    }
    // Adds every security shown, not just the chosen one. This must follow TakeRow, which
    // overwrites m_result, and come before the candidates are cleared.
    if ((m_candidates.GetItemFlags() & KBD_OTHER_BLOCK) != 0)
        for (int i = 0; i < m_candidates.GetShownCount(); ++i)
            if (const tagKEYBD_ITEM* row = m_candidates.GetShown(i); row->nKind == KBD_STK && row->stk)
                m_result.listed.push_back(row->stk);
    m_candidates.ClearCandidates();
    m_list.SetItemCountEx(0, 0);
    EndDialog(IDOK);
}

// Fills m_result for the typing window and posts what the main window must do. For the multi-day
// command the first letter typed picks a period: "N" gives 33280 + 1 = 33281.
void CKeyboardDlg::TakeRow(const tagKEYBD_ITEM& row)
{
    m_result = {row.nKind, row.nKind == KBD_STK ? row.stk : StkHandle(), row.pBlock, row.nValue, row.pFormula, {}};
    const char lead = m_strText.empty() ? '\0' : m_strText[0];
    if (row.nValue == static_cast<int>(kMultiDay) && (lead == 'Q' || lead == 'N' || lead == 'J'))
        PostToMain(kMultiDayQuarter + (lead == 'Q' ? 0 : lead == 'N' ? 1 : 2));
    switch (row.nKind) {
    // The position is sent, not posted, so it is handled before the command posted below. "03"
    // sends 0, "04" sends 1 and "05" sends nothing.
    case KBD_MAIN_COMMAND:
        // "03 …" and "04 …" show the index of the first or second market.
        if (row.strText.size() > 1 && row.strText[0] == '0' && row.strText[1] != '5')
            if (CWnd* pMain = AfxGetMainWnd())
                pMain->SendMessage(WM_KBD_INDEX_POSITION, row.strText[1] == '3' ? 0 : 1);
        PostToMain(static_cast<UINT>(row.nValue));
        return;
    case KBD_LAYOUT: PostToMain(static_cast<UINT>(row.nValue)); return;
    default: return;
    }
}

// Posting lets the handler that chose the row finish before the command runs.
void CKeyboardDlg::PostToMain(UINT nCommand) const
{
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->PostMessage(WM_COMMAND, nCommand, 0);
}

// m_result is left alone: only OnOK fills it, and OnWizardChar reads it only after IDOK.
void CKeyboardDlg::OnCancel()
{
    m_candidates.ClearCandidates();
    m_list.SetItemCountEx(0, 0);
    EndDialog(IDCANCEL);
}
