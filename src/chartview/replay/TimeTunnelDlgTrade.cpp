// The replay window's practice: the random pick of a security and a day, and the simulated
// trades on the account book's training account with the account line below them.
#include <random>
#include <string>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkType.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "app/WindowOpeners.h"
#include "chartview/replay/ReplayTimes.h"
#include "chartview/replay/TimeTunnelDlg.h"
#include "foundation/LogThread1.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "platform/res/LoadString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/WinApp.h"
#include "res/ReplayDialogRes.h"

namespace {

constexpr UINT ID_ACCOUNT_BOOK = 32706;  // the main frame opens the investment account book
constexpr const char* kWarrantCategory = "權證";
constexpr const char* kNotHeld = "持倉量不足, 無法賣出";

// Does nothing while no CLogThread1 object exists, so callers need no check of their own.
void WriteLog(const std::string& text)
{
    if (CLogThread1* log = CProgramObject<CLogThread1>::Get())
        log->Log(CLogThread1::kindLog, static_cast<int>(text.size()), text.data());
}

// Goes from the security to its market, the market's type and the block under the security's
// category key, then looks for the category word anywhere in the block's name. A missing link on
// the way gives false, so such a security stays a candidate.
bool IsWarrant(const CStk& stk)
{
    const auto* market = dynamic_cast<const CStkMarket*>(stk.GetMarket());
    const CStkBlock* block = market && market->GetType() ? market->GetType()->GetBlock(stk.GetCategoryKey()) : nullptr;
    return block && block->GetName().find(kWarrantCategory) != std::string::npos;
}

}  // namespace

// ---- the random pick

StkArray CTimeTunnelDlg::PickCandidates() const
{
    // A pick within one market needs the box ticked and a security already known, since that
    // security names the market. Otherwise the whole store is the pool, and the warrant filter
    // below does not apply to it.
    const auto* market = m_bFromMarket && m_stk ? dynamic_cast<const CStkMarket*>(m_stk->GetMarket()) : nullptr;
    if (!market) return m_store.GetAllStks();
    StkArray candidates;
    for (const StkHandle& stk : market->GetStks())
        if (!m_bNoWarrants || !IsWarrant(*stk)) candidates.push_back(stk);
    return candidates;
}

void CTimeTunnelDlg::RandomPick()
{
    if (!UpdateData(TRUE)) return;
    const StkArray candidates = PickCandidates();
    if (candidates.empty()) return;
    // The engine is made anew for each pick. With no m_random set, two picks at the same clock
    // value over the same candidates therefore give the same result.
    std::minstd_rand engine(static_cast<unsigned>(m_clock()));
    const auto next = [&] { return m_random ? m_random() : static_cast<unsigned>(engine()); };
    StkHandle picked;
    std::unique_ptr<CStkHisData> bars;
    // The whole histories: cut at the present replay time, picks would drift ever earlier.
    const bool replaying = m_store.GetRecallState().Get().bReplay;
    ReplayFlags(false);
    // A security that fails uses up a try and may be drawn again, so the loop ends after 20 draws
    // even when none qualifies.
    for (int tries = 0; tries < kPickTries && !picked; ++tries) {
        const StkHandle& stk = candidates[next() % candidates.size()];
        bars = stk->GetPeriodData(PERIOD_DAY);
        // The count must exceed 20, so 21 bars is the least that passes. The log line is written
        // for a history that is too short as well as for a missing one.
        if (bars && bars->GetCount() > kPickMinBars) picked = stk;
        else WriteLog("\n pStkHisdata == NULL !!!\n");
    }
    // Put back before the return below, so a pick that finds nothing still leaves the replay flag
    // as it was.
    ReplayFlags(replaying);
    if (!picked) return;
    // bars still belongs to the picked security because the loop stops at the first success. Its
    // count is above 20, so the modulo never divides by zero and the index runs from 0 to count -
    // 1.
    const tagHISDATA& bar = (*bars)[static_cast<int>(next() % static_cast<unsigned>(bars->GetCount()))];
    const float factor = m_bRandomFactor ? RandomPriceFactor(next()) : 1.0f;
    // Read again after the flags are restored: the replay and training flags go back in unchanged
    // and the price factor alone is replaced.
    const tagRECALL_STATE state = m_store.GetRecallState().Get();
    m_store.GetRecallState().SetReplay(state.bReplay, state.bTraining, factor);
    m_stk = picked;
    m_tReplay = bar.time;
    if (::IsWindow(m_date.GetSafeHwnd())) m_date.SetTime(static_cast<long long>(m_tReplay));
    if (::IsWindow(m_time.GetSafeHwnd())) m_time.SetTime(static_cast<long long>(m_tReplay));
    std::tm tm{};
    LocalTime32(m_tReplay, &tm);
    if (::IsWindow(m_clockCtrl.GetSafeHwnd())) m_clockCtrl.SetTime(tm.tm_hour, tm.tm_min, tm.tm_sec);
    // Published before the chart is opened below, so the chart opens with the replay time already
    // moved to the picked bar.
    Publish(false);
    WriteLog("\n" + picked->GetCode() + "\n");
    if (CWindowOpeners* openers = CWindowOpeners::Get()) {
        tagCHART_REQUEST request;
        request.pStk = picked;
        request.nPeriod = PERIOD_DAY;
        openers->OpenChartWindow(request);
    }
}

void CTimeTunnelDlg::OnFromMarket()
{
    // Brings the box's state into m_bFromMarket, which EnableMarketControls reads.
    UpdateData(TRUE);
    EnableMarketControls();
}

void CTimeTunnelDlg::EnableMarketControls()
{
    for (int id : {IDC_TT_NO_WARRANTS, IDC_TT_WARRANT_NOTE})
        if (CWnd* item = GetDlgItem(id)) item->EnableWindow(m_bFromMarket);
}

// ---- simulated trading

void CTimeTunnelDlg::OnTrading()
{
    UpdateData(TRUE);
    m_bTrading = IsDlgButtonChecked(IDC_TT_TRADING) == BST_CHECKED;
    if (m_bTrading) {
        // IsFilled has to come first: calling an empty std::function throws.
        m_bAccount = GetTrainingBook().IsFilled() && GetTrainingBook().open();
        if (!m_bAccount) {
            // The member and the box are both reset, so they agree when the account cannot be had.
            // The steps below still run and lay the window out for trading off.
            m_bTrading = 0;
            CheckDlgButton(IDC_TT_TRADING, BST_UNCHECKED);
        }
    }
    ReplayFlags(m_store.GetRecallState().Get().bReplay);
    if (CWnd* date = GetDlgItem(IDC_TT_DATE)) date->ShowWindow(m_bTrading ? SW_HIDE : SW_SHOW);
    RefreshStatus();
    ApplySize();
    m_doc.ReloadViews();
}

void CTimeTunnelDlg::Trade(int type, int isShort)
{
    if (!m_bAccount || !m_stk || !UpdateData(TRUE)) return;
    // The exchange only warns of a price that cannot be traded.
    if (m_fPrice <= 0.0001f) return;
    const tagTRAINING_BOOK_ENTRIES& book = GetTrainingBook();
    // A short trade, opening or closing, moves the mode from 0 to 1; another mode is left alone.
    if (isShort && book.tradingMode() == 0) book.setTradingMode(1);
    if (type == TRAINING_TRADE_BUY) {
        // With cash 1,000,000, price 10 and unit factor 1 this gives 100,000, so a volume of 1000
        // passes; an exactly equal volume passes too. OnShortOpen also sends TRAINING_TRADE_BUY,
        // so opening a short meets the same test.
        const double affordable = book.cash() / (static_cast<double>(m_fPrice) * book.unitFactor());
        if (affordable < m_nVolume) {
            AfxMessageBox(LoadString(IDS_TT_NO_CASH), MB_OK | MB_ICONWARNING);
            return;
        }
    } else if (!isShort) {
        const std::optional<tagTRAINING_HOLDING> held = book.holding(m_stk);
        // The cast keeps the comparison signed. Against a plain UINT, a negative quantity would
        // turn into a huge number and pass.
        if (!held || held->nQuantity < static_cast<long long>(m_nVolume)) {
            AfxMessageBox(kNotHeld, MB_OK | MB_ICONWARNING);
            return;
        }
    }
    tagTRAINING_TRADE trade;
    trade.nType = type;
    trade.nShort = isShort;
    trade.fPrice = m_fPrice;
    trade.nVolume = m_nVolume;
    // The volume is widened first, so the product is computed in double and not in float.
    trade.fAmount = static_cast<double>(m_nVolume) * m_fPrice;
    trade.fFee = book.fee(m_stk, m_nVolume, m_fPrice, type);
    trade.stk = m_stk;
    trade.time = m_tReplay;
    trade.strLabel = m_stk->GetStkLabel();
    // The book is changed before the views and the status line are refreshed, because
    // RefreshStatus asks it for cash and holding again.
    book.addTrade(trade);
    m_doc.ReloadViews();
    book.refreshView();
    RefreshStatus();
}

void CTimeTunnelDlg::OnRemove()
{
    if (!m_bAccount) return;
    GetTrainingBook().removeTrades();
    if (m_stk) GetTrainingBook().refreshView();
    RefreshStatus();
}

void CTimeTunnelDlg::OnView()
{
    if (!m_bAccount) return;
    // SendMessage returns after the main frame has handled the command, so show runs after that.
    if (CWnd* main = AfxGetMainWnd()) main->SendMessage(WM_COMMAND, ID_ACCOUNT_BOOK, 0);
    GetTrainingBook().show();
}

// Builds the line in stages: empty without an account, cash and affordable count without a
// security or holding, and otherwise the holding's value and profits as well.
std::string CTimeTunnelDlg::GetStatusText() const
{
    if (!m_bAccount) return {};
    const tagTRAINING_BOOK_ENTRIES& book = GetTrainingBook();
    const double cash = book.cash();
    const double lot = static_cast<double>(m_fPrice) * book.unitFactor();
    // The count is cut to a whole number: cash 1000 at price 30 and unit factor 1 gives 33. A
    // price or lot near zero gives 0 instead of a division by zero.
    const int count = m_fPrice > 0.00001f && lot > 0 ? static_cast<int>(cash / lot) : 0;
    std::string text = FormatStdString(LoadString(IDS_TT_CASH).c_str(), cash, count);
    if (!m_stk) return text;
    const std::optional<tagTRAINING_HOLDING> held = book.holding(m_stk);
    if (!held) return text;
    // Unrealised profit at the current price: 1000 held at an average cost of 10 with the price at
    // 12 gives 2000.
    const double floating = (m_fPrice - held->fAvgCost) * held->nQuantity;
    const double value = held->nQuantity * static_cast<double>(m_fPrice);
    text += FormatStdString(LoadString(IDS_TT_HOLDING).c_str(), held->nQuantity, value);
    text += FormatStdString(LoadString(IDS_TT_PROFIT).c_str(), held->fProfit, floating);
    return text;
}

void CTimeTunnelDlg::RefreshStatus()
{
    if (GetSafeHwnd()) SetDlgItemText(IDC_TT_STATUS, GetStatusText().c_str());
}

// Both members are set before the display calls: ShowPrice formats with the security's own price
// format, and the status line values the holding at the new price.
void CTimeTunnelDlg::SetQuote(float price, const StkHandle& stk)
{
    m_stk = stk;
    m_fPrice = price;
    ShowPrice();
    RefreshStatus();
}

void CTimeTunnelDlg::ShowPrice()
{
    if (!GetSafeHwnd()) return;
    const std::string text = m_stk ? m_stk->FormatPrice(m_fPrice, 2) : FormatStdString("%.2f", m_fPrice);
    SetDlgItemText(IDC_TT_PRICE, text.c_str());
}
