/*
 * Keeps the edited set in m_blocks and treats the list box as a plain copy of it. Every handler
 * changes m_blocks first and then has ShowBlocks rebuild the list, so a row number is also an
 * index into the set. OnAdd and OnModify both go through Pick and differ only in what they seed
 * the picker with.
 */
#include "widgets/blocks/StkRecomPlatformMana.h"

#include "BaseObject/StkBlock.h"
#include "platform/ui/CtrlMessageMap.h"
#include "res/WidgetDialogRes.h"
#include "settings/pickers/SeleStkblksDlg.h"

BEGIN_MESSAGE_MAP(CStkRecomPlatformMana, COkCancelDlg)
    ON_BN_CLICKED(IDC_RECOM_ADD, OnAdd)
    ON_BN_CLICKED(IDC_RECOM_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_RECOM_MODIFY, OnModify)
END_MESSAGE_MAP()

CStkRecomPlatformMana::CStkRecomPlatformMana(CWnd* pParentWnd) : COkCancelDlg(IDD_STK_RECOM_PLATFORM, pParentWnd) {}

BOOL CStkRecomPlatformMana::OnInitDialog()
{
    const BOOL result = COkCancelDlg::OnInitDialog();
    // Filling the list must wait for the base call, whose data exchange attaches m_list to its
    // control.
    ShowBlocks();
    return result;
}

void CStkRecomPlatformMana::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RECOM_BLOCKS, m_list);
}

bool CStkRecomPlatformMana::Pick(std::vector<CStkBlock*>& blocks)
{
    CSeleStkblksDlg dlg(this);
    dlg.SetBlocks(&blocks);
    return dlg.DoModal() == IDOK;
}

void CStkRecomPlatformMana::OnAdd()
{
    std::vector<CStkBlock*> chosen;
    if (!Pick(chosen))
        return;
    for (CStkBlock* pBlock : chosen)
        m_blocks.Add(pBlock);
    ShowBlocks();
}

void CStkRecomPlatformMana::OnRemove()
{
    const int row = m_list.GetCurSel();
    if (row < 0)
        return;
    m_blocks.RemoveRows({row});
    ShowBlocks();
    // Keeps the selection at the same place: removing row 2 of 3 selects row 1, and removing the
    // only row gives -1, no selection.
    m_list.SetCurSel(std::min(row, m_list.GetCount() - 1));
}

void CStkRecomPlatformMana::OnModify()
{
    // Works on a copy, so cancelling the picker leaves m_blocks as it was.
    std::vector<CStkBlock*> blocks = m_blocks.Items();
    if (!Pick(blocks))
        return;
    SetBlocks(std::move(blocks));
    ShowBlocks();
}

void CStkRecomPlatformMana::ShowBlocks()
{
    m_list.ResetContent();
    for (const CStkBlock* pBlock : m_blocks.Items())
        m_list.AddString(pBlock->GetName().c_str());
}
