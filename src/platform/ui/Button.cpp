/*
 * Maps the Windows button kinds onto Qt widgets and answers the BM_* messages from the widget's
 * own state. MakeWidget picks the widget from the type bits of the style; later behaviour reads
 * those bits again through Kind. A click travels from Qt's clicked signal through the window
 * handle to Clicked, which clears the rest of a radio group before telling the parent. Check,
 * highlight and picture calls are sent as messages and end in DefWindowProc. The check lives in
 * the Qt widget, while the picture is remembered in the CButton so that it can be read back or
 * handed to another button.
 */
#include "platform/ui/Button.h"

#include <algorithm>
#include <type_traits>

#include <QCheckBox>
#include <QIcon>
#include <QPixmap>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/CtrlNotify.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/HostedWidget.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/OwnerDrawDelegate.h"
#include "platform/ui/WndState.h"

IMPLEMENT_DYNAMIC(CButton, CNativeCtrl)

namespace {

// Decides the colour message and the dialog code. MakeWidget does not use it: there, whatever is
// not a group box, check box or radio button becomes a push widget.
bool IsPushKind(UINT kind)
{
    return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON || kind == BS_PUSHBOX ||
           kind == BS_USERBUTTON || kind == BS_OWNERDRAW;
}

bool IsCheckKind(UINT kind)
{
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE;
}

bool IsRadioKind(UINT kind)
{
    return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

// Null when the handle has no window object or the object is not a CButton; callers must test for
// it.
CButton* ButtonOf(HWND hWnd)
{
    return dynamic_cast<CButton*>(CWnd::FromHandle(hWnd));
}

// A push button; an owner-drawn one has the program paint it through WM_DRAWITEM.
class CPushWidget : public CHostedWidget<QPushButton> {
public:
    using CHostedWidget::CHostedWidget;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        CButton* pButton = ButtonOf(Hwnd());
        // The kind is read at each paint, so a BM_SETSTYLE to or from BS_OWNERDRAW takes effect at
        // the next repaint without a new widget.
        if (pButton == nullptr || pButton->GetButtonStyle() != BS_OWNERDRAW) {
            CHostedWidget::paintEvent(event);
            return;
        }
        // The flags add up: a held button with the focus passes ODS_SELECTED | ODS_FOCUS.
        UINT state = 0;
        if (isDown()) state |= ODS_SELECTED;
        if (hasFocus()) state |= ODS_FOCUS;
        if (!isEnabled()) state |= ODS_DISABLED;
        if (isDefault()) state |= ODS_DEFAULT;
        QPainter painter(this);
        COwnerDrawDelegate::DrawItem(Hwnd(), ODT_BUTTON, 0, 0, state, &painter, rect(), QPoint(0, 0));
    }
};

// Check boxes and radio buttons: only the automatic kinds change their own check when clicked.
template <class W>
class CCheckWidget : public CHostedWidget<W> {
public:
    CCheckWidget(HWND hWnd, bool bAuto) : CHostedWidget<W>(hWnd), m_bAuto(bAuto) {}

protected:
    // Qt calls this during a click, before it emits clicked. A non-automatic kind returns with its
    // check unchanged, but the click is still reported, so the program can set the check itself.
    void nextCheckState() override
    {
        if (!m_bAuto)
            return;
        // Qt's default step toggles a button that is not auto-exclusive, so a second click would
        // clear a chosen radio button; setting it to true keeps it chosen.
        if constexpr (std::is_same_v<W, QRadioButton>)
            this->setChecked(true);
        else
            CHostedWidget<W>::nextCheckState();
    }

private:
    bool m_bAuto;
};

}  // namespace

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("Button", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

// The type bits form one number, not separate flags, so kinds are compared with ==. They are read
// from the live style, which BM_SETSTYLE can change.
UINT CButton::Kind() const
{
    return State().dwStyle & BS_TYPEMASK;
}

// Chooses the widget once, from the creation style. The group box returns early because QGroupBox
// is not a QAbstractButton and has no part in the click connection below.
QWidget* CButton::MakeWidget(const CREATESTRUCT& cs)
{
    const auto style = static_cast<DWORD>(cs.style);
    const UINT kind = style & BS_TYPEMASK;
    const QString text = QString::fromUtf8(cs.lpszName != nullptr ? cs.lpszName : "");
    QAbstractButton* button = nullptr;
    if (kind == BS_GROUPBOX) {
        auto* group = new CHostedWidget<QGroupBox>(m_hWnd, text);
        // Lets mouse events pass through the frame to what lies beneath it.
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
        group->setFocusPolicy(Qt::NoFocus);
        return group;
    }
    if (IsCheckKind(kind)) {
        auto* check = new CCheckWidget<QCheckBox>(m_hWnd, kind == BS_AUTOCHECKBOX || kind == BS_AUTO3STATE);
        check->setTristate(kind == BS_3STATE || kind == BS_AUTO3STATE);
        button = check;
    } else if (IsRadioKind(kind)) {
        auto* radio = new CCheckWidget<QRadioButton>(m_hWnd, kind == BS_AUTORADIOBUTTON);
        // Qt would otherwise make all radio buttons of one parent widget exclusive; here the
        // groups follow WS_GROUP, and UncheckGroupOthers keeps them.
        radio->setAutoExclusive(false);
        button = radio;
    } else {
        auto* push = new CPushWidget(m_hWnd);
        // Qt turns on auto-default for push buttons inside a QDialog, which would let a button
        // become the default on focus; here the style alone decides.
        push->setAutoDefault(false);
        push->setDefault(kind == BS_DEFPUSHBUTTON);
        push->setCheckable((style & BS_PUSHLIKE) != 0);
        button = push;
    }
    button->setText(text);
    // Without WS_TABSTOP the button can still take the focus by a click, but Tab passes over it.
    button->setFocusPolicy((style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
    // The lambda captures the handle, not this, and looks the object up at click time. A click
    // therefore reaches whichever CButton holds the handle then, or does nothing if there is none.
    const HWND hWnd = m_hWnd;
    QObject::connect(button, &QAbstractButton::clicked, [hWnd] {
        if (CButton* pButton = ButtonOf(hWnd))
            pButton->Clicked();
    });
    return button;
}

void CButton::ShowText(const std::string& text)
{
    const QString qtext = QString::fromStdString(text);
    if (auto* button = qobject_cast<QAbstractButton*>(GetWidget()))
        button->setText(qtext);
    else if (auto* group = qobject_cast<QGroupBox*>(GetWidget()))
        group->setTitle(qtext);
}

UINT CButton::CtlColorMessage() const
{
    return IsPushKind(Kind()) ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC;
}

// The others are cleared first, so the parent already sees a consistent group when it handles
// BN_CLICKED.
void CButton::Clicked()
{
    const HWND hWnd = m_hWnd;
    if (Kind() == BS_AUTORADIOBUTTON)
        UncheckGroupOthers();
    // Clearing the others sends messages that program code may handle, and that code could destroy
    // this button. The handle, saved beforehand, is looked up again, and the parent is told only
    // if it still belongs to this object.
    if (FromHandle(hWnd) == this)
        AfxNotifyParent(this, BN_CLICKED);
}

// Walks the parent's children back to the nearest one with WS_GROUP, or to the first child, then
// forward until the next WS_GROUP. For children A (WS_GROUP), B, C (WS_GROUP), D, all radio
// buttons, B's group is A and B. Other controls inside the range are skipped, but their WS_GROUP
// still ends it. Empty without a parent or when this button is not among its children.
std::vector<CButton*> CButton::RadioGroup() const
{
    std::vector<CButton*> group;
    CWnd* pParent = GetParent();
    if (pParent == nullptr)
        return group;
    const std::vector<HWND>& siblings = pParent->State().children;
    auto self = std::find(siblings.begin(), siblings.end(), m_hWnd);
    if (self == siblings.end())
        return group;
    auto first = self;
    while (first != siblings.begin()) {
        CWnd* pWnd = FromHandle(*first);
        if (pWnd != nullptr && (pWnd->GetStyle() & WS_GROUP) != 0)
            break;
        --first;
    }
    for (auto it = first; it != siblings.end(); ++it) {
        CWnd* pWnd = FromHandle(*it);
        if (pWnd == nullptr)
            continue;
        // The first window may carry WS_GROUP itself, as it opens the group, so the test starts
        // with the one after it.
        if (it != first && (pWnd->GetStyle() & WS_GROUP) != 0)
            break;
        auto* pButton = dynamic_cast<CButton*>(pWnd);
        if (pButton != nullptr && IsRadioKind(pButton->Kind()))
            group.push_back(pButton);
    }
    return group;
}

void CButton::UncheckGroupOthers()
{
    for (CButton* pButton : RadioGroup()) {
        // Buttons that are already clear get no message, so program code is not called for a
        // change that does not happen.
        if (pButton != this && pButton->GetCheck() != BST_UNCHECKED)
            pButton->SetCheck(BST_UNCHECKED);
    }
}

int CButton::GetCheck() const
{
    return static_cast<int>(::SendMessage(m_hWnd, BM_GETCHECK, 0, 0));
}

void CButton::SetCheck(int nCheck)
{
    SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck), 0);
}

UINT CButton::GetState() const
{
    return static_cast<UINT>(::SendMessage(m_hWnd, BM_GETSTATE, 0, 0));
}

void CButton::SetState(BOOL bHighlight)
{
    SendMessage(BM_SETSTATE, static_cast<WPARAM>(bHighlight), 0);
}

UINT CButton::GetButtonStyle() const
{
    return Kind();
}

void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw)
{
    SendMessage(BM_SETSTYLE, nStyle, bRedraw);
}

HICON CButton::SetIcon(HICON hIcon)
{
    return reinterpret_cast<HICON>(SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(hIcon)));
}

HICON CButton::GetIcon() const
{
    return m_hIcon;
}

// The CBitmap pointer itself travels as the handle, in both directions; BM_SETIMAGE turns it back
// with CBitmap::FromHandle.
HGDIOBJ CButton::SetBitmap(CBitmap* pBitmap)
{
    return reinterpret_cast<HGDIOBJ>(SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(pBitmap)));
}

HGDIOBJ CButton::GetBitmap() const
{
    return m_pBitmap;
}

void CButton::Click()
{
    SendMessage(BM_CLICK);
}

void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

// Copies the remembered picture into the widget; an icon wins over a bitmap when both are set. The
// bitmap is read again on each call, so it must stay alive for as long as it is set here. With
// neither, the widget's icon is emptied.
void CButton::ApplyPicture()
{
    auto* button = qobject_cast<QAbstractButton*>(GetWidget());
    if (button == nullptr)
        return;
    QImage picture;
    if (m_hIcon != nullptr)
        picture = GetIconImage(m_hIcon);
    else if (m_pBitmap != nullptr && m_pBitmap->GetImage() != nullptr)
        picture = *m_pBitmap->GetImage();
    button->setIcon(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
    // The icon size follows the picture, so Qt does not scale it to the style's default size.
    button->setIconSize(picture.size());
}

LRESULT CButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* button = qobject_cast<QAbstractButton*>(GetWidget());
    switch (message) {
    case BM_GETCHECK: {
        auto* check = qobject_cast<QCheckBox*>(button);
        // Must come before isChecked, which is also true for a partially checked box and would
        // report BST_CHECKED.
        if (check != nullptr && check->checkState() == Qt::PartiallyChecked)
            return BST_INDETERMINATE;
        return button != nullptr && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    }
    // Changes the check without emitting clicked, so the parent gets no BN_CLICKED and the rest of
    // a radio group is left alone.
    case BM_SETCHECK:
        if (auto* check = qobject_cast<QCheckBox*>(button)) {
            check->setCheckState(wParam == BST_INDETERMINATE ? Qt::PartiallyChecked
                                 : wParam == BST_CHECKED     ? Qt::Checked
                                                             : Qt::Unchecked);
        } else if (button != nullptr && (button->isCheckable() || IsRadioKind(Kind()))) {
            // Qt ignores setChecked on a button that is not checkable. This matters for a widget
            // made as a plain push button whose kind was later changed to a radio kind.
            button->setCheckable(true);
            button->setChecked(wParam == BST_CHECKED);
        }
        return 0;
    case BM_GETSTATE: {
        LRESULT state = DefWindowProc(BM_GETCHECK, 0, 0);
        if (button != nullptr && button->isDown()) state |= BST_PUSHED;
        if (GetWidget() != nullptr && GetWidget()->hasFocus()) state |= BST_FOCUS;
        return state;
    }
    case BM_SETSTATE:
        if (button != nullptr)
            button->setDown(wParam != 0);
        return 0;
    // Goes through Qt's own click, so an automatic check changes and Clicked runs as for the
    // mouse; a disabled button does nothing.
    case BM_CLICK:
        if (button != nullptr && button->isEnabled())
            button->click();
        return 0;
    // Replaces just the type bits and keeps the other style bits. The Qt widget stays the one
    // MakeWidget chose; what changes is what Kind reports to painting, clicks, colours and dialog
    // codes.
    case BM_SETSTYLE: {
        const UINT kind = static_cast<UINT>(wParam) & BS_TYPEMASK;
        State().dwStyle = (State().dwStyle & ~BS_TYPEMASK) | kind;
        if (auto* push = qobject_cast<QPushButton*>(button))
            push->setDefault(kind == BS_DEFPUSHBUTTON);
        if (lParam != 0 && GetWidget() != nullptr)
            GetWidget()->update();
        return 0;
    }
    case BM_SETIMAGE: {
        // Read before the assignment below, as the sender expects the picture that was replaced.
        // An image type other than IMAGE_ICON counts as a bitmap.
        const LRESULT previous = DefWindowProc(BM_GETIMAGE, wParam, 0);
        if (wParam == IMAGE_ICON)
            m_hIcon = reinterpret_cast<HICON>(lParam);
        else
            m_pBitmap = CBitmap::FromHandle(reinterpret_cast<HGDIOBJ>(lParam));
        ApplyPicture();
        return previous;
    }
    case BM_GETIMAGE:
        return wParam == IMAGE_ICON ? reinterpret_cast<LRESULT>(m_hIcon) : reinterpret_cast<LRESULT>(m_pBitmap);
    case WM_GETDLGCODE: {
        const UINT kind = Kind();
        if (kind == BS_GROUPBOX) return DLGC_STATIC;
        if (IsRadioKind(kind)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
        // Tested before IsPushKind, which also accepts this kind and would report it as not the
        // default. Check boxes fall through to plain DLGC_BUTTON.
        if (kind == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        if (IsPushKind(kind)) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        return DLGC_BUTTON;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        // The base class handles the focus change before the parent hears of it, and the parent is
        // told just when the style has BS_NOTIFY.
        const LRESULT result = CNativeCtrl::DefWindowProc(message, wParam, lParam);
        if ((State().dwStyle & BS_NOTIFY) != 0)
            AfxNotifyParent(this, message == WM_SETFOCUS ? BN_SETFOCUS : BN_KILLFOCUS);
        return result;
    }
    default:
        return CNativeCtrl::DefWindowProc(message, wParam, lParam);
    }
}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The button's own owner-draw handling runs only if CWnd did not take the message.
    return CWnd::OnChildNotify(message, wParam, lParam, pResult) || AfxOwnerDrawReflect(this, message, lParam);
}

// Both buttons need their windows, as the check is read and set by message. The bitmap pointer is
// shared, not copied; text and style are not taken over.
void CButton::TakeContents(const CButton& from)
{
    SetCheck(from.GetCheck());
    m_hIcon = from.m_hIcon;
    m_pBitmap = from.m_pBitmap;
    ApplyPicture();
}
