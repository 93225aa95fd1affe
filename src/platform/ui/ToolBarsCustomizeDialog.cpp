/*
 * Lets the user edit a working copy of the frame's toolbar and menu layout. BuildModel copies the
 * present state into m_model, the two Fill methods show the toolbar and menu selected in the combo
 * boxes, and the check, move and reset handlers write back to the model only. OnOK is the one
 * place where the result is saved and applied. The combo boxes and the button list hold their rows
 * in the model's order, so their row numbers serve directly as model indexes; sorting any of them
 * would break that.
 */
#include "platform/ui/ToolBarsCustomizeDialog.h"

#include <array>

#include "platform/res/DialogRes.h"
#include "platform/res/LoadString.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/Menu.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/WndStyles.h"

IMPLEMENT_DYNAMIC(CMFCToolBarsCustomizeDialog, CDialog)

namespace {

using Dlg = CMFCToolBarsCustomizeDialog;

constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kButton = kVisTab | BS_PUSHBUTTON;
// CBS_SORT must stay out: the selected row is used as the index into the model's toolbars or
// menus.
constexpr DWORD kCombo = kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL;
// LVS_SHOWSELALWAYS keeps the selected row marked when the focus goes to the Up and Down buttons,
// and LVS_SINGLESEL leaves Move with one row to act on.
constexpr DWORD kList = kVisTab | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER;

// Positions are in dialog units, in two columns: toolbars from 7 to 160 and menus from 170 to 323,
// which leaves a margin of 7 in the width of 330. The two reset buttons share a caption but need
// different mnemonics, R and E. A combo box's height of 100 includes its dropped list.
constexpr auto kItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "工具列:", 7, 9, 30, 8, kLabel, 0},
    {WC_COMBOBOX, Dlg::IDC_CUSTOMIZE_TOOLBAR, nullptr, 40, 7, 120, 100, kCombo, 0},
    {WC_LISTVIEW, Dlg::IDC_CUSTOMIZE_BUTTONS, nullptr, 7, 24, 153, 128, kList, 0},
    {WC_BUTTON, Dlg::IDC_CUSTOMIZE_UP, "上移(&U)", 7, 156, 48, 14, kButton, 0},
    {WC_BUTTON, Dlg::IDC_CUSTOMIZE_DOWN, "下移(&D)", 59, 156, 48, 14, kButton, 0},
    {WC_BUTTON, Dlg::IDC_CUSTOMIZE_RESET_BAR, "重設(&R)", 111, 156, 49, 14, kButton, 0},
    {WC_STATIC, IDC_STATIC, "選單:", 170, 9, 26, 8, kLabel, 0},
    {WC_COMBOBOX, Dlg::IDC_CUSTOMIZE_MENU, nullptr, 200, 7, 123, 100, kCombo, 0},
    {WC_LISTVIEW, Dlg::IDC_CUSTOMIZE_COMMANDS, nullptr, 170, 24, 153, 128, kList, 0},
    {WC_BUTTON, Dlg::IDC_CUSTOMIZE_RESET_MENU, "重設(&E)", 274, 156, 49, 14, kButton, 0},
    {WC_BUTTON, Dlg::IDC_CUSTOMIZE_RESET_ALL, "全部重設(&A)", 7, 180, 60, 14, kButton, 0},
    {WC_BUTTON, IDOK, "確定", 219, 180, 50, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 273, 180, 50, 14, kButton, 0},
});

constexpr tagDIALOG_RES kTemplate = {0, "定制", 9, "細明體", 0, 0, 330, 201,
                                     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, kItems};

// A menu text as a list shows it: no mnemonic marks, no key after the tab.
std::string PlainText(std::string text)
{
    text = text.substr(0, text.find('\t'));
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // Drops a mark that stands before another character and keeps one that stands before a
        // second mark. "A&&B\tCtrl+B" is first cut to "A&&B"; then the first mark stays, the
        // second goes, and the result is "A&B".
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] != '&')
            continue;
        plain += text[i];
    }
    return plain;
}

// Call it once per list and before any rows go in, because each call inserts a column. The check
// boxes it turns on are kept as state images, which is what the two check handlers test for.
void PrepareList(CListCtrl& list)
{
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    CRect client;
    list.GetClientRect(&client);
    // As wide as the list leaves beside its vertical scroll bar: no sideways scrolling.
    list.InsertColumn(0, "", LVCFMT_LEFT, client.Width() - GetSystemMetrics(SM_CXVSCROLL) - 4);
}

}  // namespace

BEGIN_MESSAGE_MAP(CMFCToolBarsCustomizeDialog, CDialog)
    ON_CBN_SELCHANGE(IDC_CUSTOMIZE_TOOLBAR, OnToolBarChange)
    ON_CBN_SELCHANGE(IDC_CUSTOMIZE_MENU, OnMenuChange)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_CUSTOMIZE_BUTTONS, OnButtonChecked)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_CUSTOMIZE_COMMANDS, OnCommandChecked)
    ON_BN_CLICKED(IDC_CUSTOMIZE_UP, OnUp)
    ON_BN_CLICKED(IDC_CUSTOMIZE_DOWN, OnDown)
    ON_BN_CLICKED(IDC_CUSTOMIZE_RESET_BAR, OnResetToolBar)
    ON_BN_CLICKED(IDC_CUSTOMIZE_RESET_MENU, OnResetMenu)
    ON_BN_CLICKED(IDC_CUSTOMIZE_RESET_ALL, OnResetAll)
END_MESSAGE_MAP()

CMFCToolBarsCustomizeDialog::CMFCToolBarsCustomizeDialog(CFrameWnd* pWndParentFrame)
    : CDialog(0u, pWndParentFrame), m_pFrame(pWndParentFrame)
{
}

// Falls back step by step so that no row is blank: "Open a file\nOpen" gives "Open", "Open a
// file\n" gives "Open a file", and an empty string or a lone newline gives "命令 " with the id. Id 0
// is a separator and gets a drawn line.
std::string CMFCToolBarsCustomizeDialog::ButtonText(UINT nID)
{
    if (nID == 0)
        return "──────";
    const std::string text = LoadString(nID);
    const size_t newline = text.find('\n');
    if (newline != std::string::npos && newline + 1 < text.size())
        return text.substr(newline + 1);
    return newline != 0 && !text.empty() ? text.substr(0, newline) : "命令 " + std::to_string(nID);
}

// Builds from the table above, which is why the constructor passes 0 as the template id. The
// window is tested again at the end because initialisation runs in between and the window has to
// have survived it.
BOOL CMFCToolBarsCustomizeDialog::BuildWindow(CWnd* pOwner)
{
    if (!BuildFromTemplate(kTemplate, pOwner))
        return FALSE;
    RunInitDialog(true);
    return ::IsWindow(m_hWnd);
}

void CMFCToolBarsCustomizeDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CUSTOMIZE_TOOLBAR, m_cbToolBars);
    DDX_Control(pDX, IDC_CUSTOMIZE_MENU, m_cbMenus);
    DDX_Control(pDX, IDC_CUSTOMIZE_BUTTONS, m_lstButtons);
    DDX_Control(pDX, IDC_CUSTOMIZE_COMMANDS, m_lstCommands);
}

// The base call comes first because the list and combo members must be attached to their controls,
// through DoDataExchange, before they are used. The model must be complete before the combo boxes
// are filled from it.
BOOL CMFCToolBarsCustomizeDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    PrepareList(m_lstButtons);
    PrepareList(m_lstCommands);
    BuildModel();
    for (const CCustomizeModel::tagTOOLBAR& toolbar : m_model.GetToolBars())
        m_cbToolBars.AddString(toolbar.strTitle.c_str());
    for (const CCustomizeModel::tagMENU& menu : m_model.GetMenus())
        m_cbMenus.AddString(PlainText(menu.strTitle).c_str());
    // Setting the selection from code sends no CBN_SELCHANGE, so the lists are filled by hand
    // below. With no toolbars or no menus the selection stays at -1 and the matching list stays
    // empty.
    m_cbToolBars.SetCurSel(0);
    m_cbMenus.SetCurSel(0);
    FillButtons(0);
    FillCommands();
    return TRUE;
}

// Takes a snapshot of the frame. Bars without default commands are left out, as there would be
// nothing to reset them to. Menu bar entries without a pop-up are skipped too, so a menu's index
// in the model can differ from its position in the bar.
void CMFCToolBarsCustomizeDialog::BuildModel()
{
    if (m_pFrame == nullptr)
        return;
    for (CControlBar* bar : m_pFrame->GetControlBars()) {
        auto* toolbar = dynamic_cast<CToolBar*>(bar);
        if (toolbar == nullptr || toolbar->IsLocked() || toolbar->GetDefaultCommands().empty())
            continue;
        m_model.AddToolBar({static_cast<UINT>(toolbar->GetDlgCtrlID()), toolbar->GetWindowText(),
                            toolbar->GetDefaultCommands(), toolbar->GetArrangement()});
    }
    const CMenu* bar = m_pFrame->GetMenu();
    for (int i = 0; bar != nullptr && i < bar->GetMenuItemCount(); ++i) {
        const CMenu* popup = bar->GetSubMenu(i);
        if (popup == nullptr)
            continue;
        CCustomizeModel::tagMENU menu;
        bar->GetMenuString(static_cast<UINT>(i), menu.strTitle, MF_BYPOSITION);
        for (int item = 0; item < popup->GetMenuItemCount(); ++item) {
            const UINT nID = popup->GetMenuItemID(item);
            if (nID == 0 || nID == static_cast<UINT>(-1))
                continue;  // separators and pop-ups stay
            std::string text;
            popup->GetMenuString(static_cast<UINT>(item), text, MF_BYPOSITION);
            menu.commands.push_back({nID, PlainText(text)});
        }
        // The hidden commands are looked up by the title as the menu holds it, mnemonic marks
        // included. The title is therefore stored raw and goes through PlainText only for the
        // combo box.
        menu.hidden = CBarCustomization::LoadHiddenCommands(menu.strTitle);
        m_model.AddMenu(menu);
    }
}

// Row i always stands for slot i of the arrangement, which OnButtonChecked and Move rely on. An
// nSelect out of range, as with an empty list, selects nothing.
void CMFCToolBarsCustomizeDialog::FillButtons(int nSelect)
{
    // Inserting and checking rows raises LVN_ITEMCHANGED just as a click does. Without this flag
    // OnButtonChecked would write half-filled rows back into the arrangement being read here.
    m_bFilling = true;
    m_lstButtons.DeleteAllItems();
    const int bar = m_cbToolBars.GetCurSel();
    const auto& toolbars = m_model.GetToolBars();
    if (bar >= 0 && bar < static_cast<int>(toolbars.size())) {
        const auto& arrangement = toolbars[static_cast<size_t>(bar)].arrangement;
        for (int i = 0; i < static_cast<int>(arrangement.size()); ++i) {
            m_lstButtons.InsertItem(i, ButtonText(arrangement[static_cast<size_t>(i)].nID).c_str());
            m_lstButtons.SetCheck(i, arrangement[static_cast<size_t>(i)].bShown);
        }
    }
    if (nSelect >= 0 && nSelect < m_lstButtons.GetItemCount()) {
        m_lstButtons.SetItemState(nSelect, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_lstButtons.EnsureVisible(nSelect, FALSE);
    }
    m_bFilling = false;
}

void CMFCToolBarsCustomizeDialog::FillCommands()
{
    m_bFilling = true;
    m_lstCommands.DeleteAllItems();
    const int menu = m_cbMenus.GetCurSel();
    const auto& menus = m_model.GetMenus();
    if (menu >= 0 && menu < static_cast<int>(menus.size())) {
        const auto& commands = menus[static_cast<size_t>(menu)].commands;
        for (int i = 0; i < static_cast<int>(commands.size()); ++i) {
            const CCustomizeModel::tagCOMMAND_TEXT& command = commands[static_cast<size_t>(i)];
            m_lstCommands.InsertItem(i, command.strText.c_str());
            // The model shows and hides menu commands by id, not by row, so the id travels with
            // the row for OnCommandChecked.
            m_lstCommands.SetItemData(i, command.nID);
            m_lstCommands.SetCheck(i, m_model.IsMenuCommandShown(menu, command.nID));
        }
    }
    m_bFilling = false;
}

void CMFCToolBarsCustomizeDialog::OnToolBarChange()
{
    FillButtons(0);
}

void CMFCToolBarsCustomizeDialog::OnMenuChange()
{
    FillCommands();
}

void CMFCToolBarsCustomizeDialog::OnButtonChecked(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    // The notification also comes for selection and focus, and with item -1 for all rows at once.
    // A tick changes the state image from 1 to 2, 0x1000 to 0x2000, whose difference 0x3000 lies
    // within the mask; a mere selection changes only low bits and is ignored.
    if (m_bFilling || change->iItem < 0 || ((change->uNewState ^ change->uOldState) & LVIS_STATEIMAGEMASK) == 0)
        return;
    m_model.ShowButton(m_cbToolBars.GetCurSel(), change->iItem, m_lstButtons.GetCheck(change->iItem) != FALSE);
}

void CMFCToolBarsCustomizeDialog::OnCommandChecked(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    if (m_bFilling || change->iItem < 0 || ((change->uNewState ^ change->uOldState) & LVIS_STATEIMAGEMASK) == 0)
        return;
    m_model.ShowMenuCommand(m_cbMenus.GetCurSel(), static_cast<UINT>(m_lstCommands.GetItemData(change->iItem)),
                            m_lstCommands.GetCheck(change->iItem) != FALSE);
}

// The row is -1 when nothing is selected and goes to the model as it is; a negative answer leaves
// the list alone. Otherwise the list is refilled with the moved button selected, so that pressing
// Up or Down again carries the same button on.
void CMFCToolBarsCustomizeDialog::Move(int nBy)
{
    const int row = m_lstButtons.GetNextItem(-1, LVNI_SELECTED);
    const int moved = m_model.MoveButton(m_cbToolBars.GetCurSel(), row, nBy);
    if (moved >= 0)
        FillButtons(moved);
}

void CMFCToolBarsCustomizeDialog::OnUp()
{
    Move(-1);
}

void CMFCToolBarsCustomizeDialog::OnDown()
{
    Move(1);
}

void CMFCToolBarsCustomizeDialog::OnResetToolBar()
{
    m_model.ResetToolBar(m_cbToolBars.GetCurSel());
    FillButtons(0);
}

void CMFCToolBarsCustomizeDialog::OnResetMenu()
{
    m_model.ResetMenu(m_cbMenus.GetCurSel());
    FillCommands();
}

// Resets the model alone; the frame keeps its layout until OK. Both lists are refilled because
// either may show changed entries, while the combo boxes keep their selection.
void CMFCToolBarsCustomizeDialog::OnResetAll()
{
    m_model.ResetAll();
    FillButtons(0);
    FillCommands();
}

// Looks the bar up by id at the time of need, since the model holds ids and not pointers. The cast
// gives null for a control bar of another kind, and OnOK then skips it.
CToolBar* CMFCToolBarsCustomizeDialog::FindToolBar(UINT nBarID) const
{
    return m_pFrame != nullptr ? dynamic_cast<CToolBar*>(m_pFrame->GetControlBar(nBarID)) : nullptr;
}

void CMFCToolBarsCustomizeDialog::OnOK()
{
    // Saving precedes the menu redraw because the frame is handed no list of hidden commands here,
    // unlike the toolbars, which get their arrangement directly. The base OnOK comes last, as it
    // ends the dialog.
    m_model.Save();
    for (const CCustomizeModel::tagTOOLBAR& toolbar : m_model.GetToolBars()) {
        if (CToolBar* bar = FindToolBar(toolbar.nBarID))
            bar->SetArrangement(toolbar.arrangement);
    }
    if (m_pFrame != nullptr)
        m_pFrame->DrawMenuBar();
    CDialog::OnOK();
}
