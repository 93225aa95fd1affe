#include "invest/dialogs/InvestView.h"

#include "foundation/ProgramObject.h"
#include "foundation/SharedImages.h"
#include "foundation/StdStringHelpers.h"
#include "invest/InvesterArray.h"
#include "invest/dialogs/InvestTreeCalls.h"
#include "platform/res/ResString.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/ui/AfxIds.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WndStyles.h"
#include "res/InvestDialogRes.h"
#include "settings/InputDlg.h"
#include "settings/SystemOptions.h"

IMPLEMENT_DYNCREATE(CInvestView, CListView)

BEGIN_MESSAGE_MAP(CInvestView, CListView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CONTEXTMENU()
    ON_NOTIFY(LVN_GETDISPINFO, CListView::kListId, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, CListView::kListId, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, CListView::kListId, OnDblClk)
    ON_NOTIFY(LVN_KEYDOWN, CListView::kListId, OnListKeyDown)
    ON_COMMAND_RANGE(ID_INV_MODE_ACCOUNTS, ID_INV_MODE_STK_TRADES, OnModeCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_INV_MODE_ACCOUNTS, ID_INV_MODE_STK_TRADES, OnUpdateModeCommand)
    ON_COMMAND(ID_INV_NEW_ACCOUNT, OnNewAccount)
    ON_COMMAND(ID_INV_REMOVE_ACCOUNT, OnRemoveAccount)
    ON_UPDATE_COMMAND_UI(ID_INV_REMOVE_ACCOUNT, OnUpdateNeedAccount)
    ON_COMMAND(ID_INV_ACCOUNT_PROPERTY, OnAccountProperty)
    ON_COMMAND(ID_INV_RISK_REPORT, OnRiskReport)
    ON_UPDATE_COMMAND_UI(ID_INV_RISK_REPORT, OnUpdateNeedAccount)
    ON_UPDATE_COMMAND_UI(ID_INV_ACCOUNT_PROPERTY, OnUpdateNeedAccount)
    ON_COMMAND(ID_INV_SET_PASSWORD, OnSetPassword)
    ON_UPDATE_COMMAND_UI(ID_INV_SET_PASSWORD, OnUpdateNeedAccount)
    ON_COMMAND(ID_INV_INVEST_INDEX, OnInvestIndex)
    ON_UPDATE_COMMAND_UI(ID_INV_INVEST_INDEX, OnUpdateIndexCommand)
    ON_COMMAND(ID_INV_NET_VALUE_INDEX, OnNetValueIndex)
    ON_UPDATE_COMMAND_UI(ID_INV_NET_VALUE_INDEX, OnUpdateIndexCommand)
    ON_COMMAND(ID_INV_NEW_ITEM, OnNewItem)
    ON_UPDATE_COMMAND_UI(ID_INV_NEW_ITEM, OnUpdateNeedAccount)
    ON_COMMAND(ID_INV_EDIT_ITEM, OnEditItem)
    ON_UPDATE_COMMAND_UI(ID_INV_EDIT_ITEM, OnUpdateNeedItem)
    ON_COMMAND(ID_INV_REMOVE_ITEM, OnRemoveItem)
    ON_UPDATE_COMMAND_UI(ID_INV_REMOVE_ITEM, OnUpdateNeedItem)
    ON_COMMAND(ID_INV_COPY, OnCopy)
    ON_UPDATE_COMMAND_UI(ID_INV_COPY, OnUpdateCopy)
    ON_COMMAND(ID_INV_VIEW_CHART, OnViewChart)
    ON_UPDATE_COMMAND_UI(ID_INV_VIEW_CHART, OnUpdateNeedStk)
    ON_COMMAND(ID_INV_VIEW_INVEST_INDEX, OnViewInvestIndex)
    ON_UPDATE_COMMAND_UI(ID_INV_VIEW_INVEST_INDEX, OnUpdateNeedAccount)
    ON_COMMAND(ID_INV_VIEW_NET_VALUE_INDEX, OnViewNetValueIndex)
    ON_UPDATE_COMMAND_UI(ID_INV_VIEW_NET_VALUE_INDEX, OnUpdateNeedAccount)
    ON_COMMAND(ID_INV_REMOVE_EMPTY_HOLDINGS, OnRemoveEmptyHoldings)
    ON_UPDATE_COMMAND_UI(ID_INV_REMOVE_EMPTY_HOLDINGS, OnUpdateNeedAccount)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
END_MESSAGE_MAP()

CInvestView* CInvestView::s_pView = nullptr;

namespace {

// Row images of the shared small images.
constexpr int kAccountImage = 39;
constexpr int kHoldingImage = 0;

}  // namespace

CInvestView::CInvestView() { s_pView = this; }

CInvestView::~CInvestView()
{
    if (s_pView == this) s_pView = nullptr;
}

CInvesterArray* CInvestView::Accounts() const { return CProgramObject<CInvesterArray>::Get(); }

BOOL CInvestView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= LVS_REPORT | LVS_SHOWSELALWAYS;
    return CListView::PreCreateWindow(cs);
}

int CInvestView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CListView::OnCreate(lpcs) == -1) return -1;
    CListCtrl& list = GetListCtrl();
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    if (CImageList* images = GetSharedSmallImages()) list.SetImageList(images, LVSIL_SMALL);
    return 0;
}

void CInvestView::OnInitialUpdate()
{
    CListView::OnInitialUpdate();
    FillList(kAccounts);
}

BOOL CInvestView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CInvestView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CInvestView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CInvestView::OnDestroy()
{
    CListView::OnDestroy();
    if (m_nMode != kAccounts) StoreColumnWidths();
    if (m_bChanged) {
        if (CInvesterArray* accounts = Accounts()) accounts->SaveModified();
        m_bChanged = FALSE;
    }
}

void CInvestView::FillList(int mode)
{
    CListCtrl& list = GetListCtrl();
    const bool changed = mode != m_nMode;
    if (changed) {
        if (m_nMode != kAccounts && m_nMode >= 0) StoreColumnWidths();
        while (list.DeleteColumn(0)) {}
    }
    list.DeleteAllItems();
    m_nMode = mode;
    m_pSelItem = nullptr;
    if (changed) InsertColumns(mode);
    if (mode == kAccounts) {
        m_pAccount = nullptr;
        m_curStk = nullptr;
        if (CInvesterArray* accounts = Accounts())
            for (int i = 0; i < accounts->GetSize(); ++i) AddAccountRow(accounts->GetAccount(i));
    } else if (m_pAccount) {
        if (mode == kHoldings) {
            for (int i = 0; i < m_pAccount->m_holdings.GetSize(); ++i)
                AddRow(reinterpret_cast<LPARAM>(m_pAccount->m_holdings.GetItem(i)), kHoldingImage);
        } else {
            for (int i = 0; i < m_pAccount->GetSize(); ++i) {
                CInvestItem* item = m_pAccount->GetItem(i);
                if (mode == kLedger || (m_curStk && item->m_stk == m_curStk)) AddItemRow(item);
            }
        }
    }
    if (changed) FitDefaultColumns();
    UpdateCaption();
}

void CInvestView::AddAccountRow(CInvester* account) { AddRow(reinterpret_cast<LPARAM>(account), kAccountImage); }

void CInvestView::AddItemRow(CInvestItem* item) { AddRow(reinterpret_cast<LPARAM>(item), ItemImage(*item)); }

void CInvestView::AddRow(LPARAM data, int image)
{
    CListCtrl& list = GetListCtrl();
    list.InsertCallbackRow(list.GetItemCount(), image, data);
}

int CInvestView::SelectedRow() const { return GetListCtrl().GetNextItem(-1, LVNI_SELECTED); }

void CInvestView::UpdateCaption()
{
    if (m_nMode == kAccounts) {
        const int count = Accounts() ? Accounts()->GetSize() : 0;
        m_strCaption = FormatStdString(LoadResString(IDS_INV_ACCOUNT_COUNT).c_str(), count);
    } else if (!m_pAccount) {
        m_strCaption.clear();
    } else {
        m_strCaption = m_nMode == kStkTrades ? StkTradesCaption() : SummaryCaption();
    }
    if (m_captionSink) m_captionSink(m_strCaption);
}

void CInvestView::AfterEdit(const StkHandle& stk)
{
    if (!m_pAccount) return;
    m_pAccount->Recalculate();
    if (stk && m_pTree) m_pTree->SyncHolding(m_pAccount, stk);
    FillList(kLedger);
    m_pAccount->m_bModified = TRUE;
    m_pAccount->m_bIndexStale = TRUE;
    m_bChanged = TRUE;
}

BOOL CInvestView::CheckPassword(CInvester* account)
{
    if (!account) return FALSE;
    if (!account->m_bLocked || !account->HasPassword()) {
        account->m_bLocked = FALSE;
        return TRUE;
    }
    CInputDlg dialog(TRUE, this);
    dialog.SetTitle("輸入密碼");
    dialog.SetPrompt(FormatStdString(LoadResString(IDS_INV_PASSWORD_PROMPT).c_str(), account->m_strName.c_str()));
    if (dialog.DoModal() != IDOK) return FALSE;
    if (!account->CheckPassword(dialog.GetPassword())) {
        AfxMessageBox(LoadResString(IDS_INV_WRONG_PASSWORD), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    account->m_bLocked = FALSE;
    if (m_pTree) m_pTree->UpdateAccountState(account);
    return TRUE;
}

void CInvestView::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    *pResult = 0;
    if ((info->item.mask & LVIF_TEXT) != 0) CListCtrl::PutDispText(*info, GetCellText(info->item.iItem, info->item.iSubItem));
}

void CInvestView::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* change = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    *pResult = 0;
    if (change->iItem < 0 || (change->uNewState & LVIS_SELECTED) == 0 || (change->uOldState & LVIS_SELECTED) != 0)
        return;
    const DWORD_PTR data = GetListCtrl().GetItemData(change->iItem);
    if (data == 0) return;
    if (m_nMode == kAccounts) {
        auto* account = reinterpret_cast<CInvester*>(data);
        m_pAccount = CheckPassword(account) ? account : nullptr;
    } else if (m_nMode == kHoldings) {
        m_curStk = reinterpret_cast<CInvStkItem*>(data)->m_stk;
    } else {
        m_pSelItem = reinterpret_cast<CInvestItem*>(data);
        if (m_pSelItem->m_nType >= kInvestBuy) m_curStk = m_pSelItem->m_stk;
    }
}

void CInvestView::OnDblClk(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    const int row = SelectedRow();
    if (row < 0) return;
    const DWORD_PTR data = GetListCtrl().GetItemData(row);
    if (m_nMode == kAccounts) {
        auto* account = reinterpret_cast<CInvester*>(data);
        if (m_pTree) m_pTree->SelectAccount(account);
        else if (m_pAccount == account) FillList(kHoldings);
    } else if (m_nMode == kHoldings) {
        const StkHandle stk = reinterpret_cast<CInvStkItem*>(data)->m_stk;
        if (!m_pTree || !m_pTree->SelectHolding(m_pAccount, stk)) {
            m_curStk = stk;
            FillList(kStkTrades);
        }
    } else {
        OnEditItem();
    }
}

void CInvestView::OnListKeyDown(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (reinterpret_cast<NMLVKEYDOWN*>(pNMHDR)->wVKey != VK_ESCAPE) return;
    auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (CWnd* child = frame ? frame->MDIGetActive() : nullptr) child->PostMessage(WM_CLOSE);
}

void CInvestView::PreparePopup(CMenu& popup) const
{
    const auto grey = [&popup](UINT id, bool off) { popup.EnableMenuItem(id, MF_BYCOMMAND | (off ? MF_GRAYED : MF_ENABLED)); };
    if (m_nMode == kAccounts) {
        for (UINT id : {ID_INV_ACCOUNT_PROPERTY, ID_INV_REMOVE_ACCOUNT, ID_INV_SET_PASSWORD, ID_INV_MODE_HOLDINGS,
                        ID_INV_MODE_LEDGER, ID_INV_INVEST_INDEX, ID_INV_NET_VALUE_INDEX, ID_INV_NEW_ITEM,
                        ID_INV_REMOVE_EMPTY_HOLDINGS})
            grey(id, m_pAccount == nullptr);
        return;
    }
    grey(ID_INV_EDIT_ITEM, m_pSelItem == nullptr);
    grey(ID_INV_REMOVE_ITEM, m_pSelItem == nullptr);
    grey(ID_INV_MODE_STK_TRADES, !m_curStk);
    grey(ID_INV_VIEW_CHART, !m_curStk);
    grey(ID_INV_REMOVE_EMPTY_HOLDINGS, m_nMode != kHoldings);
    popup.CheckMenuItem(ID_INV_MODE_ACCOUNTS + static_cast<UINT>(m_nMode), MF_BYCOMMAND | MF_CHECKED);
}

void CInvestView::OnContextMenu(CWnd*, CPoint point)
{
    CMenu menu;
    if (!menu.LoadMenu(m_nMode == kAccounts ? IDR_INVEST_ACCOUNT_MENU : IDR_INVEST_VIEW_MENU)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    PreparePopup(*popup);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}
