/*
 * Builds a message box from ordinary child controls and turns clicks and keys into its answer. The
 * constructor only stores text and style; BuildWindow measures the text, then sizes the window and
 * creates icon, label and buttons. Button keys and Choose send the same WM_COMMAND as a click, so
 * OnCommand is where a chosen button ends the dialog. Choices, DefaultIndex and EscapeAnswer are
 * virtual, and both layout and key handling go through them, so a derived class can change the
 * buttons without a new layout.
 */
#include "platform/ui/MessageBoxDlg.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cctype>

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinApp.h"

IMPLEMENT_DYNAMIC(CMessageBoxDlg, CDialog)

namespace {

constexpr int kMargin = 12;
constexpr int kIconSize = 32;
// The width at which the text wraps; margins and icon come on top of it.
constexpr int kMaxTextWidth = 480;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kGap = 6;

// SP_CustomBase serves as the answer for no icon, and BuildWindow tests for it.
QStyle::StandardPixmap PixmapOf(UINT nType)
{
    switch (nType & MB_ICONMASK) {
    case MB_ICONHAND: return QStyle::SP_MessageBoxCritical;
    case MB_ICONQUESTION: return QStyle::SP_MessageBoxQuestion;
    case MB_ICONEXCLAMATION: return QStyle::SP_MessageBoxWarning;
    case MB_ICONASTERISK: return QStyle::SP_MessageBoxInformation;
    default: return QStyle::SP_CustomBase;
    }
}

}  // namespace

CMessageBoxDlg::CMessageBoxDlg(const std::string& text, const std::string& caption, UINT nType, CWnd* pParentWnd)
    : m_strText(text), m_strCaption(caption), m_nType(nType)
{
    m_pParentWnd = pParentWnd;
    if (m_strCaption.empty()) {
        CWinApp* pApp = AfxGetApp();
        m_strCaption = pApp != nullptr && pApp->m_pszAppName != nullptr ? pApp->m_pszAppName : "";
    }
}

// The window is destroyed here, while the control members still exist, and only if its handle
// still maps to this object. The icon goes last, since the m_icon control shows it until then.
CMessageBoxDlg::~CMessageBoxDlg()
{
    if (m_hWnd != nullptr && FromHandle(m_hWnd) == this)
        DestroyWindow();
    if (m_hIcon != nullptr)
        DestroyIcon(m_hIcon);
}

std::vector<CMessageBoxDlg::Choice> CMessageBoxDlg::ChoicesOf(UINT nType)
{
    const Choice ok{IDOK, "確定"};
    const Choice cancel{IDCANCEL, "取消"};
    switch (nType & MB_TYPEMASK) {
    case MB_OKCANCEL: return {ok, cancel};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "中止(&A)"}, {IDRETRY, "重試(&R)"}, {IDIGNORE, "略過(&I)"}};
    case MB_YESNOCANCEL: return {{IDYES, "是(&Y)"}, {IDNO, "否(&N)"}, cancel};
    case MB_YESNO: return {{IDYES, "是(&Y)"}, {IDNO, "否(&N)"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "重試(&R)"}, cancel};
    // MB_OK comes here, as does a type not listed above.
    default: return {ok};
    }
}

// Looks for Cancel first, then No: MB_YESNOCANCEL gives IDCANCEL, MB_YESNO gives IDNO and
// MB_ABORTRETRYIGNORE gives 0.
int CMessageBoxDlg::EscapeAnswerOf(UINT nType)
{
    const std::vector<Choice> choices = ChoicesOf(nType);
    for (const int least : {IDCANCEL, IDNO}) {
        if (std::any_of(choices.begin(), choices.end(), [least](const Choice& c) { return c.id == least; }))
            return least;
    }
    return (nType & MB_TYPEMASK) == MB_OK ? IDOK : 0;
}

UINT CMessageBoxDlg::MnemonicOf(const std::string& text)
{
    // Steps over "&&", which stands for a plain ampersand: in "A&&B(&C)" the first find is at 1,
    // the search goes on from 3, and the "&" at 5 names C. A trailing "&" names nothing.
    for (size_t i = text.find('&'); i != std::string::npos && i + 1 < text.size(); i = text.find('&', i + 2)) {
        const auto ch = static_cast<unsigned char>(text[i + 1]);
        // A byte from 0x80 up is part of a multi-byte character and no key.
        if (ch != '&')
            return ch < 0x80 ? static_cast<UINT>(std::toupper(ch)) : 0;
    }
    return 0;
}

std::vector<CMessageBoxDlg::Choice> CMessageBoxDlg::Choices() const
{
    return ChoicesOf(m_nType);
}

// The MB_DEFBUTTON* values go up in steps of 0x100, so MB_DEFBUTTON2 gives 1. The index can lie
// past the last button; BuildWindow limits it.
int CMessageBoxDlg::DefaultIndex() const
{
    return static_cast<int>((m_nType & MB_DEFMASK) >> 8);
}

int CMessageBoxDlg::EscapeAnswer() const
{
    return EscapeAnswerOf(m_nType);
}

BOOL CMessageBoxDlg::BuildWindow(CWnd* pOwner)
{
    m_font.DeleteObject();
    // The size is in tenths of a point, so 90 means 9 points.
    m_font.CreatePointFont(90, "細明體");
    const std::vector<Choice> choices = Choices();
    // The text's extent in the box's font.
    CRect text(0, 0, kMaxTextWidth, 0);
    {
        // A memory DC is enough, as the window does not exist yet and its size depends on this
        // result. DT_CALCRECT draws nothing and sets the rectangle to the space needed.
        // DT_NOPREFIX goes with the label's SS_NOPREFIX, so that an "&" is measured as it is
        // shown.
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&m_font);
        dc.DrawText(m_strText, &text, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    }
    const bool bIcon = PixmapOf(m_nType) != QStyle::SP_CustomBase;
    const int textLeft = kMargin + (bIcon ? kIconSize + kMargin : 0);
    const int textHeight = std::max<int>(text.Height(), bIcon ? kIconSize : 0);
    // Counts a gap for each button and takes the last one off: two buttons need 2 * (75 + 6) - 6 =
    // 156.
    const int buttonsWidth = static_cast<int>(choices.size()) * (kButtonWidth + kGap) - kGap;
    // The wider of the two rows decides. With an icon and text 200 wide, the text row needs 56 +
    // 200 + 12 = 268, more than the 156 + 24 = 180 of two buttons.
    const int width = std::max(textLeft + static_cast<int>(text.Width()) + kMargin, buttonsWidth + 2 * kMargin);
    const int height = kMargin + textHeight + kMargin + kButtonHeight + kMargin;
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    if (!CreateEx(WS_EX_DLGMODALFRAME, nullptr, m_strCaption.c_str(), style, CRect(0, 0, width, height), pOwner, 0))
        return FALSE;
    SetBackgroundColor(GetSysColor(COLOR_BTNFACE));
    if (bIcon) {
        m_icon.Create(nullptr, WS_CHILD | WS_VISIBLE | SS_ICON, CRect(kMargin, kMargin, kMargin + kIconSize, kMargin + kIconSize), this);
        const QIcon icon = QApplication::style()->standardIcon(PixmapOf(m_nType));
        // Made once and kept if the window is built again; the destructor frees it.
        if (m_hIcon == nullptr)
            m_hIcon = CreateIconFromImage(icon.pixmap(kIconSize, kIconSize).toImage());
        m_icon.SetIcon(m_hIcon);
    }
    // Centres short text beside the icon: text 12 high starts (32 - 12) / 2 = 10 below the margin,
    // while text taller than the icon starts at the margin itself.
    m_label.Create(m_strText.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                   CRect(textLeft, kMargin + (textHeight - text.Height()) / 2, textLeft + text.Width() + 2,
                         kMargin + (textHeight - text.Height()) / 2 + text.Height()),
                   this);
    m_label.SetFont(&m_font, FALSE);
    int x = (width - buttonsWidth) / 2;
    const int y = height - kMargin - kButtonHeight;
    // A default past the end becomes the last button: MB_DEFBUTTON3 on a Yes/No box gives 2,
    // limited to 1. Choices must not be empty, since the upper bound would then be -1.
    const int nDefault = std::clamp(DefaultIndex(), 0, static_cast<int>(choices.size()) - 1);
    m_buttons.clear();
    for (size_t i = 0; i < choices.size(); ++i) {
        auto pButton = std::make_unique<CButton>();
        const DWORD kind = static_cast<int>(i) == nDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        pButton->Create(choices[i].text.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | kind,
                        CRect(x, y, x + kButtonWidth, y + kButtonHeight), this, static_cast<UINT>(choices[i].id));
        pButton->SetFont(&m_font, FALSE);
        x += kButtonWidth + kGap;
        m_buttons.push_back(std::move(pButton));
    }
    SetDefID(static_cast<UINT>(choices[static_cast<size_t>(nDefault)].id));
    if (EscapeAnswer() == 0) {
        // Without an answer for Escape the box cannot be closed either.
        if (QWidget* outer = GetWidget())
            outer->setWindowFlag(Qt::WindowCloseButtonHint, false);
    }
    // Comes after the controls are created, so that initialisation can reach them, and before the
    // focus goes to the default button.
    RunInitDialog(true);
    GotoDlgCtrl(m_buttons[static_cast<size_t>(nDefault)].get());
    // Asks the handle, so a window destroyed during initialisation counts as a failure.
    return ::IsWindow(m_hWnd);
}

// Ends the dialog only with an ID the box has a button for. IDCANCEL without a Cancel button goes
// to OnCancel, so a Yes/No box ends with IDNO; other IDs are ignored.
BOOL CMessageBoxDlg::OnCommand(WPARAM wParam, LPARAM)
{
    const int nID = LOWORD(wParam);
    const std::vector<Choice> choices = Choices();
    const bool bChoice = std::any_of(choices.begin(), choices.end(), [nID](const Choice& c) { return c.id == nID; });
    if (bChoice)
        EndDialog(nID);
    else if (nID == IDCANCEL)
        OnCancel();
    return TRUE;
}

BOOL CMessageBoxDlg::PreTranslateMessage(MSG* pMsg)
{
    const bool down = pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN;
    CWnd* pTarget = FromHandle(pMsg->hwnd);
    // Only key presses for the box or its children are looked at here, and none while Ctrl is
    // down.
    if (!down || pTarget == nullptr || (pTarget != this && !IsChild(pTarget)) || GetKeyState(VK_CONTROL) < 0)
        return CDialog::PreTranslateMessage(pMsg);
    const auto vk = static_cast<UINT>(pMsg->wParam);
    int answer = 0;
    if (vk == VK_ESCAPE) {
        answer = EscapeAnswer();
    } else {
        const std::vector<Choice> choices = Choices();
        // Works because the virtual-key codes of letters and digits equal their upper-case ASCII
        // codes: the Y key and "Y" are both 0x59.
        const auto named = std::find_if(choices.begin(), choices.end(), [vk](const Choice& c) { return MnemonicOf(c.text) == vk; });
        answer = named != choices.end() ? named->id : 0;
    }
    // Zero also covers Escape in a box that has no answer for it; the base class then gets the
    // key.
    if (answer == 0)
        return CDialog::PreTranslateMessage(pMsg);
    Choose(answer);
    return TRUE;
}

// Answers as Escape does instead of with a fixed IDCANCEL; when there is no such answer the box
// stays open.
void CMessageBoxDlg::OnCancel()
{
    if (const int answer = EscapeAnswer(); answer != 0)
        EndDialog(answer);
}

// Unlike EscapeAnswer this must come up with an answer: Abort/Retry/Ignore has neither Cancel nor
// No, so it gives IDABORT. IDCANCEL remains for a set of buttons with none of these.
int CMessageBoxDlg::EndedAnswer() const
{
    if (const int answer = EscapeAnswer(); answer != 0)
        return answer;
    const std::vector<Choice> choices = Choices();
    for (const int least : {IDNO, IDABORT}) {
        if (std::any_of(choices.begin(), choices.end(), [least](const Choice& c) { return c.id == least; }))
            return least;
    }
    return IDCANCEL;
}

// Goes through the message rather than calling EndDialog, so OnCommand checks the ID as it does
// for a click.
void CMessageBoxDlg::Choose(int nID)
{
    SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nID), BN_CLICKED), 0);
}
