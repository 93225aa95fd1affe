/*
 * Runs one dialog in two directions over a formula tree held by reference. Fill turns the tree
 * into rows with check boxes and records each row in m_items; the item data of a row is its
 * position there plus one, which lets ItemFormula get from a row back to its formula. OnOK commits
 * a pending rename, reads the controls and passes on to ImportChecked or ExportChecked. Import
 * moves formulas out of the source tree and nulls their m_items entry, so another OK after an
 * interrupted import passes over them.
 */
#include "formulas/editor/FncPortDlg.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "formulas/EncryptXOR.h"
#include "formulas/Formula.h"
#include "formulas/FormulaKind.h"
#include "formulas/FormulaPort.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaType.h"
#include "formulas/Indicator.h"
#include "foundation/FileHelpers.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "platform/base/Clock.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/TreeCtrlDefs.h"
#include "res/FormulaDialogRes.h"
#include "settings/InputDlg.h"

namespace {

constexpr UINT IDS_CHECK_PROMPT = 65162;
constexpr UINT IDS_ADD_GROUP = 65165;
constexpr UINT IDS_NOTHING_CHECKED = 65166;
constexpr UINT IDS_IMPORTED = 65167;
constexpr const char* kSameNameLabel = "存在同名公式,點擊名稱改名";
constexpr const char* kSameNameQuestion =
    ":系統中存在同名指標,是否將它們覆蓋?\r\n若不想覆蓋請選擇'否',並點擊粗體字公式修改名稱";
constexpr const char* kExported = "已匯出為公式檔案:";
constexpr const char* kProtected = "密碼保護";
// Indexed by formula kind, so the entries must keep the order of the kind numbers.
constexpr int kKindImages[FML_KIND_COUNT] = {2, 4, 5, 6};
constexpr int kOverlayImage = 3;

// The values are positions in kButtons of ImportChecked, so both orders must change together. The
// fourth button, position 3, has no name here and is handled like kNo.
enum QueryAnswer { kYesToAll = 0, kYes = 1, kNo = 2 };

CFormulaTree* Library() { return CProgramObject<CFormulaTree>::Get(); }

// An indicator with m_bOverlay set gets image 3 whatever its kind. For a formula that is no
// CIndicator the cast gives null and the kind decides, for example kind 1 gives image 4.
int ImageOf(const CFormula& formula, int kind)
{
    const auto* indicator = dynamic_cast<const CIndicator*>(&formula);
    return indicator != nullptr && indicator->m_bOverlay ? kOverlayImage : kKindImages[kind];
}

std::string Upper(std::string text)
{
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // bytes above 0x7F would be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CFncPortDlg, COkCancelDlg)
    ON_NOTIFY(TVN_SELCHANGED, IDC_PORT_TREE, OnSelChanged)
    ON_NOTIFY(TVN_ENDLABELEDIT, IDC_PORT_TREE, OnEndLabelEdit)
    ON_BN_CLICKED(IDC_PORT_AS_SYSTEM, OnAsSystem)
END_MESSAGE_MAP()

CFncPortDlg::CFncPortDlg(Mode mode, CFormulaTree& source, CWnd* pParent)
    : COkCancelDlg(IDD_FNC_PORT, pParent), m_mode(mode), m_source(source)
{
}

void CFncPortDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PORT_TREE, m_tree);
    DDX_Check(pDX, IDC_PORT_FULL_ENCRYPT, m_bFullEncrypt);
    DDX_Check(pDX, IDC_PORT_INTO_GROUP, m_bIntoGroup);
    DDX_Text(pDX, IDC_PORT_GROUP, m_strIntoGroup);
}

BOOL CFncPortDlg::OnInitDialog()
{
    // The base call runs the data exchange that attaches m_tree, so it has to come before Fill
    // inserts rows.
    COkCancelDlg::OnInitDialog();
    const bool import = m_mode == Import;
    if (import)
        m_bCheckAll = TRUE;
    SetDlgItemText(IDC_PORT_LABEL, FormatStdString(LoadResString(IDS_CHECK_PROMPT).c_str(), import ? "匯入" : "匯出").c_str());
    SetWindowText(import ? "匯入公式" : "匯出公式");
    if (!import)
        SetDlgItemText(IDOK, "匯出");
    GetDlgItem(IDC_PORT_FULL_ENCRYPT)->ShowWindow(import ? SW_HIDE : SW_SHOW);
    for (int id : {IDC_PORT_INTO_GROUP, IDC_PORT_GROUP, IDC_PORT_SAME_NAME})
        GetDlgItem(id)->ShowWindow(import ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_PORT_AS_SYSTEM)->EnableWindow(import);
    Fill();
    RefreshSameNameLabel();
    return TRUE;
}

// Filter values other than 2 and 3, such as the default 0, list everything. Fill gives a rejected
// formula no row, so it cannot be checked or exported.
bool CFncPortDlg::IsListed(const CFormula& formula) const
{
    if (m_nViewFilter == 2)
        return !formula.m_bSystem;
    if (m_nViewFilter == 3)
        return formula.m_bHot != 0;
    return true;
}

// A clash needs the same name and the same type. Without a library nothing clashes.
bool CFncPortDlg::InLibrary(const CFormula& formula) const
{
    const CFormulaTree* library = Library();
    return library != nullptr && library->FindFormula(formula.m_strName, formula.m_nType) != nullptr;
}

void CFncPortDlg::Fill()
{
    const bool import = m_mode == Import;
    bool firstKind = true;
    for (int kind = 0; kind < FML_KIND_COUNT; ++kind) {
        const CFormulaType* type = m_source.GetType(kind);
        if (type == nullptr || type->GetSize() == 0)
            continue;
        // The entry is pushed first and the new size becomes the item data: the first row gets 1,
        // which leaves 0 free to mean no entry. A kind row carries a null formula.
        m_items.push_back({nullptr, kind});
        const HTREEITEM hKind = m_tree.InsertItem(TVIF_TEXT | TVIF_PARAM, FormulaKindTitle(kind), 0, 0, 0, 0,
                                                  static_cast<LPARAM>(m_items.size()), TVI_ROOT, TVI_LAST);
        // Import checks everything. Export with m_bCheckAll checks just the first kind that has
        // formulas and leaves the later kinds unchecked.
        const bool checkThis = import || (m_bCheckAll && firstKind);
        m_tree.SetCheck(hKind, checkThis);
        for (int i = 0; i < type->GetSize(); ++i) {
            CFormula* formula = type->GetFormula(i);
            if (formula == nullptr || !IsListed(*formula))
                continue;
            // Bold has two meanings: a name clash with the library on import, a password on
            // export.
            const bool bold = import ? InLibrary(*formula) : formula->m_nPasswordHash != 0;
            m_bSameName = m_bSameName || (import && bold);
            m_items.push_back({formula, kind});
            const int image = ImageOf(*formula, kind);
            const HTREEITEM hItem =
                m_tree.InsertItem(TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE,
                                  formula->m_strName.c_str(), image, image, bold ? TVIS_BOLD : 0, TVIS_BOLD,
                                  static_cast<LPARAM>(m_items.size()), hKind, TVI_LAST);
            m_tree.SetCheck(hItem, checkThis);
        }
        m_tree.Expand(hKind, TVE_EXPAND);
        firstKind = false;
    }
}

// With 5 entries, data 1 to 5 map to indexes 0 to 4, while 0 or 6 gives null.
CFormula* CFncPortDlg::ItemFormula(HTREEITEM hItem) const
{
    const DWORD_PTR data = hItem != nullptr ? m_tree.GetItemData(hItem) : 0;
    return data >= 1 && data <= m_items.size() ? m_items[data - 1].pFormula : nullptr;
}

// Works from the bold state of the rows and does not ask the library again, so a rename must
// update its row's state before calling this.
void CFncPortDlg::RefreshSameNameLabel()
{
    if (m_mode != Import)
        return;
    bool same = false;
    for (HTREEITEM hKind = m_tree.GetRootItem(); hKind != nullptr; hKind = m_tree.GetNextSiblingItem(hKind))
        for (HTREEITEM h = m_tree.GetChildItem(hKind); h != nullptr; h = m_tree.GetNextSiblingItem(h))
            same = same || (m_tree.GetItemState(h, TVIS_BOLD) & TVIS_BOLD) != 0;
    m_bSameName = same;
    if (same)
        SetDlgItemText(IDC_PORT_LABEL, kSameNameLabel);
}

void CFncPortDlg::OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const CFormula* formula = ItemFormula(reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem);
    const bool import = m_mode == Import;
    SetDlgItemText(IDC_PORT_DESCRIPTION, formula != nullptr ? formula->m_strDescription.c_str() : "");
    SetDlgItemText(IDC_PORT_USAGE, formula != nullptr ? formula->m_strUsage.c_str() : "");
    std::string source;
    // On export a formula with a password hash shows the kProtected label in place of its source.
    if (formula != nullptr)
        source = !import && formula->m_nPasswordHash != 0 ? kProtected : formula->m_strSource;
    SetDlgItemText(IDC_PORT_SOURCE, source.c_str());
    if (import)
        GetDlgItem(IDC_PORT_SAME_NAME)->EnableWindow(formula != nullptr && InLibrary(*formula));
}

// A null pszText means the edit was cancelled. The result stays 0, which makes the control drop
// the raw text, and the handler writes the cleaned name itself: typed " ma5 " becomes "MA5", and a
// blank entry keeps the old name.
void CFncPortDlg::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* info = reinterpret_cast<NMTVDISPINFO*>(pNMHDR);
    *pResult = 0;
    CFormula* formula = ItemFormula(info->item.hItem);
    if (m_mode != Import || formula == nullptr || info->item.pszText == nullptr)
        return;
    std::string name = Upper(TrimWhiteStd(info->item.pszText));
    if (name.empty())
        name = formula->m_strName;
    formula->m_strName = name;
    formula->MakeShortcut();
    m_tree.SetItemText(info->item.hItem, name.c_str());
    // The state mask limits the change to the bold bit, so the check mark of the row survives.
    m_tree.SetItemState(info->item.hItem, InLibrary(*formula) ? TVIS_BOLD : 0, TVIS_BOLD);
    RefreshSameNameLabel();
}

void CFncPortDlg::OnAsSystem()
{
    if (m_mode != Import)
        return;
    m_bAsSystem = TRUE;
    SetDlgItemText(IDC_PORT_LABEL, "匯入為系統公式");
}

// Returns a snapshot of handles, so ImportChecked can change m_items while it loops. Rows already
// merged are left out because their formula is null.
std::vector<HTREEITEM> CFncPortDlg::CheckedFormulaItems()
{
    std::vector<HTREEITEM> items;
    for (HTREEITEM hKind = m_tree.GetRootItem(); hKind != nullptr; hKind = m_tree.GetNextSiblingItem(hKind))
        for (HTREEITEM h = m_tree.GetChildItem(hKind); h != nullptr; h = m_tree.GetNextSiblingItem(h))
            if (m_tree.GetCheck(h) && ItemFormula(h) != nullptr)
                items.push_back(h);
    return items;
}

void CFncPortDlg::OnOK()
{
    // FALSE keeps the text being typed. Ending the edit sends TVN_ENDLABELEDIT, so OnEndLabelEdit
    // has cleaned the name before ImportChecked reads it from the row.
    if (CEdit* edit = m_tree.GetEditControl(); edit != nullptr)
        m_tree.EndEditLabelNow(FALSE);
    if (!UpdateData(TRUE))
        return;
    if (m_mode == Import)
        ImportChecked();
    else
        ExportChecked();
}

// Takes the checked rows one by one: settle the name, settle the group, then hand the formula
// over. A refused overwrite returns at once; formulas merged before it stay merged, and
// m_bImported stays TRUE.
void CFncPortDlg::ImportChecked()
{
    static const std::vector<std::string> kButtons = {"全都是", "是", "否", "取消"};
    CFormulaTree* library = Library();
    if (library == nullptr)
        return;
    bool replaceAll = false;
    int count = 0;
    for (HTREEITEM hItem : CheckedFormulaItems()) {
        CFormula* formula = ItemFormula(hItem);
        const int kind = m_items[m_tree.GetItemData(hItem) - 1].nKind;
        formula->m_strName = m_tree.GetItemText(hItem);
        // After "yes to all" the library is not searched again for the rest of this run. The flag
        // is local, so the next OK asks afresh.
        if (!replaceAll && library->FindFormula(formula->m_strName, kind) != nullptr) {
            const int answer = AskQuestion(formula->m_strName + kSameNameQuestion, kButtons, kYes);
            if (answer != kYes && answer != kYesToAll)
                return;  // the dialog stays, so that the user can rename
            replaceAll = answer == kYesToAll;
        }
        if (formula->m_strGroup.empty())
            formula->m_strGroup = kDefaultFormulaGroup;
        // A target group chosen in the dialog overrides the formula's own group and is created
        // without a question. Otherwise an unknown group is created if the user agrees, or the
        // formula falls back to the default group.
        if (m_bIntoGroup) {
            formula->m_strGroup = m_strIntoGroup;
            if (library->FindGroup(m_strIntoGroup, kind) < 0)
                library->AddGroup(m_strIntoGroup, kind);
        } else if (library->FindGroup(formula->m_strGroup, kind) < 0) {
            const std::string question = FormatStdString(LoadResString(IDS_ADD_GROUP).c_str(), formula->m_strName.c_str(),
                                                         formula->m_strGroup.c_str());
            if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES)
                library->AddGroup(formula->m_strGroup, kind);
            else
                formula->m_strGroup = kDefaultFormulaGroup;
        }
        formula->m_bPersistent = m_bForThisRun ? 0 : 1;
        if (formula->m_strShortcut.empty())
            formula->MakeShortcut();
        if (m_bAsSystem)
            formula->m_bSystem = 1;
        // The formula leaves the file's tree; a replaced library formula takes a copy of it.
        m_source.RemoveFormula(formula, kind);
        // The entry is cleared before the formula can be deleted, so the row cannot lead back to a
        // dangling pointer.
        m_items[m_tree.GetItemData(hItem) - 1].pFormula = nullptr;
        std::unique_ptr<CFormula> owned(formula);
        CFormula* added = library->AddFormula(formula, kind, TRUE);
        // The same pointer back means that the library now owns the object, so it must not be
        // deleted here. With any other result the unique_ptr deletes the imported object at the
        // end of this pass, and the stamps below go to the library's own formula.
        if (added == formula)
            owned.release();
        added->m_tStamp = Time32Now();
        added->m_bModified = 1;
        ++count;
        m_bImported = TRUE;
    }
    // With nothing checked the loop does not run: the message shows 0 and the dialog still closes
    // with IDOK. Callers therefore need m_bImported to know whether anything was merged.
    AfxMessageBox(FormatStdString(LoadResString(IDS_IMPORTED).c_str(), count), MB_OK | MB_ICONINFORMATION);
    EndDialog(IDOK);
}

// Asks until the hash of the input equals the stored hash or the user cancels. A wrong entry just
// changes the prompt for the next round.
bool CFncPortDlg::AskPassword(const CFormula& formula)
{
    std::string prompt = formula.m_strName;
    for (;;) {
        CInputDlg input(TRUE, this);
        input.SetTitle("請輸入公式密碼");
        input.SetPrompt(prompt);
        if (input.DoModal() != IDOK)
            return false;
        if (CEncryptXOR::HashString(input.GetPassword()) == formula.m_nPasswordHash)
            return true;
        prompt = "密碼錯誤,請重新輸入";
    }
}

bool CFncPortDlg::AskExportPath(std::string& path)
{
    std::string name = TrimWhiteStd(m_strFileName);
    // A name that cannot be a file name is replaced by "out", so the file dialog opens with a
    // usable proposal such as "out.ALG".
    if (!IsValidFileName(name.c_str()))
        name = "out";
    const std::string initial = (Library() != nullptr ? Library()->GetUserFolder() : std::string()) + name + ".ALG";
    CFileDialog dialog(FALSE, "ALG", initial.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "公式檔案(*.alg)|*.alg||",
                       this);
    if (dialog.DoModal() != IDOK)
        return false;
    path = dialog.GetPathName();
    return true;
}

// Does not end the dialog, so the user can export another choice afterwards.
void CFncPortDlg::ExportChecked()
{
    std::vector<CFormula*> chosen;
    for (HTREEITEM hItem : CheckedFormulaItems())
        chosen.push_back(ItemFormula(hItem));
    if (chosen.empty()) {
        AfxMessageBox(LoadResString(IDS_NOTHING_CHECKED), MB_OK | MB_ICONINFORMATION);
        return;
    }
    // A protected formula goes out only to who knows its password.
    std::erase_if(chosen, [this](CFormula* f) { return f->m_nPasswordHash != 0 && !AskPassword(*f); });
    std::string path;
    // Cancelling a password prompt drops that one formula. The path is asked for only if something
    // is left to write.
    if (chosen.empty() || !AskExportPath(path))
        return;
    if (ExportFormulas(path, chosen, m_bFullEncrypt) > 0)
        AfxMessageBox(kExported + path, MB_OK | MB_ICONINFORMATION);
}
