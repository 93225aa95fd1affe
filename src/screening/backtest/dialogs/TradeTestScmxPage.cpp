/*
 * Edits the securities to test and the money, holding and ranking settings. The plain settings
 * wait in members until ExchangeModel(TRUE) stores them, while adding and removing securities
 * changes the model's array at once, so these commands need a model. The list keeps no rows of its
 * own: RecountList tells it the array's size and OnGetDispInfo supplies each row when it is drawn.
 * Which controls are visible follows a chain, from OnMarketModel to OnEntryLimit to ShowRanking,
 * each step reading the radio buttons themselves. The ranking condition sits in a function-level
 * static, apart from the model, and is copied in or out only when ranking by indicator.
 */
#include "screening/backtest/dialogs/TradeTestScmxPage.h"

#include <cstdio>

#include "BaseObject/Stk.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "app/WindowOpeners.h"
#include "foundation/SharedImages.h"
#include "foundation/SystemHelpers.h"
#include "platform/sys/UiService.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/View.h"
#include "res/BackTestDialogRes.h"
#include "screening/backtest/TradeTestModel.h"
#include "screening/backtest/dialogs/TradeTestPageControls.h"
#include "settings/pickers/SeleFmlDlg.h"
#include "settings/pickers/SeleStkDlg.h"

namespace {

constexpr int IDC_SINGLE = 1851, IDC_WHOLE = 1852, IDC_ALL_ENTRIES = 1853, IDC_MOST_ENTRIES = 1854;
constexpr int IDC_RANDOM = 1855, IDC_BY_INDICATOR = 1856, IDC_DESCENDING = 1857, IDC_ASCENDING = 1858;
constexpr int IDC_CAPITAL = 1711, IDC_MAX_HOLDINGS = 1712, IDC_MAX_ENTRIES = 1713;
constexpr int IDC_CAPITAL_LABEL = 1931, IDC_OVER_LIMIT = 1935, IDC_RANK_TEXT = 1936;
constexpr int kIndicators = 64;   // the picker's tree of indicator formulas
constexpr int kDayPeriod = 8;
// Shown for whole-market testing only; OnMarketModel switches them together.
constexpr int kWholeMarketItems[] = {1932, IDC_MAX_HOLDINGS, 1933, IDC_TT_ENTRY_GROUP, IDC_ALL_ENTRIES,
                                     IDC_MOST_ENTRIES, IDC_MAX_ENTRIES, 1934};
// Shown only while the number of entries is limited. The two order buttons also depend on the
// ranking mode, which ShowRanking settles afterwards.
constexpr int kRankItems[] = {IDC_OVER_LIMIT, IDC_RANDOM, IDC_BY_INDICATOR, IDC_DESCENDING, IDC_ASCENDING};

// The security the program's windows show: the shared document's.
StkHandle CurrentSecurity()
{
    // Any link of this chain can be absent, such as no open quote list or a view on another kind
    // of document; the result is then an empty handle, which OnAddCurrent ignores.
    CWindowOpeners* openers = CWindowOpeners::Get();
    CView* list = openers != nullptr ? openers->FindQuoteListView() : nullptr;
    auto* doc = list != nullptr ? dynamic_cast<CStkDoc*>(list->GetDocument()) : nullptr;
    return doc != nullptr ? doc->GetCurStk() : StkHandle();
}

}  // namespace

BEGIN_MESSAGE_MAP(CTradeTestScmxPage, CStackedPage)
    ON_BN_CLICKED(IDC_SINGLE, OnMarketModel)
    ON_BN_CLICKED(IDC_WHOLE, OnMarketModel)
    ON_BN_CLICKED(IDC_ALL_ENTRIES, OnEntryLimit)
    ON_BN_CLICKED(IDC_MOST_ENTRIES, OnEntryLimit)
    ON_BN_CLICKED(IDC_RANDOM, OnRankMode)
    ON_BN_CLICKED(IDC_BY_INDICATOR, OnRankMode)
    ON_BN_CLICKED(IDC_TT_ADD, OnAdd)
    ON_BN_CLICKED(IDC_TT_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_TT_ADD_CURRENT, OnAddCurrent)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_TT_STKS, OnGetDispInfo)
END_MESSAGE_MAP()

CTradeTestScmxPage::CTradeTestScmxPage(CWnd* pParent) : CStackedPage(IDD_TRADETEST_SCMX, pParent) {}

CCondition& CTradeTestScmxPage::RankCondition()
{
    // Built on the first call and kept until the program ends, so a picked condition survives the
    // page being destroyed.
    static CCondition condition;
    return condition;
}

BOOL CTradeTestScmxPage::OnInitDialog()
{
    CStackedPage::OnInitDialog();
    // The whole-market choice is both disabled and hidden, leaving single-security testing as the
    // one the user can click.
    EnablePageItem(*this, IDC_WHOLE, false);
    ShowPageItem(*this, IDC_WHOLE, false);
    if (CImageList* images = GetSharedSmallImages()) m_list.SetImageList(images, LVSIL_SMALL);
    // The layer's list shows its rows in columns, in every view.
    CRect area;
    m_list.GetClientRect(&area);
    // One column without a title, as wide as the list's client area.
    m_list.InsertColumn(0, "", LVCFMT_LEFT, area.Width());
    return TRUE;
}

void CTradeTestScmxPage::DoDataExchange(CDataExchange* pDX)
{
    CStackedPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TT_STKS, m_list);
    // A radio transfer names the first button of its group and stores the position within it:
    // single is 0, whole is 1. The later groups work the same way, so by-indicator is ranking mode
    // 1 and ascending is order 1.
    DDX_Radio(pDX, IDC_SINGLE, m_nMarketModel);
    DDX_Text(pDX, IDC_CAPITAL, m_nCapital);
    DDV_MinMaxUInt(pDX, m_nCapital, 10000, 1000000);
    DDX_Text(pDX, IDC_MAX_HOLDINGS, m_nMaxHoldings);
    DDV_MinMaxUInt(pDX, m_nMaxHoldings, 1, 100);
    DDX_Radio(pDX, IDC_ALL_ENTRIES, m_nEntryLimitMode);
    DDX_Text(pDX, IDC_MAX_ENTRIES, m_nMaxEntries);
    DDV_MinMaxUInt(pDX, m_nMaxEntries, 1, 100);
    DDX_Radio(pDX, IDC_RANDOM, m_nRankMode);
    DDX_Radio(pDX, IDC_DESCENDING, m_nRankOrder);
}

BOOL CTradeTestScmxPage::ExchangeModel(BOOL bSave)
{
    CTradeTestModel& m = *m_pModel;
    if (bSave) {
        if (!UpdateData(TRUE)) return FALSE;
        m.m_nMarketModel = m_nMarketModel;
        // The range checks have passed by now, so at most 1000000 is cast and nothing is lost.
        m.m_nCapital = static_cast<int>(m_nCapital);
        m.m_nMaxHoldings = static_cast<int>(m_nMaxHoldings);
        m.m_nEntryLimitMode = m_nEntryLimitMode;
        m.m_nMaxEntries = static_cast<int>(m_nMaxEntries);
        m.m_nRankMode = m_nRankMode;
        m.m_nRankOrder = m_nRankOrder;
        // With random ranking the model keeps the condition it had.
        if (m_nRankMode == 1) m.m_RankCondition = RankCondition();
        // Checked after the settings are stored, so a refusal for want of securities still leaves
        // the other values in the model.
        if (m.m_aStks.empty()) {
            AfxMessageBox("請加入股票", MB_OK);
            return FALSE;
        }
        return TRUE;
    }
    m_nMarketModel = m.m_nMarketModel;
    m_nCapital = static_cast<UINT>(m.m_nCapital);
    m_nMaxHoldings = static_cast<UINT>(m.m_nMaxHoldings);
    m_nEntryLimitMode = m.m_nEntryLimitMode;
    m_nMaxEntries = static_cast<UINT>(m.m_nMaxEntries);
    m_nRankMode = m.m_nRankMode;
    m_nRankOrder = m.m_nRankOrder;
    if (m_nRankMode == 1) RankCondition() = m.m_RankCondition;
    // The buttons must be set before OnMarketModel runs, because it decides what to show from
    // their state and not from the members.
    UpdateData(FALSE);
    RecountList();
    OnMarketModel();
    return TRUE;
}

void CTradeTestScmxPage::OnMarketModel()
{
    // In single mode everything about holdings, entry limits and ranking is hidden; in whole mode
    // OnEntryLimit goes on to decide about the ranking part.
    const bool whole = IsPageItemChecked(*this, IDC_WHOLE);
    SetDlgItemText(IDC_CAPITAL_LABEL, LoadStringEx(whole ? IDS_TT_CAPITAL_ALL : IDS_TT_CAPITAL_EACH).c_str());
    for (const int id : kWholeMarketItems) ShowPageItem(*this, id, whole);
    if (whole) {
        OnEntryLimit();
        return;
    }
    for (const int id : kRankItems) ShowPageItem(*this, id, false);
    ShowPageItem(*this, IDC_RANK_TEXT, false);
}

void CTradeTestScmxPage::OnEntryLimit()
{
    const bool limited = IsPageItemChecked(*this, IDC_MOST_ENTRIES);
    EnablePageItem(*this, IDC_MAX_ENTRIES, limited);
    // Shows the whole ranking group first; ShowRanking then hides the order buttons again if the
    // ranking is random.
    for (const int id : kRankItems) ShowPageItem(*this, id, limited);
    if (limited)
        ShowRanking();
    else
        for (const int id : {IDC_DESCENDING, IDC_ASCENDING}) ShowPageItem(*this, id, false);
}

// Choosing the indicator ranking opens the formula picker at once, starting from the condition in
// use. Also called when random is clicked, where only the visibility changes.
void CTradeTestScmxPage::OnRankMode()
{
    if (IsPageItemChecked(*this, IDC_BY_INDICATOR)) {
        CSeleFmlDlg picker(this);
        picker.SetKindFilter(kIndicators, 0);
        picker.ShowCondition(RankCondition());
        if (picker.DoModal() == IDOK) {
            RankCondition() = picker.GetCondition();
            // The period is set to kDayPeriod after every pick, whatever period the picker
            // returned.
            RankCondition().m_nPeriod = kDayPeriod;
        } else {
            // Cancelling falls back to random ranking, even if an indicator had been chosen
            // before; the old condition stays in the static for the next opening of the picker.
            CheckRadioButton(IDC_RANDOM, IDC_BY_INDICATOR, IDC_RANDOM);
        }
    }
    ShowRanking();
}

void CTradeTestScmxPage::ShowRanking()
{
    const bool byIndicator = IsPageItemChecked(*this, IDC_BY_INDICATOR);
    for (const int id : {IDC_DESCENDING, IDC_ASCENDING, IDC_RANK_TEXT}) ShowPageItem(*this, id, byIndicator);
    // The text is set even while hidden, so it is current when it is next shown.
    SetDlgItemText(IDC_RANK_TEXT, RankCondition().GetDescription(FALSE, TRUE).c_str());
}

void CTradeTestScmxPage::OnAdd()
{
    CSeleStkDlg picker(CSeleStkDlg::kSeveral, this);
    if (picker.DoModal() != IDOK) return;
    // The picked securities go straight into the model's array; the list only needs the new count.
    AppendStkArrayUnique(m_pModel->m_aStks, picker.GetSelectedStocks());
    RecountList();
}

void CTradeTestScmxPage::OnRemove()
{
    m_list.SetRedraw(FALSE);
    // Runs from the bottom up, because an erase shifts the rows behind it. With rows 1 and 3
    // selected, 3 goes first and row 1 is still the same security when its turn comes.
    for (int row = m_list.GetItemCount() - 1; row >= 0; --row)
        if ((m_list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0 &&
            row < static_cast<int>(m_pModel->m_aStks.size()))
            m_pModel->m_aStks.erase(m_pModel->m_aStks.begin() + row);
    // Index -1 means every row. The selection belongs to row numbers, so without this the
    // securities that move up would appear selected.
    m_list.SetItemState(-1, 0, LVIS_SELECTED);
    RecountList();
    // Drawing was off during the loop, when the list's count and the array's size can differ.
    m_list.SetRedraw(TRUE);
}

void CTradeTestScmxPage::OnAddCurrent()
{
    StkHandle stk = CurrentSecurity();
    if (!stk) return;
    m_pModel->m_aStks.push_back(std::move(stk));
    RecountList();
}

void CTradeTestScmxPage::RecountList()
{
    // The list asks for rows 0 to size - 1 through OnGetDispInfo, so this must follow every change
    // to the array.
    m_list.SetItemCountEx(static_cast<int>(m_pModel->m_aStks.size()), 0);
    m_list.Invalidate();
}

void CTradeTestScmxPage::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    const auto& stks = m_pModel->m_aStks;
    // A request for a row that the array does not have is left unanswered.
    if (item.iItem < 0 || item.iItem >= static_cast<int>(stks.size())) return;
    // The buffer belongs to the list; snprintf cuts a long name to fit and always ends it with a
    // zero.
    if ((item.mask & LVIF_TEXT) != 0 && item.pszText != nullptr && item.cchTextMax > 0)
        std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s", stks[item.iItem]->GetName().c_str());
    // Every security has the first picture of the shared small images.
    if ((item.mask & LVIF_IMAGE) != 0) item.iImage = 0;
}
