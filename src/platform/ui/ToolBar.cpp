/*
 * Keeps an ordered list of button records, m_buttons, and mirrors it into a QToolBar. Methods that
 * change a button's kind, text, image, menu or place edit the records and call RebuildButtons,
 * which makes one QAction per record in the same order; a mere state change goes through
 * ApplyState to the existing action. That equal order lets a single index serve both the records
 * and bar->actions(). The records can be filled before the window exists, but nothing shows until
 * a rebuild finds the widget, and CreateWidgets does not start one, so create the bar before
 * loading it. Clicks go out as posted WM_COMMAND messages.
 */
#include "platform/ui/ToolBar.h"

#include <algorithm>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

#include "platform/res/LoadString.h"
#include "platform/res/ResModule.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MenuRenderer.h"
#include "platform/ui/ResImage.h"
#include "platform/ui/ToolCmdUI.h"
#include "platform/ui/WndState.h"

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

namespace {

// The resource string has the form "status text\ntool tip": "Open a file\nOpen" gives "Open". A
// string without a newline serves whole as the tip.
QString ToolTipOf(UINT nID)
{
    const std::string text = LoadString(nID);
    const size_t newline = text.find('\n');
    return QString::fromStdString(newline == std::string::npos ? text : text.substr(newline + 1));
}

}  // namespace

CToolBar::CToolBar()
{
    SetBackgroundColor(CLR_NONE);
}

CToolBar::~CToolBar() = default;

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, CRect(0, 0, 0, 0), nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, CRect, UINT nID)
{
    return CreateBar(pParentWnd, dwStyle, nID);
}

// The main window is preferred as the Qt parent because addToolBar can place the bar only there.
// Under any other parent the QToolBar is a plain child widget, and DockInFrame can still move it
// into a frame later.
void CToolBar::CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent)
{
    CWndState& s = State();
    auto* pFrame = dynamic_cast<CFrameWnd*>(FromHandle(cs.hwndParent));
    QMainWindow* body = pFrame != nullptr ? pFrame->GetMainWindowWidget() : nullptr;
    auto* bar = new QToolBar(body != nullptr ? body : pParent);
    bar->setObjectName(QStringLiteral("toolbar%1").arg(s.nID));
    bar->setIconSize(QSize(m_sizeImage.cx, m_sizeImage.cy));
    bar->setMovable((m_dwBarStyle & CBRS_GRIPPER) != 0);
    bar->setFloatable(false);
    if (body != nullptr)
        body->addToolBar(static_cast<Qt::ToolBarArea>(QtArea(m_dwBarStyle, 0)), bar);
    s.pOuter = bar;
    s.pClient = bar;
    s.bSelfDrawn = false;
}

void CToolBar::OnTextChanged()
{
    if (QWidget* bar = GetWidget())
        bar->setWindowTitle(QString::fromStdString(State().strText));
}

// Replaces the button list with the resource's. An unknown resource returns before any member
// changes, so the bar keeps its old buttons. m_defaultCommands keeps the resource's order apart
// from m_buttons, so that later rearranging does not lose it.
BOOL CToolBar::LoadToolBar(UINT nIDResource, BOOL bLocked)
{
    const tagTOOLBAR_RES* res = FindToolBarResource(nIDResource);
    if (res == nullptr)
        return FALSE;
    m_sizeImage = CSize(res->cxImage, res->cyImage);
    m_nIDBitmap = nIDResource;
    m_bLocked = bLocked;
    m_buttons.clear();
    m_defaultCommands.assign(res->commands.begin(), res->commands.end());
    int image = 0;
    for (const UINT nID : res->commands) {
        tagBUTTON button;
        button.nID = nID;
        button.nStyle = nID == 0 ? TBBS_SEPARATOR : TBBS_BUTTON;
        // Separators take no tile, so image numbers count only real buttons: commands {A, 0, B}
        // get images 0, -1 and 1.
        button.iImage = nID == 0 ? -1 : image++;
        m_buttons.push_back(button);
    }
    if (const tagBITMAP_RES* bitmap = FindBitmapResource(nIDResource)) {
        for (const tagBUTTON& button : m_buttons) {
            if (button.nID != 0)
                CMenuRenderer::AddCommandImage(button.nID, DecodeBitmapTile(*bitmap, button.iImage));
        }
    }
    // The kept arrangement is looked up by the control id, which a bar has only once its window
    // exists. Both branches end in RebuildButtons, as SetArrangement calls it itself.
    if (!m_bLocked && GetSafeHwnd() != nullptr)
        SetArrangement(CBarCustomization::LoadToolBar(static_cast<UINT>(GetDlgCtrlID()), m_defaultCommands));
    else
        RebuildButtons();
    return TRUE;
}

// A separator is reported as id 0 whatever its record holds, the same mark SetArrangement looks
// for, so the result can be passed back to it.
std::vector<tagBAR_SLOT> CToolBar::GetArrangement() const
{
    std::vector<tagBAR_SLOT> arrangement;
    for (const tagBUTTON& button : m_buttons) {
        const bool separator = (button.nStyle & TBBS_SEPARATOR) != 0;
        arrangement.push_back({separator ? 0u : button.nID, (button.nStyle & TBBS_HIDDEN) == 0});
    }
    return arrangement;
}

// Moves each record named by a slot from the old list to the new one, taking its text, menu and
// image along. With buttons A, separator, B and slots {B shown, A hidden}, the bar becomes B, A
// (hidden), separator. Slots for unknown commands are dropped, so an arrangement kept from a
// different set of buttons does no harm to the order of the rest.
void CToolBar::SetArrangement(const std::vector<tagBAR_SLOT>& arrangement)
{
    std::vector<tagBUTTON> left = std::move(m_buttons);
    m_buttons.clear();
    for (const tagBAR_SLOT& slot : arrangement) {
        const auto found = std::find_if(left.begin(), left.end(), [&slot](const tagBUTTON& button) {
            const bool separator = (button.nStyle & TBBS_SEPARATOR) != 0;
            return slot.nID == 0 ? separator : !separator && button.nID == slot.nID;
        });
        tagBUTTON button;
        if (found != left.end()) {
            button = *found;
            // A record can be used once. A second slot with the same id finds another button of
            // that id or is skipped, and each 0 slot takes the next separator still left.
            left.erase(found);
        } else if (slot.nID == 0) {
            // Separators carry nothing of their own, so an arrangement may ask for more of them
            // than the bar had.
            button.nStyle = TBBS_SEPARATOR;
        } else {
            continue;  // a command this bar does not have
        }
        button.nStyle = slot.bShown ? button.nStyle & ~TBBS_HIDDEN : button.nStyle | TBBS_HIDDEN;
        m_buttons.push_back(button);
    }
    // Whatever no slot claimed follows in its old relative order with its style untouched, so a
    // command new to the bar still appears for a user with an older arrangement.
    m_buttons.insert(m_buttons.end(), left.begin(), left.end());
    RebuildButtons();
}

BOOL CToolBar::LoadBitmap(UINT nIDResource)
{
    if (FindBitmapResource(nIDResource) == nullptr)
        return FALSE;
    m_nIDBitmap = nIDResource;
    RebuildButtons();
    return TRUE;
}

// Both ids are checked before either is stored, so a failed call leaves the present images in
// place.
BOOL CToolBar::SetStateImages(UINT nIDHot, UINT nIDDisabled)
{
    if ((nIDHot != 0 && FindBitmapResource(nIDHot) == nullptr) ||
        (nIDDisabled != 0 && FindBitmapResource(nIDDisabled) == nullptr))
        return FALSE;
    m_nIDHotBitmap = nIDHot;
    m_nIDDisabledBitmap = nIDDisabled;
    RebuildButtons();
    return TRUE;
}

// Discards the old records along with their texts, menus and styles. m_defaultCommands is left
// alone, so a bar filled only this way has no defaults and the customisation dialog passes it
// over.
BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    m_buttons.clear();
    int image = 0;
    for (int i = 0; i < nIDCount; ++i) {
        tagBUTTON button;
        button.nID = lpIDArray != nullptr ? lpIDArray[i] : 0;
        // Without an id array the entries are placeholders with id 0. The null test keeps them
        // buttons with tiles 0, 1, 2 and so on, even where ID_SEPARATOR is 0 too.
        const bool separator = lpIDArray != nullptr && button.nID == ID_SEPARATOR;
        button.nStyle = separator ? TBBS_SEPARATOR : TBBS_BUTTON;
        button.iImage = separator ? -1 : image++;
        m_buttons.push_back(button);
    }
    RebuildButtons();
    return TRUE;
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
    if (auto* bar = qobject_cast<QToolBar*>(GetWidget()))
        bar->setIconSize(QSize(sizeImage.cx, sizeImage.cy));
}

void CToolBar::SetHeight(int cyHeight)
{
    if (auto* bar = qobject_cast<QToolBar*>(GetWidget()))
        bar->setMinimumHeight(cyHeight);
}

int CToolBar::GetCount() const
{
    return static_cast<int>(m_buttons.size());
}

// The result 0 is ambiguous: an index out of range gives it, and so does a separator loaded from a
// resource.
UINT CToolBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<size_t>(nIndex)].nID : 0;
}

// Finds the first match when a command occurs twice. Separators are passed over, so looking for 0
// does not stop at one.
int CToolBar::CommandToIndex(UINT nIDFind) const
{
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i].nID == nIDFind && (m_buttons[i].nStyle & TBBS_SEPARATOR) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

// The rectangle is in the toolbar widget's coordinates. It stays empty for a bad index, before the
// widget exists, or where Qt has no widget for the action.
void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    *lpRect = RECT{0, 0, 0, 0};
    auto* bar = qobject_cast<QToolBar*>(GetWidget());
    if (bar == nullptr || nIndex < 0 || nIndex >= bar->actions().size())
        return;
    if (const QWidget* button = bar->widgetForAction(bar->actions().at(nIndex))) {
        // RECT's right and bottom lie one past the last pixel, while QRect::right() is the last
        // pixel itself. Left 10 and width 24 must give 34, where r.right() would give 33.
        const QRect r = button->geometry();
        *lpRect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
}

UINT CToolBar::GetButtonStyle(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<size_t>(nIndex)].nStyle : 0;
}

// Replaces the whole style word, states included, so a caller that means to change one flag must
// start from GetButtonStyle.
void CToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    tagBUTTON& button = m_buttons[static_cast<size_t>(nIndex)];
    if (button.nStyle == nStyle)
        return;
    // Only a change between button and separator needs new actions. Going from 0x00000002 to
    // 0x00010002 (checked) differs in 0x00010000, which misses the separator bit 0x0001, so
    // ApplyState is enough. An unchanged style returns earlier, which keeps repeated idle updates
    // cheap.
    const bool kindChanged = ((button.nStyle ^ nStyle) & TBBS_SEPARATOR) != 0;
    button.nStyle = nStyle;
    if (kindChanged)
        RebuildButtons();
    else
        ApplyState(nIndex);
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const
{
    nID = GetItemID(nIndex);
    nStyle = GetButtonStyle(nIndex);
    iImage = nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<size_t>(nIndex)].iImage : -1;
}

void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    tagBUTTON& button = m_buttons[static_cast<size_t>(nIndex)];
    button.nID = nID;
    button.nStyle = nStyle;
    button.iImage = iImage;
    RebuildButtons();
}

BOOL CToolBar::SetButtonText(int nIndex, LPCTSTR lpszText)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    m_buttons[static_cast<size_t>(nIndex)].strText = lpszText != nullptr ? lpszText : "";
    RebuildButtons();
    return TRUE;
}

std::string CToolBar::GetButtonText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<size_t>(nIndex)].strText : std::string();
}

// The record stores just the handle, and each rebuild makes a fresh QMenu from it, which is why
// the menu has to outlive the button.
BOOL CToolBar::SetButtonMenu(int nIndex, HMENU hPopupMenu, BOOL bShowImage)
{
    if (nIndex < 0 || nIndex >= GetCount() || CMenu::FromHandle(hPopupMenu) == nullptr)
        return FALSE;
    tagBUTTON& button = m_buttons[static_cast<size_t>(nIndex)];
    button.hMenu = hPopupMenu;
    button.bShowImage = bShowImage != FALSE;
    RebuildButtons();
    return TRUE;
}

// Throws away the bar's actions and makes them anew from m_buttons. Each record must yield exactly
// one action, hidden ones and separators included, or the indexes used by ApplyState and
// GetItemRect would shift.
void CToolBar::RebuildButtons()
{
    auto* bar = qobject_cast<QToolBar*>(GetWidget());
    if (bar == nullptr)
        return;
    // The pop-ups of the previous build are the bar's direct children. deleteLater postpones their
    // destruction to the event loop, so a rebuild started from one of them does not destroy it
    // while it is still running.
    for (QMenu* menu : bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        menu->deleteLater();
    bar->clear();
    const tagBITMAP_RES* bitmap = FindBitmapResource(m_nIDBitmap);
    const tagBITMAP_RES* hot = m_nIDHotBitmap != 0 ? FindBitmapResource(m_nIDHotBitmap) : nullptr;
    const tagBITMAP_RES* disabled = m_nIDDisabledBitmap != 0 ? FindBitmapResource(m_nIDDisabledBitmap) : nullptr;
    // Dereferences bitmap unchecked, so it may be called only after the null test below. The hot
    // and disabled tiles use the same index as the normal one.
    const auto iconOf = [&](int image) {
        QIcon icon(QPixmap::fromImage(DecodeBitmapTile(*bitmap, image)));
        if (hot != nullptr)
            icon.addPixmap(QPixmap::fromImage(DecodeBitmapTile(*hot, image)), QIcon::Active);
        if (disabled != nullptr)
            icon.addPixmap(QPixmap::fromImage(DecodeBitmapTile(*disabled, image)), QIcon::Disabled);
        return icon;
    };
    const HWND hFrame = m_hWndFrame != nullptr ? m_hWndFrame : (GetParent() != nullptr ? GetParent()->GetSafeHwnd() : nullptr);
    const auto post = [hFrame](UINT nID) { ::PostMessage(hFrame, WM_COMMAND, nID, 0); };
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const tagBUTTON& button = m_buttons[i];
        if ((button.nStyle & TBBS_SEPARATOR) != 0) {
            bar->addSeparator()->setVisible((button.nStyle & TBBS_HIDDEN) == 0);
            continue;
        }
        auto* action = new QAction(QString::fromStdString(button.strText), bar);
        action->setToolTip(ToolTipOf(button.nID));
        if (bitmap != nullptr && button.bShowImage && button.iImage >= 0)
            action->setIcon(iconOf(button.iImage));
        // The id is copied because the handler outlives this loop and the records, which the next
        // SetArrangement or SetButtons replaces. triggered fires for the user's click but not for
        // setChecked, so state updates post no commands.
        const UINT nID = button.nID;
        QObject::connect(action, &QAction::triggered, action, [post, nID] { post(nID); });
        if (button.hMenu != nullptr)
            action->setMenu(CMenuRenderer::MakePopupMenu(bar, button.hMenu, hFrame, post));
        bar->addAction(action);
        // With InstantPopup a press opens the menu and does not trigger the button's own action,
        // so no command of its own is posted. The text style is set for the single button because
        // a toolbar shows icons only by default.
        if (auto* tool = qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
            if (button.hMenu != nullptr)
                tool->setPopupMode(QToolButton::InstantPopup);
            if (!button.strText.empty())
                tool->setToolButtonStyle(button.bShowImage ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonTextOnly);
        }
        // Has to follow addAction, since ApplyState looks the action up by its place in the bar.
        ApplyState(static_cast<int>(i));
    }
}

// Brings one action in line with its record's style. The range test is against the bar's actions,
// so nothing happens while the widget is missing or not yet filled.
void CToolBar::ApplyState(int nIndex)
{
    auto* bar = qobject_cast<QToolBar*>(GetWidget());
    if (bar == nullptr || nIndex < 0 || nIndex >= bar->actions().size())
        return;
    QAction* action = bar->actions().at(nIndex);
    const UINT style = m_buttons[static_cast<size_t>(nIndex)].nStyle;
    action->setEnabled((style & TBBS_DISABLED) == 0);
    action->setCheckable((style & TBBS_CHECKBOX) != 0);
    action->setChecked((style & TBBS_CHECKED) != 0);
    action->setVisible((style & TBBS_HIDDEN) == 0);
}

// Runs one update per real button, identified to the handler by index and id. Separators and
// placeholders with id 0 have no command to ask about.
void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    for (int i = 0; i < GetCount(); ++i) {
        const tagBUTTON& button = m_buttons[static_cast<size_t>(i)];
        if ((button.nStyle & TBBS_SEPARATOR) != 0 || button.nID == 0)
            continue;
        CToolCmdUI state;
        state.m_pToolBar = this;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = button.nID;
        // A menu button works without a command handler of its own.
        state.DoUpdate(pTarget, bDisableIfNoHndler && button.hMenu == nullptr);
    }
}

void CToolBar::DockInFrame(CFrameWnd* pFrame, UINT nDockBarID)
{
    auto* bar = qobject_cast<QToolBar*>(GetWidget());
    QMainWindow* body = pFrame != nullptr ? pFrame->GetMainWindowWidget() : nullptr;
    if (bar == nullptr || body == nullptr)
        return;
    // isHidden tells whether the bar itself was hidden, whereas isVisible would also be false
    // while the frame is not yet on screen. The state is read before the move and put back after
    // it.
    const bool visible = !bar->isHidden();
    body->addToolBar(static_cast<Qt::ToolBarArea>(QtArea(m_dwBarStyle, nDockBarID)), bar);
    bar->setVisible(visible);
}

void CToolBar::EnableDocking(DWORD dwDockStyle)
{
    CControlBar::EnableDocking(dwDockStyle);
    if (auto* bar = qobject_cast<QToolBar*>(GetWidget())) {
        bar->setAllowedAreas(static_cast<Qt::ToolBarAreas>(QtAreaFlags(dwDockStyle)));
        // A bar can be dragged only if it both may dock somewhere and has a gripper; a style of 0
        // pins it.
        bar->setMovable(dwDockStyle != 0 && (m_dwBarStyle & CBRS_GRIPPER) != 0);
    }
}
