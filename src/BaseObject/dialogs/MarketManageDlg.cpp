/*
 * Lists the markets of the definition table and opens the row editor on one of them. An accepted
 * edit changes the table in memory and enables the save button; OnSave then checks the count of
 * other markets, stores it and runs the save step. Closing the main window is offered only after
 * that.
 */
#include "BaseObject/dialogs/MarketManageDlg.h"

#include <cstdlib>

#include "BaseObject/dialogs/MarketEditDlg.h"
#include "app/SettingsStartup.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/SystemHelpers.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/RegistryStore.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/WinApp.h"
#include "res/MarketDialogRes.h"

BEGIN_MESSAGE_MAP(CMarketManageDlg, CDialog)
    ON_BN_CLICKED(IDC_MARKET_MODIFY, OnModify)
    ON_BN_CLICKED(IDC_MARKET_SAVE, OnSave)
    ON_NOTIFY(NM_DBLCLK, IDC_MARKET_LIST, OnListDblClk)
    ON_EN_CHANGE(IDC_MARKET_OTHERS, OnOthersChange)
END_MESSAGE_MAP()

CMarketManageDlg::CMarketManageDlg(CMarketInfos& markets, SaveStep save, CWnd* pParentWnd)
    : CDialog(IDD_MARKET_MANAGE, pParentWnd), m_markets(markets), m_save(std::move(save))
{
    // An empty step is replaced here, so OnSave can call it without a check.
    if (!m_save) m_save = [] { SaveMarketSettings(CRegistryStore::CurrentUser()); };
}

void CMarketManageDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_MARKET_LIST, m_list);
}

BOOL CMarketManageDlg::OnInitDialog()
{
    // Filling the count field below sends a change notice too; the flag keeps that from enabling
    // the save button before the user has typed anything.
    m_bReady = false;
    const BOOL result = CDialog::OnInitDialog();
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CRect rc;
    m_list.GetClientRect(&rc);
    m_list.InsertColumn(0, "序號", LVCFMT_RIGHT, rc.Width() / 4);
    m_list.InsertColumn(1, "市場名稱", LVCFMT_LEFT, rc.Width() - rc.Width() / 4);
    FillList();
    SetDlgItemText(IDC_MARKET_OTHERS, FormatStdString("%d", m_markets.NumOtherMarkets).c_str());
    m_bReady = true;
    return result;
}

void CMarketManageDlg::FillList()
{
    // Deleting the items loses the selection, so its row number is remembered and selected again
    // afterwards.
    const int selected = m_list.GetNextItem(-1, LVNI_SELECTED);
    m_list.DeleteAllItems();
    for (int i = 0; i < static_cast<int>(m_markets.Infos.size()); ++i) {
        m_list.InsertItem(i, FormatStdString("%d", i).c_str());
        m_list.SetItemText(i, 1, m_markets.Infos[static_cast<size_t>(i)].strName.c_str());
    }
    if (selected >= 0) m_list.SetItemState(selected, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CMarketManageDlg::OnModify()
{
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    // The custom index market's row is the program's own.
    if (row < 0 || row >= m_markets.MarketCount) return;
    CMarketEditDlg dlg(m_markets, row, this);
    if (dlg.DoModal() != IDOK) return;
    FillList();
    GetDlgItem(IDC_MARKET_SAVE)->EnableWindow(TRUE);
}

void CMarketManageDlg::OnListDblClk(NMHDR*, LRESULT* pResult)
{
    OnModify();
    *pResult = 0;
}

void CMarketManageDlg::OnOthersChange()
{
    if (m_bReady) GetDlgItem(IDC_MARKET_SAVE)->EnableWindow(TRUE);
}

void CMarketManageDlg::OnSave()
{
    std::string text;
    GetDlgItemText(IDC_MARKET_OTHERS, text);
    const int others = std::atoi(text.c_str());
    // At least one market must stay outside the group: with 5 markets 0 to 4 pass and 5 is
    // refused. Text without a leading number counts as 0.
    if (others < 0 || others >= m_markets.MarketCount) {
        AfxMessageBox(LoadStringEx(IDS_MARKET_OTHERS_TOO_MANY));
        return;
    }
    // Set before the save step runs, so that the new count is in the table being written.
    m_markets.NumOtherMarkets = others;
    m_save();
    GetDlgItem(IDC_MARKET_SAVE)->EnableWindow(FALSE);
    if (AfxMessageBox(LoadStringEx(IDS_MARKET_RESTART), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    EndDialog(IDCANCEL);
    // Posted rather than sent, so this modal dialog can finish before the main window handles the
    // close.
    if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_CLOSE);
}
