/*
 * Shows the template list and its three binding tables in list controls that store no text: each
 * cell is fetched through OnGetDispInfo and CellText when it is drawn. Handlers change the
 * CIndiTmplArray directly and then call RefreshLists, so there is no copy to save or discard on
 * closing. The list numbers kTemplates to kTypes index m_lists, kListIds and kCaptions alike. Row
 * numbers equal array indexes except in the period list, which starts at period kind 2.
 */
#include "formulas/editor/IndiTplManageDlg.h"

#include <cstdio>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/dialogs/MarketCategories.h"
#include "formulas/IndiTmplArray.h"
#include "foundation/PinyinInitials.h"
#include "foundation/ProgramObject.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListCtrlDefs.h"
#include "res/FormulaDialogRes.h"

namespace {

constexpr int kNameChars = 20;
constexpr int kShortcutChars = 9;
constexpr int kFirstListedPeriod = 2;  // period kinds 2..14 are listed
// Kinds 2 to 14 make 13 rows: row 0 is kind 2 and row 12 is kind 14.
constexpr int kListedPeriods = kTemplatePeriodBindings - kFirstListedPeriod;
constexpr UINT kPeriodNameBase = 63110;
constexpr const char* kUnbound = "(無)";

// Both arrays follow the order of the list enum in the class. A new list needs an entry at the
// same position in each.
constexpr int kListIds[] = {IDC_TPL_TEMPLATES, IDC_TPL_PERIODS, IDC_TPL_STOCKS, IDC_TPL_TYPES};
constexpr const char* kCaptions[][2] = {
    {"指標模組名稱", "快捷碼"}, {"行情週期", "指標模組"}, {"品種名稱", "指標模組"}, {"股票種類", "指標模組"}};

// An index outside the array and an empty name both read as unbound, so the binding arrays may be
// shorter than the rows shown.
std::string NameOrUnbound(const std::vector<std::string>& names, int i)
{
    if (i < 0 || i >= static_cast<int>(names.size()) || names[static_cast<size_t>(i)].empty())
        return kUnbound;
    return names[static_cast<size_t>(i)];
}

// Changes the bytes 'a' to 'z' and nothing else, independent of the locale.
std::string UpperAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CIndiTplManageDlg, CDialog)
    ON_BN_CLICKED(IDC_TPL_MODIFY, OnModify)
    ON_BN_CLICKED(IDC_TPL_REMOVE, OnRemoveTemplate)
    ON_BN_CLICKED(IDC_TPL_UNBIND_PERIOD, OnUnbindPeriod)
    ON_BN_CLICKED(IDC_TPL_UNBIND_STOCK, OnUnbindStock)
    ON_BN_CLICKED(IDC_TPL_UNBIND_TYPE, OnUnbindType)
    ON_BN_CLICKED(IDC_TPL_STOCK_FIRST, OnPriority)
    ON_BN_CLICKED(IDC_TPL_PERIOD_FIRST, OnPriority)
    ON_EN_CHANGE(IDC_TPL_NAME, OnNameChange)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_TPL_TEMPLATES, OnTemplateChanged)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_TPL_TEMPLATES, OnGetDispInfo)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_TPL_PERIODS, OnGetDispInfo)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_TPL_STOCKS, OnGetDispInfo)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_TPL_TYPES, OnGetDispInfo)
END_MESSAGE_MAP()

CIndiTplManageDlg::CIndiTplManageDlg(CWnd* pParent) : CDialog(IDD_INDI_TPL_MANAGE, pParent) {}

void CIndiTplManageDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < kLists; ++i)
        DDX_Control(pDX, kListIds[i], m_lists[i]);
}

BOOL CIndiTplManageDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Values given by SetTemplates and SetStore win; the program's own objects are fetched just
    // for what is still null.
    if (m_pTemplates == nullptr)
        m_pTemplates = CProgramObject<CIndiTmplArray>::Get();
    if (m_pStore == nullptr)
        m_pStore = GetStkData();
    // Without templates there is nothing to manage, and the code below relies on the pointer.
    if (m_pTemplates == nullptr) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // Purging comes before RefreshLists, so the row counts already leave out the dropped bindings.
    m_pTemplates->PurgeBindings(m_pStore);
    CheckRadioButton(IDC_TPL_STOCK_FIRST, IDC_TPL_PERIOD_FIRST,
                     m_pTemplates->Bindings().nBindPriority == 1 ? IDC_TPL_PERIOD_FIRST : IDC_TPL_STOCK_FIRST);
    static_cast<CEdit*>(GetDlgItem(IDC_TPL_NAME))->LimitText(kNameChars);
    static_cast<CEdit*>(GetDlgItem(IDC_TPL_SHORTCUT))->LimitText(kShortcutChars);
    CRect client;
    m_lists[kTemplates].GetClientRect(&client);
    // For a client width of 450, w is 200 and the columns are 233 and 200 wide. Together they take
    // 433, which leaves 17 free at the right.
    const int w = (client.Width() - 50) / 2;
    for (int i = 0; i < kLists; ++i) {
        m_lists[i].SetExtendedStyle(m_lists[i].GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        // The template names are the wider column: column 0 of the first list, column 1 of the others.
        m_lists[i].InsertColumn(0, kCaptions[i][0], LVCFMT_LEFT, i == kTemplates ? w + 33 : w);
        m_lists[i].InsertColumn(1, kCaptions[i][1], LVCFMT_LEFT, i == kTemplates ? w : w + 33);
    }
    RefreshLists();
    return TRUE;
}

// Must run after each change to the templates or bindings. Invalidate is needed as well as the
// count: a rename or a cleared binding changes text while the number of rows stays the same.
void CIndiTplManageDlg::RefreshLists()
{
    const tagINDI_TMPL_BINDINGS& b = m_pTemplates->Bindings();
    // Labels and template names are parallel arrays; the shorter one sets the row count, so a row
    // has both parts.
    const size_t stocks = std::min(b.arrStkLabels.size(), b.arrStkTemplates.size());
    const int counts[kLists] = {m_pTemplates->GetSize(), kListedPeriods, static_cast<int>(stocks),
                                kTemplateTypeBindings};
    for (int i = 0; i < kLists; ++i) {
        m_lists[i].SetItemCount(counts[i]);
        m_lists[i].Invalidate();
    }
}

std::string CIndiTplManageDlg::CellText(int list, int row, int column) const
{
    const tagINDI_TMPL_BINDINGS& b = m_pTemplates->Bindings();
    switch (list) {
    case kTemplates: {
        const CIndiTmpl* t = row < m_pTemplates->GetSize() ? m_pTemplates->GetTemplate(row) : nullptr;
        return t == nullptr ? std::string() : column == 0 ? t->m_strName : t->m_strShortcut;
    }
    case kPeriods:
        // The string ID follows the period kind, not the row: row 0 is kind 2 and loads string
        // 63112.
        return column == 0 ? LoadResString(kPeriodNameBase + static_cast<UINT>(row + kFirstListedPeriod))
                           : NameOrUnbound(b.arrPeriodTemplates, row + kFirstListedPeriod);
    case kStocks: {
        if (row >= static_cast<int>(std::min(b.arrStkLabels.size(), b.arrStkTemplates.size())))
            return {};
        if (column == 1)
            return b.arrStkTemplates[static_cast<size_t>(row)];
        // The label is resolved to a name on each request. Without a store, or for a security it
        // does not find, the cell stays empty.
        const StkHandle stk = m_pStore != nullptr ? m_pStore->FindStkById(b.arrStkLabels[static_cast<size_t>(row)]) : nullptr;
        return stk != nullptr ? stk->GetName() : std::string();
    }
    default:
        return column == 0 ? MarketKindName(row) : NameOrUnbound(b.arrTypeTemplates, row);
    }
}

// Serves all four lists and finds the right one by the control ID of the sender. The text is cut
// to the buffer size that the control states, terminator included.
void CIndiTplManageDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT*)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    if ((item.mask & LVIF_TEXT) == 0 || item.iItem < 0 || m_pTemplates == nullptr)
        return;
    int list = 0;
    while (list < kLists && kListIds[list] != static_cast<int>(pNMHDR->idFrom))
        ++list;
    if (list < kLists)
        std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s",
                      CellText(list, item.iItem, item.iSubItem).c_str());
}

// Gives the first selected row, or -1 if none is selected, so callers check the result before
// using it as an index.
int CIndiTplManageDlg::SelectedRow(int list) const
{
    return m_lists[list].GetNextItem(-1, LVNI_SELECTED);
}

void CIndiTplManageDlg::OnTemplateChanged(NMHDR* pNMHDR, LRESULT*)
{
    const NMLISTVIEW& change = *reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    // Reacts to the change into the selected state. The notices for deselecting and for focus
    // changes are ignored.
    if ((change.uNewState & LVIS_SELECTED) == 0 || (change.uOldState & LVIS_SELECTED) != 0)
        return;
    const CIndiTmpl* t = change.iItem >= 0 && change.iItem < m_pTemplates->GetSize()
                             ? m_pTemplates->GetTemplate(change.iItem) : nullptr;
    if (t == nullptr)
        return;
    // The name goes first: setting it can trigger OnNameChange, which writes the initials into the
    // shortcut box. Setting the shortcut afterwards puts the stored one back.
    SetDlgItemText(IDC_TPL_NAME, t->m_strName.c_str());
    SetDlgItemText(IDC_TPL_SHORTCUT, t->m_strShortcut.c_str());
}

// Typing a name replaces the shortcut with its initials, so a shortcut of the user's own has to be
// entered after the name.
void CIndiTplManageDlg::OnNameChange()
{
    std::string name;
    GetDlgItemText(IDC_TPL_NAME, name);
    char code[kPinyinCodeSize];
    GetPinyinInitials(name.c_str(), code);
    SetDlgItemText(IDC_TPL_SHORTCUT, code);
}

void CIndiTplManageDlg::OnModify()
{
    const int row = SelectedRow(kTemplates);
    CIndiTmpl* t = row >= 0 && row < m_pTemplates->GetSize() ? m_pTemplates->GetTemplate(row) : nullptr;
    if (t == nullptr)
        return;
    std::string name, shortcut;
    GetDlgItemText(IDC_TPL_NAME, name);
    GetDlgItemText(IDC_TPL_SHORTCUT, shortcut);
    const std::string oldShortcut = t->m_strShortcut;
    // The shortcut is set before the rename, so that the file written by the rename carries it. If
    // the name is refused, the old shortcut is put back.
    t->m_strShortcut = UpperAscii(shortcut);
    // The new file is written before the old one goes; a refused name keeps the template as it was.
    if (!m_pTemplates->RenameTemplate(*t, name)) {
        t->m_strShortcut = oldShortcut;
        AfxMessageBox(LoadResString(IDS_TPL_NAME_REFUSED));
    }
    RefreshLists();
}

void CIndiTplManageDlg::OnRemoveTemplate()
{
    const int row = SelectedRow(kTemplates);
    if (row < 0 || row >= m_pTemplates->GetSize())
        return;
    m_pTemplates->RemoveTemplate(m_pTemplates->GetTemplate(row));
    // The name is cleared before the shortcut for the same reason as in OnTemplateChanged.
    SetDlgItemText(IDC_TPL_NAME, "");
    SetDlgItemText(IDC_TPL_SHORTCUT, "");
    RefreshLists();
}

// Clears the name in place, because the position in the array is the period kind; erasing would
// shift all later periods. Row 0 clears index 2.
void CIndiTplManageDlg::OnUnbindPeriod()
{
    auto& names = m_pTemplates->Bindings().arrPeriodTemplates;
    const int row = SelectedRow(kPeriods);
    if (row >= 0 && row + kFirstListedPeriod < static_cast<int>(names.size()))
        names[static_cast<size_t>(row + kFirstListedPeriod)].clear();
    RefreshLists();
}

void CIndiTplManageDlg::OnUnbindStock()
{
    tagINDI_TMPL_BINDINGS& b = m_pTemplates->Bindings();
    const int row = SelectedRow(kStocks);
    if (row >= 0 && row < static_cast<int>(std::min(b.arrStkLabels.size(), b.arrStkTemplates.size()))) {
        // Both arrays lose the same position, which keeps labels and templates paired.
        b.arrStkLabels.erase(b.arrStkLabels.begin() + row);
        b.arrStkTemplates.erase(b.arrStkTemplates.begin() + row);
    }
    RefreshLists();
}

// The index is the market kind, so the entry is emptied and not erased. Here row and index are
// equal.
void CIndiTplManageDlg::OnUnbindType()
{
    auto& names = m_pTemplates->Bindings().arrTypeTemplates;
    const int row = SelectedRow(kTypes);
    if (row >= 0 && row < static_cast<int>(names.size()))
        names[static_cast<size_t>(row)].clear();
    RefreshLists();
}

// Handles both radio buttons and reads the resulting state, so it does not matter which one was
// clicked. 1 puts the period binding first, 0 the security binding.
void CIndiTplManageDlg::OnPriority()
{
    m_pTemplates->Bindings().nBindPriority = IsDlgButtonChecked(IDC_TPL_PERIOD_FIRST) == BST_CHECKED ? 1 : 0;
}
