// The chart view's commands on its security: the company text, the blocks that hold it, adding it
// to a block or the favourites and taking it out again, its note file, a web search for it, and
// taking its simulated bars away.
#include <string>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/StkType.h"
#include "app/WindowOpeners.h"
#include "app/WindowRegistry.h"
#include "chartview/ChartSecurityLinks.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/StkChartView.h"
#include "foundation/FileHelpers.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/WholeFile.h"
#include "platform/base/CodePage.h"
#include "platform/base/File.h"
#include "platform/res/ResString.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/Shell.h"
#include "platform/sys/UiService.h"
#include "platform/sys/CmdUI.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/WinApp.h"
#include "quotelist/QuoteListTools.h"
#include "settings/pickers/SeleStkBlkDlg.h"

namespace {

constexpr UINT IDS_ASK_REMOVE_FROM_BLOCK = 64853;  // "是否從板塊[%s]中移除該股票?"

// The block written and the quote list told, as every change of a member list is.
void AddToBlock(CStkBlock& block, const StkHandle& stk)
{
    block.AddStk(stk, true);
    block.SaveAndRefresh();
    MessageBeep(MB_OK);
}

}  // namespace

CStkBlock* CStkChartView::PageSourceBlock() const
{
    // SetBlock is the only path that gives the paging list a block kind.
    if (m_nPageSourceKind < 0 || !m_pPageSource)
        return nullptr;
    return static_cast<CStkBlock*>(const_cast<void*>(m_pPageSource));
}

CStkBlock* CStkChartView::FavouritesBlock()
{
    const CStkData* store = GetStkData();
    const CStkType* custom = store ? store->GetCustomType() : nullptr;
    return custom && custom->GetBlockCount() > 0 ? custom->GetBlock(0) : nullptr;
}

void CStkChartView::OnCompanyText()
{
    if (CWindowOpeners* openers = CWindowOpeners::Get(); openers && m_stock)
        openers->OpenF10Window(m_stock, PageSourceBlock(), &m_pageList);
}

void CStkChartView::OnUpdateCompanyText(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_stock && CWindowOpeners::Get() && CWindowRegistry::FindView(EViewSlot::stkTxt));
}

void CStkChartView::OnBlockLinks()
{
    if (const auto& show = CQuoteListTools::Get().showBlockLinks; show && m_stock)
        show(StkArray{m_stock}, false);
}

void CStkChartView::OnUpdateBlockLinks(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_stock && CQuoteListTools::Get().showBlockLinks);
}

void CStkChartView::OnAddToBlock()
{
    if (!m_stock)
        return;
    CSeleStkBlkDlg picker(AfxGetMainWnd());
    picker.SetPickOnly(true);
    if (picker.DoModal() != IDOK)
        return;
    if (CStkBlock* block = picker.GetSelectedBlock())
        AddToBlock(*block, m_stock);
}

void CStkChartView::OnAddToFavourites()
{
    if (CStkBlock* favourites = FavouritesBlock(); favourites && m_stock && !m_bBrowse)
        AddToBlock(*favourites, m_stock);
}

void CStkChartView::OnRemoveFromFavourites()
{
    if (!m_stock || m_bBrowse)
        return;
    if (CStkBlock* favourites = FavouritesBlock(); favourites && favourites->RemoveStk(m_stock) >= 0)
        favourites->SaveAndRefresh();
    MessageBeep(MB_OK);
}

void CStkChartView::OnUpdateOutsideBrowse(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_stock && !m_bBrowse);
}

void CStkChartView::OnRemoveFromBlock()
{
    CStkBlock* block = IsPageSourceEditable() ? PageSourceBlock() : nullptr;
    if (!block || !m_stock)
        return;
    const std::string question = FormatStdString(LoadResString(IDS_ASK_REMOVE_FROM_BLOCK).c_str(), block->GetName().c_str());
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    block->RemoveStk(m_stock);
    block->SaveAndRefresh();
    // The last security stays on view: an empty list has nothing else to show.
    if (block->GetStkCount() > 0) {
        SetBlock(block, nullptr);
        if (m_nPageIndex >= static_cast<int>(m_pageList.size()))
            m_nPageIndex = 0;
        if (m_nPageIndex >= 0 && m_nPageIndex < static_cast<int>(m_pageList.size()))
            ShowStock(m_pageList[static_cast<size_t>(m_nPageIndex)], block, TRUE, FALSE);
    }
    MessageBeep(MB_OK);
}

void CStkChartView::OnUpdateRemoveFromBlock(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_stock && IsPageSourceEditable());
}

void CStkChartView::OnNoteFile()
{
    const CStkData* store = GetStkData();
    const CStkMarketBase* market = m_stock ? m_stock->GetMarket() : nullptr;
    if (!store || !market)
        return;
    // Codes come from feeds and files: only plain ones name a file, inside the market's folder.
    const std::string path = SecurityNotePath(store->GetDataFolder(), market->GetMarketCode(), m_stock->GetCode());
    if (path.empty())
        return;
    if (!CFile::Exists(path)) {
        CreateDirTree(GetFileDir(path.c_str()));
        if (!WriteWholeFile(path, Utf8ToCp950(m_stock->GetName()) + "\r\n")) {
            AfxMessageBox("無法建立備忘錄檔案: " + path, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    }
    // Without a desktop opener for it the note would open nowhere unseen.
    if (CShell::Open("open", path.c_str(), nullptr, nullptr) <= 32)
        AfxMessageBox("無法開啟備忘錄檔案: " + path, MB_OK | MB_ICONEXCLAMATION);
}

void CStkChartView::OnWebSearch(UINT nID)
{
    // Only the first id of the range has an address.
    if (nID != ID_WEB_SEARCH_FIRST || !m_stock)
        return;
    CShell::Open("open", SecuritySearchAddress(m_stock->GetCode()).c_str(), nullptr, nullptr);
}

void CStkChartView::OnRemoveSimulatedKLines()
{
    if (!m_stock || m_stock->GetSimulatedBars().empty())
        return;
    std::vector<tagHISDATA>().swap(m_stock->GetSimulatedBars());
    ReloadData(TRUE, FALSE);
}

void CStkChartView::OnUpdateRemoveSimulatedKLines(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_stock && !m_stock->GetSimulatedBars().empty());
}
