/*
 * Fills a list with the securities of the current block and ties it to the chart beside it. The
 * texts and the caption are built from the program's CBlockAnaManage, and a row number in the list
 * is at the same time the index into its GetBlockStocks. Selecting a row passes that index to the
 * chart, and a double click uses it to find the security to open. The rows must therefore keep the
 * order in which they were inserted.
 */
#include "analysis/market/dialogs/BlockAnaChartDlg.h"

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "analysis/market/dialogs/BlockAnaManage.h"
#include "app/WindowOpeners.h"
#include "foundation/ProgramObject.h"
#include "foundation/SharedImages.h"
#include "foundation/StdStringHelpers.h"
#include "platform/res/ResString.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/ListCtrlDefs.h"
#include "res/BlockAnaDialogRes.h"

BEGIN_MESSAGE_MAP(CBlockAnaChartDlg, CDialog)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_BLKANA_CHART_STOCKS, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_BLKANA_CHART_STOCKS, OnItemDblClk)
END_MESSAGE_MAP()

CBlockAnaChartDlg::CBlockAnaChartDlg(CWnd* pParent) : CDialog(IDD_BLKANA_CHART, pParent) {}

std::vector<std::string> CBlockAnaChartDlg::ItemTexts()
{
    std::vector<std::string> texts;
    const CBlockAnaManage* manage = CProgramObject<CBlockAnaManage>::Get();
    const CBlockAnaDefine* define = manage ? manage->GetDefine(manage->m_nCurColumn) : nullptr;
    // With no manager or no definition for the current column the list stays empty.
    if (!define) return texts;
    const std::vector<tagBLKANA_STK_ITEM*>& entries = manage->GetBlockStocks();
    for (size_t i = 0; i < entries.size(); ++i) {
        std::string value;
        manage->FormatValue(value, manage->m_nCurColumn, entries[i]->fValues[static_cast<size_t>(manage->m_nCurColumn)]);
        std::string text = entries[i]->spStk->GetName() + " (" + value + ")";
        // The tick goes by position alone: a top count of 3 marks entries 0, 1 and 2, and a count
        // of 0 marks none.
        if (define->m_nTopCount > 0 && static_cast<int>(i) < define->m_nTopCount) text += kTopMark;
        texts.push_back(std::move(text));
    }
    return texts;
}

std::string CBlockAnaChartDlg::Caption()
{
    const CBlockAnaManage* manage = CProgramObject<CBlockAnaManage>::Get();
    const CBlockAnaDefine* define = manage ? manage->GetDefine(manage->m_nCurColumn) : nullptr;
    // The caption needs a block as well as a column; without either it is empty.
    if (!define || !manage->m_pCurBlock) return {};
    return FormatStdString(LoadResString(IDS_BLKANA_CHART_CAPTION).c_str(), manage->m_pCurBlock->GetName().c_str(),
                           define->m_strName.c_str());
}

BOOL CBlockAnaChartDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The controls must be attached before the list calls below can reach their windows.
    m_chart.SubclassDlgItem(IDC_BLKANA_CHART, this);
    m_list.SubclassDlgItem(IDC_BLKANA_CHART_STOCKS, this);
    m_list.SetImageList(GetSharedSmallImages(), LVSIL_SMALL);
    CRect client;
    m_list.GetClientRect(&client);
    m_list.InsertColumn(0, "", LVCFMT_LEFT, client.Width());
    const std::vector<std::string> texts = ItemTexts();
    for (size_t i = 0; i < texts.size(); ++i) m_list.InsertItem(static_cast<int>(i), texts[i].c_str(), 0);
    SetWindowText(Caption().c_str());
    m_chart.Invalidate();
    return TRUE;
}

void CBlockAnaChartDlg::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    // Moving from row 2 to row 5 also reports row 2 losing its selection; this test drops that
    // notice, so the line moves once, to row 5.
    if (!(change->uChanged & LVIF_STATE) || !(change->uNewState & LVIS_SELECTED)) return;
    m_chart.SelectStock(change->iItem);
}

void CBlockAnaChartDlg::OnItemDblClk(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    const CBlockAnaManage* manage = CProgramObject<CBlockAnaManage>::Get();
    CWindowOpeners* openers = CWindowOpeners::Get();
    // The row comes from the selection, and -1, when nothing is selected, ends the call below.
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (!manage || !openers || row < 0 || row >= static_cast<int>(manage->GetBlockStocks().size())) return;
    tagCHART_REQUEST request;
    request.pStk = manage->GetBlockStocks()[static_cast<size_t>(row)]->spStk;
    openers->OpenChartWindow(request);
}
