// The account's index securities: the investment index (account + "投資") and the net-value
// index (account + "淨值"), built, brought up to date and shown as charts.
#include <memory>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "app/WindowOpeners.h"
#include "datamanager/CustomIndex.h"
#include "invest/Invester.h"
#include "invest/dialogs/InvestView.h"
#include "platform/base/Clock.h"
#include "platform/res/ResString.h"
#include "platform/sys/CmdUI.h"
#include "platform/sys/UiService.h"
#include "platform/ui/View.h"
#include "quotelist/QuoteListMessages.h"
#include "res/InvestDialogRes.h"
#include "settings/OptionSlots.h"

namespace {

// Given to Reset for a new index and written again on each update, so both paths leave the same
// mark.
constexpr int kAccountIndex = 1;
// The block ShowIndexBlock asks for within the type found at the market count.
constexpr int kIndexBlock = 1;

// The time of the account's first transaction of that type (any type for -1), or of its last.
LONGLONG TradeTime(const CInvester& account, int type, bool last)
{
    // First and last go by position in the account, not by comparing times. With a buy at 100, a
    // sell at 200 and a buy at 300, the first buy gives 100, the last buy 300 and the first of any
    // type 100. Zero is returned when nothing matches.
    LONGLONG found = 0;
    for (int i = 0; i < account.GetSize(); ++i) {
        const CInvestItem* item = account.GetItem(i);
        if (type >= 0 && item->m_nType != type) continue;
        found = item->m_time;
        if (!last) break;
    }
    return found;
}

int FillFromAccount(CCustomIndex& index, const CInvester& account)
{
    // CreateIndex takes a result of 0 to mean that the index got no members.
    return index.LoadHoldings(account, GetOptionValue(EOption::NetValueCashSplits) != 0, GetTimeZoneHours());
}

}  // namespace

// This name is the only link between an account and its indexes: CreateIndex stores it as the
// description and FindIndex searches for it. It is empty without an account.
std::string CInvestView::IndexName(int kind) const
{
    return m_pAccount ? m_pAccount->m_strName + (kind == kNetValueIndex ? "淨值" : "投資") : std::string();
}

// By the exact name, so that account "A" never takes the index of account "BA".
CCustomIndex* CInvestView::FindIndex(int kind) const
{
    const CStkData* store = GetStkData();
    if (!store || !m_pAccount) return nullptr;
    const std::string name = IndexName(kind);
    // The cast passes over custom indexes of other classes, and the first match wins.
    for (int i = 0; i < store->GetCustomIndexCount(); ++i)
        if (auto* index = dynamic_cast<CCustomIndex*>(store->GetCustomIndex(i)); index && index->m_strDescription == name)
            return index;
    return nullptr;
}

// TRUE means the index was created or updated and then recalculated. An empty account, a declined
// question or a failed creation gives FALSE, and ShowIndexChart relies on that to decide whether
// the index is still stale.
BOOL CInvestView::BuildIndex(int kind)
{
    if (!m_pAccount) return FALSE;
    // The net-value index needs only transactions, while the investment index also needs at least
    // one holding.
    if (m_pAccount->GetSize() == 0 || (kind == kInvestIndex && m_pAccount->m_holdings.GetSize() == 0)) {
        AfxMessageBox(LoadResString(IDS_INV_NOTHING_TO_INDEX), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    const std::string name = IndexName(kind);
    CCustomIndex* index = FindIndex(kind);
    if (index) {
        if (AfxMessageBox("是否更新" + name + "?", MB_YESNO | MB_ICONQUESTION) != IDYES) return FALSE;
        UpdateIndex(index, kind);
    } else {
        if (AfxMessageBox("是否創建" + name + "?", MB_YESNO | MB_ICONQUESTION) != IDYES) return FALSE;
        index = CreateIndex(kind);
        if (!index) return FALSE;
        ShowIndexBlock();
    }
    index->Recalculate();
    return TRUE;
}

// Filled before it is saved: an index file without members would not come back at the next start.
CCustomIndex* CInvestView::CreateIndex(int kind)
{
    CStkData* store = GetStkData();
    if (!store || !m_pAccount) return nullptr;
    auto made = std::make_unique<CCustomIndex>();
    if (!made->Reset(kAccountIndex, kind)) return nullptr;
    made->m_strDescription = IndexName(kind);
    made->m_tBaseDate = kind == kNetValueIndex ? TradeTime(*m_pAccount, -1, false)
                                               : TradeTime(*m_pAccount, kInvestBuy, true);
    // Taken before the move, which leaves made empty; from then on the store owns the index.
    CCustomIndex* index = made.get();
    store->AddCustomIndex(std::move(made));
    // The index is already in the store when it is filled, so a result without members has to be
    // taken out again. The pointer must not be used after that.
    if (FillFromAccount(*index, *m_pAccount) == 0) {
        AfxMessageBox(LoadResString(IDS_INV_NO_INDEX_MEMBERS), MB_OK | MB_ICONEXCLAMATION);
        store->RemoveCustomIndex(index);
        return nullptr;
    }
    index->Save();
    return index;
}

void CInvestView::UpdateIndex(CCustomIndex* index, int kind)
{
    if (!index || !m_pAccount) return;
    // The old members go first, so the holdings are loaded into an empty index. The object itself
    // is kept, and pointers to it stay valid.
    index->RemoveAllMembers();
    index->m_tBaseDate = TradeTime(*m_pAccount, -1, false);
    // Zero is TradeTime's answer when there is no buy, and then the date of the first transaction
    // stands.
    if (kind == kInvestIndex)
        if (const LONGLONG firstBuy = TradeTime(*m_pAccount, kInvestBuy, false)) index->m_tBaseDate = firstBuy;
    FillFromAccount(*index, *m_pAccount);
    index->m_nAccountIndex = kAccountIndex;
    index->Save();
}

void CInvestView::ShowIndexBlock() const
{
    const CStkData* store = GetStkData();
    CWindowOpeners* openers = CWindowOpeners::Get();
    CStkType* type = store ? store->GetType(store->GetMarketCount()) : nullptr;
    CStkBlock* block = type ? type->GetBlock(kIndexBlock) : nullptr;
    CView* list = openers ? openers->FindQuoteListView() : nullptr;
    // Posted, not sent: the quote list handles it after this call has returned, so the block must
    // still exist by then. Without a store, type, block or open list nothing happens.
    if (block && list) list->PostMessage(WM_SHOW_BLOCK, 0, reinterpret_cast<LPARAM>(block));
}

void CInvestView::ShowIndexChart(int kind)
{
    if (!m_pAccount) return;
    CCustomIndex* index = FindIndex(kind);
    if (!index) {
        BuildIndex(kind);
        // BuildIndex reports only success or failure, so the new index is looked up again by name.
        index = FindIndex(kind);
        m_pAccount->m_bIndexStale = FALSE;
    } else if (m_pAccount->m_bIndexStale && BuildIndex(kind)) {
        // Reached only after a completed update. If the user declines, the flag stays set, the
        // chart opens with the index as it was, and the question comes back next time.
        m_pAccount->m_bIndexStale = FALSE;
    }
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (!index || !index->m_pStk || !openers) return;
    tagCHART_REQUEST request;
    request.pStk = index->m_pStk;
    openers->OpenChartWindow(request);
}

void CInvestView::OnInvestIndex() { BuildIndex(kInvestIndex); }

void CInvestView::OnNetValueIndex() { BuildIndex(kNetValueIndex); }

void CInvestView::OnViewInvestIndex() { ShowIndexChart(kInvestIndex); }

void CInvestView::OnViewNetValueIndex() { ShowIndexChart(kNetValueIndex); }

void CInvestView::OnUpdateIndexCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pAccount != nullptr);
    // Any id other than ID_INV_INVEST_INDEX counts as the net-value index, so a further command
    // routed here would need its own case. With an existing investment index the text becomes
    // "更新投資指數", without one "創建投資指數".
    const int kind = pCmdUI->m_nID == ID_INV_INVEST_INDEX ? kInvestIndex : kNetValueIndex;
    pCmdUI->SetText((std::string(FindIndex(kind) ? "更新" : "創建") + (kind == kInvestIndex ? "投資指數" : "淨值指數")).c_str());
}
