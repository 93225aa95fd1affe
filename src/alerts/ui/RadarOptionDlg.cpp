// The radar options: the tabs, the exchange of the set's rules with the controls, the block list
// and its search, start and stop.
#include "alerts/ui/RadarOptionDlg.h"

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "alerts/RadarArray.h"
#include "alerts/RadarRules.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/TabCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "res/RadarRes.h"
#include "settings/SystemOptions.h"

BEGIN_MESSAGE_MAP(CRadarOptionDlg, CDialog)
    ON_NOTIFY(TCN_SELCHANGE, IDC_RADAR_OPT_TAB, OnTabChange)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_RADAR_OPT_BLOCKS, OnBlockChanged)
    ON_BN_CLICKED(IDC_RADAR_OPT_START, OnStartStop)
    ON_BN_CLICKED(IDC_RADAR_OPT_SPEED, OnModeClicked)
    ON_BN_CLICKED(IDC_RADAR_OPT_TRADE, OnModeClicked)
    ON_BN_CLICKED(IDC_RADAR_OPT_VOL_LOTS, OnModeClicked)
    ON_BN_CLICKED(IDC_RADAR_OPT_VOL_RATIO, OnModeClicked)
    ON_BN_CLICKED(IDC_RADAR_OPT_ORDER_LOTS, OnModeClicked)
    ON_BN_CLICKED(IDC_RADAR_OPT_ORDER_RATIO, OnModeClicked)
    ON_EN_CHANGE(IDC_RADAR_OPT_FIND, OnFindChange)
    ON_BN_CLICKED(IDC_RADAR_OPT_NEXT, OnFindNext)
END_MESSAGE_MAP()

namespace {

struct tagFLOAT_EDIT {
    int nID;
    ERadarFloatRule rule;
    float fMin;
    float fMax;
};

struct tagINT_EDIT {
    int nID;
    ERadarIntRule rule;
    int nMin;
    int nMax;
};

constexpr tagFLOAT_EDIT kFloatEdits[] = {
    {IDC_RADAR_OPT_RISE_SPEED, kRuleRiseSpeed, 0.1f, 5},
    {IDC_RADAR_OPT_TRADE_CHANGE, kRuleTradeChange, 0.1f, 5},
    {IDC_RADAR_OPT_BIG_VOL_RATIO, kRuleBigVolRatio, 0.01f, 10},
    {IDC_RADAR_OPT_BIG_ORDER_RATIO, kRuleBigOrderRatio, 0.01f, 10},
    {IDC_RADAR_OPT_HIGH_VOL_RATIO, kRuleHighVolRatio, 0, 100},
    {IDC_RADAR_OPT_LOW_VOL_RATIO, kRuleLowVolRatio, 0, 100},
    {IDC_RADAR_OPT_LOW_OPEN_GAP, kRuleLowOpenGap, 1, 10},
    {IDC_RADAR_OPT_LOW_OPEN_RISE, kRuleLowOpenRise, 1, 10},
    {IDC_RADAR_OPT_HIGH_OPEN_GAP, kRuleHighOpenGap, 1, 10},
    {IDC_RADAR_OPT_HIGH_OPEN_FALL, kRuleHighOpenFall, 1, 10},
};

constexpr tagINT_EDIT kIntEdits[] = {
    {IDC_RADAR_OPT_BIG_AMOUNT, kRuleBigAmount, 10, 3000},
    {IDC_RADAR_OPT_VOL_RATIO_MIN, kRuleVolRatio, 1, 10},
    {IDC_RADAR_OPT_BIG_VOL_LOTS, kRuleBigVolLots, 10, 1000000},
    {IDC_RADAR_OPT_BIG_ORDER_LOTS, kRuleBigOrderLots, 10, 1000000},
    {IDC_RADAR_OPT_SURGE_MIN_VOL, kRuleVolSurgeMinVol, 10, 100000},
    {IDC_RADAR_OPT_ORDER_MIN_VOL, kRuleBigOrderMinVol, 0, 999999},
    {IDC_RADAR_OPT_HIGH_MIN_VOL, kRuleHighMinVol, 0, 999999},
    {IDC_RADAR_OPT_LOW_MIN_VOL, kRuleLowMinVol, 0, 999999},
};

CRadarArray* SetOfTab(int tab)
{
    return tab == CRadarArray::kWatchList ? CProgramObject<CRadarArray, CRadarArray::kWatchList>::Get()
                                          : CProgramObject<CRadarArray, CRadarArray::kMarketList>::Get();
}

}  // namespace

CRadarOptionDlg::CRadarOptionDlg(CWnd* pParent)
    : CDialog(IDD_RADAR_OPTION, pParent), m_pSet(SetOfTab(CRadarArray::kMarketList))
{
    m_bKinds.fill(1);
}

int& CRadarOptionDlg::RememberedTab()
{
    static int tab = 0;
    return tab;
}

BOOL CRadarOptionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_tab.SubclassDlgItem(IDC_RADAR_OPT_TAB, this);
    m_blocks.SubclassDlgItem(IDC_RADAR_OPT_BLOCKS, this);
    m_tab.InsertItem(0, "異動雷達");
    m_tab.InsertItem(1, "火眼監盤");
    m_blocks.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    CRect client;
    m_blocks.GetClientRect(&client);
    m_blocks.InsertColumn(0, "", LVCFMT_LEFT, client.Width());
    if (CFont* font = GetFont()) {
        LOGFONT light{};
        font->GetLogFont(&light);
        light.lfWeight = 300;
        m_noteFont.CreateFontIndirect(&light);
        if (CWnd* note = GetDlgItem(IDC_RADAR_OPT_NOTE)) note->SetFont(&m_noteFont);
    }
    FillBlocks();
    m_tab.SetCurSel(RememberedTab());
    ShowTab(RememberedTab());
    return TRUE;
}

// Every block of every classification node of the store, in store order.
void CRadarOptionDlg::FillBlocks()
{
    const CStkData* store = GetStkData();
    const CRadarArray* market = SetOfTab(CRadarArray::kMarketList);
    if (!store) return;
    m_bFilling = true;
    int row = 0;
    for (int t = 0; t < store->GetTypeCount(); ++t) {
        const CStkType* type = store->GetType(t);
        for (int b = 0; type && b < type->GetBlockCount(); ++b) {
            CStkBlock* block = type->GetBlock(b);
            m_blocks.InsertItem(row, block->GetName().c_str());
            m_blocks.SetItemData(row, reinterpret_cast<DWORD_PTR>(block));
            m_blocks.SetCheck(row, market && market->IsBlockMonitored(block));
            ++row;
        }
    }
    m_bFilling = false;
}

void CRadarOptionDlg::ShowTab(int nTab)
{
    m_nTab = nTab == CRadarArray::kWatchList ? CRadarArray::kWatchList : CRadarArray::kMarketList;
    m_pSet = SetOfTab(m_nTab);
    const BOOL market = m_nTab == CRadarArray::kMarketList;
    for (const int id : {IDC_RADAR_OPT_BLOCKS, IDC_RADAR_OPT_FIND, IDC_RADAR_OPT_NEXT})
        if (CWnd* item = GetDlgItem(id)) item->EnableWindow(market);
    if (CWnd* note = GetDlgItem(IDC_RADAR_OPT_NOTE)) note->ShowWindow(market ? SW_HIDE : SW_SHOW);
    Exchange(0);
    NameButtons();
    UpdateEditStates();
}

void CRadarOptionDlg::NameButtons()
{
    const bool running = m_pSet && m_pSet->m_bRunning;
    const std::string what = m_nTab == CRadarArray::kMarketList ? "雷達" : "監盤";
    SetDlgItemText(IDC_RADAR_OPT_START, ((running ? "停止" : "啟動") + what).c_str());
    SetDlgItemText(IDOK, ("存檔" + what + "設定").c_str());
}

void CRadarOptionDlg::UpdateEditStates()
{
    const auto enable = [this](int id, bool on) {
        if (CWnd* item = GetDlgItem(id)) item->EnableWindow(on);
    };
    enable(IDC_RADAR_OPT_RISE_SPEED, m_nPriceChangeType == 0);
    enable(IDC_RADAR_OPT_TRADE_CHANGE, m_nPriceChangeType == 1);
    enable(IDC_RADAR_OPT_BIG_VOL_LOTS, m_nBigVolType == 0);
    enable(IDC_RADAR_OPT_BIG_VOL_RATIO, m_nBigVolType == 1);
    enable(IDC_RADAR_OPT_BIG_ORDER_LOTS, m_nBigOrderType == 0);
    enable(IDC_RADAR_OPT_BIG_ORDER_RATIO, m_nBigOrderType == 1);
}

void CRadarOptionDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int k = 0; k < kRadarKinds; ++k) DDX_Check(pDX, IDC_RADAR_OPT_KIND_FIRST + k, m_bKinds[static_cast<size_t>(k)]);
    DDX_Radio(pDX, IDC_RADAR_OPT_SPEED, m_nPriceChangeType);
    DDX_Radio(pDX, IDC_RADAR_OPT_VOL_LOTS, m_nBigVolType);
    DDX_Radio(pDX, IDC_RADAR_OPT_ORDER_LOTS, m_nBigOrderType);
    DDX_Check(pDX, IDC_RADAR_OPT_AUTORUN, m_bAutoRun);
    DDX_Check(pDX, IDC_RADAR_OPT_POPUP, m_bPopup);
    for (const tagFLOAT_EDIT& e : kFloatEdits) {
        DDX_Text(pDX, e.nID, m_fParams[e.rule]);
        DDV_MinMaxFloat(pDX, m_fParams[e.rule], e.fMin, e.fMax);
    }
    for (const tagINT_EDIT& e : kIntEdits) {
        DDX_Text(pDX, e.nID, m_nParams[e.rule]);
        DDV_MinMaxInt(pDX, m_nParams[e.rule], e.nMin, e.nMax);
    }
}

void CRadarOptionDlg::TakeValues()
{
    const tagRADAR_OPTIONS& rules = m_pSet->GetRules();
    for (int k = 0; k < kRadarKinds; ++k)
        m_bKinds[static_cast<size_t>(k)] = (static_cast<DWORD>(rules.nOption) & RadarKindBit(k)) != 0;
    m_nPriceChangeType = rules.nPriceChangeType;
    m_nBigVolType = rules.nBigVolType;
    m_nBigOrderType = rules.nBigMmpType;
    m_bAutoRun = rules.bAutoRun;
    m_bPopup = rules.bPopup;
    for (int i = 0; i < tagRADAR_OPTIONS::kFloatParams; ++i) m_fParams[i] = rules.fParams[i];
    for (int i = 0; i < tagRADAR_OPTIONS::kIntParams; ++i) m_nParams[i] = rules.nParams[i];
}

void CRadarOptionDlg::ApplyValues()
{
    tagRADAR_OPTIONS& rules = m_pSet->GetRules();
    DWORD mask = 0;
    for (int k = 0; k < kRadarKinds; ++k)
        if (m_bKinds[static_cast<size_t>(k)]) mask |= RadarKindBit(k);
    rules.nOption = static_cast<int>(mask);
    rules.bAutoRun = m_bAutoRun;
    rules.bPopup = m_bPopup;
    rules.nPriceChangeType = m_nPriceChangeType;
    rules.nBigVolType = m_nBigVolType;
    rules.nBigMmpType = m_nBigOrderType;
    for (int i = 0; i < tagRADAR_OPTIONS::kFloatParams; ++i) rules.fParams[i] = m_fParams[i];
    for (int i = 0; i < tagRADAR_OPTIONS::kIntParams; ++i) rules.nParams[i] = m_nParams[i];
}

// The market set monitors the ticked blocks; a security keeps the radar flag while a ticked
// block holds it.
void CRadarOptionDlg::ApplyBlocks()
{
    std::vector<CStkBlock*> blocks;
    for (int i = 0; i < m_blocks.GetItemCount(); ++i)
        if (m_blocks.GetCheck(i)) blocks.push_back(reinterpret_cast<CStkBlock*>(m_blocks.GetItemData(i)));
    m_pSet->UnmarkMonitoredStocks();
    m_pSet->MonitorBlocks(std::move(blocks));
}

BOOL CRadarOptionDlg::Exchange(int nDirection)
{
    if (!m_pSet) return FALSE;
    if (nDirection == 0) {
        TakeValues();
        return UpdateData(FALSE);
    }
    if (!UpdateData(TRUE)) return FALSE;
    ApplyValues();
    if (m_nTab == CRadarArray::kMarketList) ApplyBlocks();
    SaveSystemOptions();
    return TRUE;
}

void CRadarOptionDlg::OnOK()
{
    Exchange(1);
}

void CRadarOptionDlg::OnTabChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    ShowTab(m_tab.GetCurSel());
}

void CRadarOptionDlg::OnBlockChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* change = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    if (m_bFilling || (change->uChanged & LVIF_STATE) == 0) return;
    if (((change->uNewState ^ change->uOldState) & LVIS_STATEIMAGEMASK) == 0) return;
    if (CRadarArray* market = SetOfTab(CRadarArray::kMarketList)) market->m_bModified = 1;
}

void CRadarOptionDlg::OnStartStop()
{
    if (!m_pSet) return;
    m_pSet->m_bRunning = !m_pSet->m_bRunning;
    NameButtons();
}

void CRadarOptionDlg::OnModeClicked()
{
    int price = 0;
    int vol = 0;
    int order = 0;
    CDataExchange dx(this, TRUE);
    DDX_Radio(&dx, IDC_RADAR_OPT_SPEED, price);
    DDX_Radio(&dx, IDC_RADAR_OPT_VOL_LOTS, vol);
    DDX_Radio(&dx, IDC_RADAR_OPT_ORDER_LOTS, order);
    m_nPriceChangeType = price;
    m_nBigVolType = vol;
    m_nBigOrderType = order;
    UpdateEditStates();
}

int CRadarOptionDlg::FindBlock(const std::string& text, int nAfter) const
{
    if (text.empty()) return -1;
    for (int i = nAfter + 1; i < m_blocks.GetItemCount(); ++i)
        if (reinterpret_cast<const CStkBlock*>(m_blocks.GetItemData(i))->GetName().find(text) != std::string::npos)
            return i;
    return -1;
}

void CRadarOptionDlg::SelectBlock(int nItem)
{
    if (nItem < 0) return;
    for (int old = m_blocks.GetNextItem(-1, LVNI_SELECTED); old >= 0; old = m_blocks.GetNextItem(old, LVNI_SELECTED))
        m_blocks.SetItemState(old, 0, LVIS_SELECTED | LVIS_FOCUSED);
    m_blocks.SetItemState(nItem, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_blocks.EnsureVisible(nItem, FALSE);
}

void CRadarOptionDlg::OnFindChange()
{
    std::string text;
    GetDlgItemText(IDC_RADAR_OPT_FIND, text);
    SelectBlock(FindBlock(text, -1));
}

void CRadarOptionDlg::OnFindNext()
{
    std::string text;
    GetDlgItemText(IDC_RADAR_OPT_FIND, text);
    SelectBlock(FindBlock(text, m_blocks.GetNextItem(-1, LVNI_SELECTED)));
}
