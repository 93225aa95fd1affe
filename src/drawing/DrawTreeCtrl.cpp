/*
 * Shows the store's drawing lists as tree items and runs the commands on them. Each list item
 * carries its list's pointer as item data while the root carries null, which is how the handlers
 * tell one list from all drawings. Commands fetch the store and the alert set anew through Store
 * and Alerts, change the store, tell the main window through Changed and then rebuild or trim the
 * tree, as an item must not outlive its list. Alerts are dealt with before the lists they refer to
 * go away.
 */
#include "drawing/DrawTreeCtrl.h"

#include "BaseObject/dialogs/StkChartViewBase.h"
#include "alerts/Alert.h"
#include "analysis/market/InputTextsDlg.h"
#include "app/WindowOpeners.h"
#include "chartview/ChartViewMessages.h"
#include "drawing/DrawPortDlg.h"
#include "drawing/StkDrawObjects.h"
#include "foundation/FileHelpers.h"
#include "foundation/ProgramObject.h"
#include "foundation/SharedImages.h"
#include "formulas/FormulaKind.h"
#include "formulas/FormulaTree.h"
#include "foundation/StdStringHelpers.h"
#include "platform/gdi/SysColor.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/View.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WinApp.h"
#include "res/DrawTreeRes.h"

namespace {

// To the tree itself: the store's lists changed.
constexpr UINT WM_DRAWTREE_REFRESH = WM_APP + 0x4D1;
// Both are indexes into the shared small image list that Init attaches.
constexpr int kRootImage = 34;
constexpr int kListImage = 67;
constexpr UINT kIdsRemoveList = 64859;
constexpr UINT kIdsAlertsWatched = 64326;
constexpr const char* kAskRemove = "是否確認移除";
constexpr const char* kAllDrawings = "系統中的所有畫線?";
constexpr const char* kDetailsTitle = "畫線統計";
constexpr const char* kPlainChartName = "K";  // a list of the bare K-line chart: no indicator to apply

}  // namespace

// The reflected entries let the tree handle notifications that it sends to its parent.
BEGIN_MESSAGE_MAP(CDrawTreeCtrl, CTreeCtrl)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
    ON_NOTIFY_REFLECT(NM_DBLCLK, OnDblClk)
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_MESSAGE(WM_DRAWTREE_REFRESH, OnRefreshLater)
    ON_COMMAND(ID_DRAW_VIEW, OnView)
    ON_COMMAND(ID_DRAW_DETAILS, OnDetails)
    ON_COMMAND(ID_DRAW_REMOVE, OnRemove)
    ON_COMMAND(ID_DRAW_IMPORT, OnImport)
    ON_COMMAND(ID_DRAW_IMPORT_TEMP, OnImportTemporary)
    ON_COMMAND(ID_DRAW_EXPORT, OnExport)
    ON_COMMAND(ID_DRAW_SAVE_AS, SaveDrawFileAs)
    ON_COMMAND(ID_DRAW_OPEN_FILE, OnOpenFile)
    ON_COMMAND(ID_DRAW_DEFAULT_FILE, OnDefaultFile)
END_MESSAGE_MAP()

CStkDrawObjects* CDrawTreeCtrl::Store() const
{
    // Looked up on each call and not kept, and the result may be null; the commands then do
    // nothing or return FALSE.
    return m_pStore != nullptr ? m_pStore : CProgramObject<CStkDrawObjects>::Get();
}

CAlert* CDrawTreeCtrl::Alerts() const
{
    return m_pAlerts != nullptr ? m_pAlerts : CProgramObject<CAlert>::Get();
}

void CDrawTreeCtrl::Changed() const
{
    // Posted, not sent, so the main window reacts only after the running command has finished with
    // the store and the tree.
    if (CWnd* main = AfxGetMainWnd())
        main->PostMessage(WM_DRAWINGS_CHANGED, 0, 0);
}

CDrawTreeCtrl::~CDrawTreeCtrl()
{
    // Only its own registration is cleared, since another tree may have taken the place meanwhile.
    // Code that refreshes through GetWorkspaceTree would otherwise call a destroyed object.
    if (s_pWorkspaceTree == this) s_pWorkspaceTree = nullptr;
}

void CDrawTreeCtrl::RefreshLater()
{
    if (m_bRefreshPosted || !::IsWindow(m_hWnd)) return;
    // The flag lets three changes in a row post a single message. It stays false if posting fails,
    // so the next change tries again.
    m_bRefreshPosted = PostMessage(WM_DRAWTREE_REFRESH, 0, 0) != FALSE;
}

LRESULT CDrawTreeCtrl::OnRefreshLater(WPARAM, LPARAM)
{
    // Cleared before the rebuild, so a change that arrives during Refresh can post a new message.
    m_bRefreshPosted = false;
    Refresh();
    return 0;
}

// The window must exist already, as both the image list and the items are sent to it.
void CDrawTreeCtrl::Init()
{
    if (CImageList* images = GetSharedSmallImages())
        SetImageList(images, TVSIL_NORMAL);
    Refresh();
}

void CDrawTreeCtrl::Refresh()
{
    // Redrawing is off during the rebuild to avoid flicker; it must be switched on again below,
    // followed by an Invalidate to paint the result.
    SetRedraw(FALSE);
    // All items go first, and with them the old list pointers and the selection. Without a store
    // the tree stays empty.
    DeleteAllItems();
    if (CStkDrawObjects* store = Store()) {
        const HTREEITEM root = InsertItem(GetFileNameOfPath(store->GetFilePath().c_str()).c_str(), kRootImage, kRootImage);
        SetItemState(root, TVIS_BOLD, TVIS_BOLD);
        for (int i = 0; i < store->GetListCount(); ++i)
            InsertList(store->GetList(i), FALSE);
        // Expanding has no effect on an item without children, so it comes after the lists are
        // inserted.
        Expand(root, TVE_EXPAND);
    }
    SetRedraw(TRUE);
    Invalidate();
}

HTREEITEM CDrawTreeCtrl::InsertList(CChartDrawObjects* list, BOOL expand)
{
    const HTREEITEM root = GetRootItem();
    // A list without a security gets no item, so the tree can hold fewer items than the store has
    // lists. The root must exist before the first call.
    if (root == nullptr || list == nullptr || !list->m_stk)
        return nullptr;
    // Sorting by title makes the position differ from the store's index, so the item data is the
    // only way back to the list.
    const HTREEITEM item = InsertItem(list->GetTitle().c_str(), kListImage, kListImage, root, TVI_SORT);
    SetItemData(item, reinterpret_cast<DWORD_PTR>(list));
    if (expand)
        Expand(root, TVE_EXPAND);
    return item;
}

void CDrawTreeCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto& cd = *reinterpret_cast<NMTVCUSTOMDRAW*>(pNMHDR);
    // Without this answer the control would send no notifications for the single items, and the
    // colours below would never be set.
    if (cd.nmcd.dwDrawStage == CDDS_PREPAINT) {
        *pResult = CDRF_NOTIFYITEMDRAW;
        return;
    }
    *pResult = CDRF_DODEFAULT;
    if (cd.nmcd.dwDrawStage != CDDS_ITEMPREPAINT)
        return;
    // The control has already put the selection's colour here for a selected item; that one is
    // kept.
    const bool highlighted = cd.clrTextBk == GetSysColor(COLOR_HIGHLIGHT);
    const auto* list = reinterpret_cast<const CChartDrawObjects*>(cd.nmcd.lItemlParam);
    if (cd.iLevel == 1 && list != nullptr && list->m_bImported && !highlighted) {
        cd.clrTextBk = kImportedBack;
        *pResult = CDRF_NEWFONT;
    }
    // Tested after the imported colour, so an imported list with some item state shows the state's
    // background instead.
    if (cd.nmcd.uItemState != 0 && !highlighted)
        cd.clrTextBk = kStateBack;
}

CChartDrawObjects* CDrawTreeCtrl::SelectedList() const
{
    // Null stands both for no selection and for the root; OnRemove, which must tell them apart,
    // asks for the item itself.
    const HTREEITEM item = GetSelectedItem();
    return item != nullptr ? reinterpret_cast<CChartDrawObjects*>(GetItemData(item)) : nullptr;
}

void CDrawTreeCtrl::OnDblClk(NMHDR*, LRESULT* pResult)
{
    OnView();
    *pResult = 0;
}

// The popup belongs to the menu passed in, so the caller must keep that menu alive until tracking
// ends.
CMenu* CDrawTreeCtrl::PrepareItemMenu(CMenu& menu, HTREEITEM item)
{
    if (!menu.LoadMenu(IDR_DRAW_TREE_MENU))
        return nullptr;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup != nullptr && item == GetRootItem())
        popup->EnableMenuItem(ID_DRAW_VIEW, MF_BYCOMMAND | MF_GRAYED);
    return popup;
}

void CDrawTreeCtrl::OnRButtonDown(UINT, CPoint point)
{
    // The menu's commands act on the selection, so the item under the pointer is selected first. A
    // click beside the items leaves the selection alone.
    if (const HTREEITEM item = HitTest(point))
        SelectItem(item);
    Default();
}

void CDrawTreeCtrl::OnRButtonUp(UINT, CPoint point)
{
    // Tracking the menu runs a message loop in which this tree may be destroyed. The handle is
    // kept in a local, and members are not touched afterwards until FromHandle has confirmed the
    // object.
    const HWND hWnd = m_hWnd;
    if (const HTREEITEM item = HitTest(point)) {
        CMenu menu;
        if (CMenu* popup = PrepareItemMenu(menu, item)) {
            CPoint screen = point;
            ClientToScreen(&screen);
            popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
        }
    }
    if (FromHandle(hWnd) == this)
        Default();
}

void CDrawTreeCtrl::OnView()
{
    CChartDrawObjects* list = SelectedList();
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (list == nullptr || !list->m_stk || openers == nullptr)
        return;
    tagCHART_REQUEST request;
    request.pStk = list->m_stk;
    request.nPeriod = list->m_nPeriod;
    auto* frame = dynamic_cast<CFrameWnd*>(openers->OpenChartWindow(request));
    // The chart stays open in these cases, just without an indicator; the same holds when no
    // formula of the list's name is found.
    if (frame == nullptr || list->m_strName == kPlainChartName)
        return;
    const CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
    CFormula* formula = library != nullptr ? library->FindFormula(list->m_strName, FML_INDICATOR) : nullptr;
    if (auto* view = dynamic_cast<CStkChartViewBase*>(frame->GetActiveView()); view != nullptr && formula != nullptr)
        view->ApplyFormula(formula);
}

void CDrawTreeCtrl::OnDetails()
{
    const CChartDrawObjects* list = SelectedList();
    if (list == nullptr)
        return;
    CInputTextsDlg dialog(this);
    dialog.SetTitle(kDetailsTitle);
    dialog.SetText(list->GetDetails());
    dialog.SetViewOnly();
    dialog.m_bReadOnly = TRUE;
    dialog.DoModal();
}

void CDrawTreeCtrl::OnRemove()
{
    CStkDrawObjects* store = Store();
    const HTREEITEM item = GetSelectedItem();
    if (store == nullptr || item == nullptr)
        return;
    auto* list = reinterpret_cast<CChartDrawObjects*>(GetItemData(item));
    // A null list means the root is selected, and the question then covers all drawings.
    const std::string question =
        list != nullptr ? FormatStdString(LoadResString(kIdsRemoveList).c_str(), kAskRemove, GetItemText(item).c_str())
                        : std::string(kAskRemove) + kAllDrawings;
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    CAlert* alerts = Alerts();
    if (list != nullptr) {
        // Must run before the store removes the list, since the test asks the list which lines it
        // contains.
        if (alerts != nullptr)
            alerts->DetachTrendLines([list](const CDrawObject* line) { return list->Contains(line) != FALSE; });
        store->Remove(list);
        // The item goes at once, so no later command can reach the removed list through it.
        DeleteItem(item);
    } else {
        if (alerts != nullptr)
            alerts->DeleteTrendLineAlerts();
        store->RemoveAll();
        Refresh();
    }
    store->m_bModified = 1;
    Changed();
}

// FALSE covers a cancelled dialog, a file that gives no store and a dialog closed without
// importing; the tree is then left as it was.
BOOL CDrawTreeCtrl::ImportFile(BOOL temporary, const std::string& path)
{
    CStkDrawObjects* store = Store();
    if (store == nullptr)
        return FALSE;
    std::string chosen = path;
    if (chosen.empty()) {
        CFileDialog dialog(TRUE, "DRW", nullptr, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY,
                           kDrawFileFilter);
        if (dialog.DoModal() != IDOK)
            return FALSE;
        chosen = dialog.GetPathName();
    }
    // The chosen file is only read, into a store of its own that lives while the dialog is open.
    const std::unique_ptr<CStkDrawObjects> source = store->OpenForImport(chosen);
    if (!source)
        return FALSE;
    // Declared after source and so destroyed before it, as the dialog points into that store. Here
    // m_pStore is the file read from and m_pTarget the live store; in Export m_pStore is the live
    // one.
    CDrawPortDlg dialog(this);
    dialog.m_pStore = source.get();
    dialog.m_pTarget = store;
    dialog.m_bTemporary = temporary;
    if (dialog.DoModal() != IDOK || !dialog.m_bImported)
        return FALSE;
    Changed();
    Refresh();
    return TRUE;
}

void CDrawTreeCtrl::Export(CChartDrawObjects* list, const std::shared_ptr<CStk>& stk, int period)
{
    CDrawPortDlg dialog(this);
    dialog.m_bImport = 0;
    dialog.m_pStore = Store();
    dialog.m_pSelList = list;
    dialog.m_stkSel = stk;
    dialog.m_nPeriodSel = period;
    dialog.m_strExportFolder = dialog.m_pStore != nullptr ? dialog.m_pStore->GetFolder() : "";
    dialog.DoModal();
}

BOOL CDrawTreeCtrl::OpenDrawFile(BOOL useDefault)
{
    CStkDrawObjects* store = Store();
    if (store == nullptr)
        return FALSE;
    CAlert* alerts = Alerts();
    // The alerts are deleted only when there are some. If that fails, the command stops here,
    // before the present drawings are touched.
    if (store->m_nTrendAlerts > 0 && alerts != nullptr && alerts->GetTrendLineAlertCount() > 0 &&
        !alerts->DeleteTrendLineAlerts()) {
        AfxMessageBox(LoadResString(kIdsAlertsWatched));
        return FALSE;
    }
    const BOOL loaded = useDefault ? store->LoadDefault() : store->OpenFile();
    Changed();
    Refresh();
    // Runs even when loading failed or was cancelled, because the alerts were deleted above and
    // the store's lines need them again.
    store->RegisterTrendLineAlerts(alerts);
    return loaded;
}

void CDrawTreeCtrl::SaveDrawFileAs()
{
    CStkDrawObjects* store = Store();
    if (store == nullptr || !store->SaveAs())
        return;
    // Only the file name has changed, so the root's text is replaced and the items and the
    // selection stay.
    if (const HTREEITEM root = GetRootItem())
        SetItemText(root, GetFileNameOfPath(store->GetFilePath().c_str()).c_str());
}
