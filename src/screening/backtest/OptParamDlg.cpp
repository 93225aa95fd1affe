// The parameter guide: the records of the last run and saving them as the parameter file.
#include "screening/backtest/OptParamDlg.h"

#include "BaseObject/Stk.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/SystemHelpers.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "res/BackTestDialogRes.h"

BEGIN_MESSAGE_MAP(COptParamDlg, CDialog)
    ON_BN_CLICKED(IDC_OPT_SELECT_ALL, OnSelectAll)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

COptParamDlg::COptParamDlg(CWnd* pParent) : CDialog(IDD_OPT_PARAM_GUIDE, pParent) {}

void COptParamDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Binds m_list to the list control; until this has run, the list calls in OnInitDialog have no
    // window to act on.
    DDX_Control(pDX, IDC_OPT_LIST, m_list);
}

std::string COptParamDlg::RowText(const SYSTRADE_EVL_ABS& record)
{
    // A record without a security is the combined one and shows a fixed text without its return.
    if (!record.pStk) return LoadStringEx(IDS_OPT_GUIDE_ALL);
    return FormatStdString(LoadStringEx(IDS_OPT_GUIDE_ROW).c_str(), record.pStk->GetName().c_str(),
                           static_cast<double>(record.fAnnualReturn));
}

BOOL COptParamDlg::OnInitDialog()
{
    // The base call comes first because it runs DoDataExchange, which attaches m_list.
    CDialog::OnInitDialog();
    for (int id : {IDC_OPT_EXPLAIN, IDC_OPT_GUIDE_STOCK, IDC_OPT_GUIDE_GLOBAL, IDC_OPT_GUIDE_MARKET})
        if (CWnd* item = GetDlgItem(id)) item->ShowWindow(m_bListMode ? SW_HIDE : SW_SHOW);
    // The new styles are added to those the list already has, and LVS_EX_CHECKBOXES is what gives
    // SetCheck in OnSelectAll a box to tick.
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES);
    CRect client;
    m_list.GetClientRect(&client);
    m_list.InsertColumn(0, "", LVCFMT_LEFT, client.Width() - 18);
    // Without a table the list stays empty. Row numbers equal record indices.
    if (m_pTable)
        for (size_t i = 0; i < m_pTable->m_aRecords.size(); ++i)
            m_list.InsertItem(static_cast<int>(i), RowText(m_pTable->m_aRecords[i]).c_str());
    return TRUE;
}

void COptParamDlg::OnSelectAll()
{
    for (int row = 0; row < m_list.GetItemCount(); ++row) m_list.SetCheck(row, TRUE);
}

// The table's save writes every record; the ticks choose nothing.
void COptParamDlg::OnOK()
{
    // Saving comes before the base call, since closing the dialog leads to OnDestroy, which frees
    // the table.
    if (m_pTable) m_pTable->Save();
    CDialog::OnOK();
}

void COptParamDlg::OnDestroy()
{
    // GetTable returns null from here on, so a caller that needs the records must read them
    // earlier.
    m_pTable.reset();
    CDialog::OnDestroy();
}
