/*
 * Lets the user tick drawing lists in a tree and then imports or exports the ticked ones. FillTree
 * hangs a raw list pointer on each child item, and GetTickedLists reads those pointers back, so
 * the lists of m_pStore must stay alive while the dialog is open. OnOK sends the ticked lists to
 * ImportTicked or ExportTicked according to m_bImport. The mode, stores and preselection have to
 * be set before OnInitDialog runs, as the tree is filled just once, there.
 */
#include "drawing/DrawPortDlg.h"

#include "drawing/StkDrawObjects.h"
#include "foundation/FileHelpers.h"
#include "foundation/StdStringHelpers.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/FileDialog.h"
#include "res/DrawingDialogRes.h"

namespace {

constexpr int kRootImage = 34;
constexpr int kListImage = 67;
constexpr UINT kIdsTickNote = 64890;
constexpr UINT kIdsNoneTicked = 64363;
constexpr UINT kIdsImported = 64891;
constexpr const char* kDrawExt = "DRW";

std::string StoreFileName(const CStkDrawObjects& store)
{
    return GetFileNameOfPath(store.GetFilePath().c_str());
}

}  // namespace

BEGIN_MESSAGE_MAP(CDrawPortDlg, COkCancelDlg)
    ON_NOTIFY(TVN_SELCHANGED, IDC_DRAW_PORT_TREE, OnTreeSelChanged)
    ON_NOTIFY(NM_CLICK, IDC_DRAW_PORT_TREE, OnTreeClick)
END_MESSAGE_MAP()

CDrawPortDlg::CDrawPortDlg(CWnd* pParentWnd) : COkCancelDlg(IDD_DRAW_PORT, pParentWnd) {}

// Each forbidden character is swapped for one "_", so the length stays the same: "A/B:1" becomes
// "A_B_1".
std::string CDrawPortDlg::SuggestedFileName(const std::string& title)
{
    std::string name = title;
    for (char& c : name)
        if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
            c = '_';
    return name;
}

void CDrawPortDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DRAW_PORT_TREE, m_tree);
    DDX_Control(pDX, IDC_DRAW_PORT_DETAILS, m_editDetails);
    DDX_Radio(pDX, IDC_DRAW_PORT_APPEND, m_nMode);
}

BOOL CDrawPortDlg::OnInitDialog()
{
    const BOOL result = COkCancelDlg::OnInitDialog();
    const std::string verb = m_bImport ? "匯入" : "匯出";
    SetDlgItemText(IDC_DRAW_PORT_NOTE, FormatStdString(LoadResString(kIdsTickNote).c_str(), verb.c_str()).c_str());
    SetWindowText((verb + "畫線").c_str());
    // Append or replace has a meaning only when importing, so an export hides the label and both
    // buttons.
    if (!m_bImport)
        for (int id : {IDC_DRAW_PORT_MODE_LABEL, IDC_DRAW_PORT_APPEND, IDC_DRAW_PORT_REPLACE})
            if (CWnd* pWnd = GetDlgItem(id))
                pWnd->ShowWindow(SW_HIDE);
    FillTree();
    return result;
}

bool CDrawPortDlg::IsPreselected(const CChartDrawObjects& list) const
{
    // The handle is tested first so that an unset m_stkSel matches no list; the period counts only
    // together with the handle, not for the list given by pointer.
    return &list == m_pSelList || (m_stkSel && list.m_stk == m_stkSel && list.m_nPeriod == m_nPeriodSel);
}

void CDrawPortDlg::FillTree()
{
    if (m_pStore == nullptr)
        return;
    // Import, or an export with nothing preselected, starts with every box ticked. With a
    // preselection the root starts clear and just the matching lists are ticked.
    const bool preselection = !m_bImport && (m_pSelList != nullptr || m_stkSel);
    const HTREEITEM root = m_tree.InsertItem(StoreFileName(*m_pStore).c_str(), kRootImage, kRootImage);
    m_tree.SetItemState(root, TVIS_BOLD, TVIS_BOLD);
    m_tree.SetCheck(root, !preselection);
    for (int i = 0; i < m_pStore->GetListCount(); ++i) {
        CChartDrawObjects* list = m_pStore->GetList(i);
        // A list without a stock handle gets no item, so it can be neither ticked nor transferred.
        if (!list->m_stk)
            continue;
        const HTREEITEM item = m_tree.InsertItem(list->GetTitle().c_str(), kListImage, kListImage, root, TVI_SORT);
        // Only children carry a list pointer. The root has none, so selecting it empties the
        // details box.
        m_tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(list));
        const bool ticked = !preselection || IsPreselected(*list);
        m_tree.SetCheck(item, ticked);
        if (preselection && ticked)
            m_tree.SelectItem(item);
    }
    m_tree.Expand(root, TVE_EXPAND);
    // Must come after the last SetCheck, since OnTreeClick finds the clicked root by comparing
    // with this snapshot.
    RememberTicks();
}

void CDrawPortDlg::RememberTicks()
{
    m_ticks.clear();
    for (HTREEITEM root = m_tree.GetRootItem(); root != nullptr; root = m_tree.GetNextSiblingItem(root)) {
        m_ticks[root] = m_tree.GetCheck(root);
        for (HTREEITEM item = m_tree.GetChildItem(root); item != nullptr; item = m_tree.GetNextSiblingItem(item))
            m_ticks[item] = m_tree.GetCheck(item);
    }
}

std::vector<CChartDrawObjects*> CDrawPortDlg::GetTickedLists() const
{
    std::vector<CChartDrawObjects*> lists;
    for (HTREEITEM root = m_tree.GetRootItem(); root != nullptr; root = m_tree.GetNextSiblingItem(root))
        for (HTREEITEM item = m_tree.GetChildItem(root); item != nullptr; item = m_tree.GetNextSiblingItem(item))
            if (m_tree.GetCheck(item))
                lists.push_back(reinterpret_cast<CChartDrawObjects*>(m_tree.GetItemData(item)));
    return lists;
}

void CDrawPortDlg::OnTreeSelChanged(NMHDR*, LRESULT* pResult)
{
    const HTREEITEM item = m_tree.GetSelectedItem();
    // The item data is null for the root, and without a selection it isn't read at all; both cases
    // clear the details.
    const auto* list = item != nullptr ? reinterpret_cast<const CChartDrawObjects*>(m_tree.GetItemData(item)) : nullptr;
    m_editDetails.SetWindowText(list != nullptr ? list->GetDetails().c_str() : "");
    *pResult = 0;
}

// The tree has turned the clicked box over already; a parent's new tick goes to its children.
void CDrawPortDlg::OnTreeClick(NMHDR*, LRESULT* pResult)
{
    for (HTREEITEM root = m_tree.GetRootItem(); root != nullptr; root = m_tree.GetNextSiblingItem(root)) {
        const BOOL tick = m_tree.GetCheck(root);
        // Only a root whose tick differs from the snapshot passes it on. Clearing one child leaves
        // the root's tick unchanged, so the loop skips it and the other children keep theirs.
        if (m_ticks[root] == tick)
            continue;
        for (HTREEITEM item = m_tree.GetChildItem(root); item != nullptr; item = m_tree.GetNextSiblingItem(item))
            m_tree.SetCheck(item, tick);
    }
    // Taken again after the children were changed, so the next click is compared with what the
    // tree shows now.
    RememberTicks();
    *pResult = 1;
}

void CDrawPortDlg::OnOK()
{
    // Brings the chosen radio button into m_nMode, which ImportTicked reads.
    if (!UpdateData(TRUE))
        return;
    const std::vector<CChartDrawObjects*> lists = GetTickedLists();
    if (lists.empty()) {
        AfxMessageBox(LoadResString(kIdsNoneTicked));
        return;
    }
    if (m_bImport)
        ImportTicked(lists);
    else
        ExportTicked(lists);
}

void CDrawPortDlg::ImportTicked(const std::vector<CChartDrawObjects*>& lists)
{
    if (m_pTarget == nullptr)
        return;
    for (CChartDrawObjects* list : lists)
        m_pTarget->Import(*list, m_nMode == 1, m_bTemporary);
    AfxMessageBox(FormatStdString(LoadResString(kIdsImported).c_str(), static_cast<int>(lists.size()),
                                  StoreFileName(*m_pTarget).c_str()));
    // Tells the owner of the dialog that lists went into the target; a cancelled dialog leaves it
    // 0.
    m_bImported = 1;
    EndDialog(IDOK);
}

void CDrawPortDlg::ExportTicked(const std::vector<CChartDrawObjects*>& lists)
{
    // One list lends its title to the file name; several share "out". The folder is joined without
    // a separator and so must end in one: "D:\Draw\" and the title "A/B" give "D:\Draw\A_B.DRW".
    const std::string name = lists.size() == 1 ? SuggestedFileName(lists[0]->GetTitle()) : "out";
    const std::string start = FormatStdString("%s%s.%s", m_strExportFolder.c_str(), name.c_str(), kDrawExt);
    CFileDialog dialog(FALSE, kDrawExt, start.c_str(), OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                       kDrawFileFilter);
    if (dialog.DoModal() != IDOK)
        return;
    ExportTo(dialog.GetPathName());
}

BOOL CDrawPortDlg::ExportTo(const std::string& path)
{
    // Reads the ticks itself instead of taking a list, so it also works when called without OnOK
    // and the file dialog.
    const std::vector<CChartDrawObjects*> lists = GetTickedLists();
    if (m_pStore == nullptr || lists.empty() || !m_pStore->ExportLists(path, lists))
        return FALSE;
    AfxMessageBox("已匯出為畫線檔案:" + path);
    return TRUE;
}
