/*
 * Edits the per-contract order defaults held in m_configs, with a list of all rows and one set of
 * controls for row m_nEdited. Selecting a row drives the page: the list's notification writes the
 * controls back to the old row, moves m_nEdited and fills the controls from the new row. Handlers
 * that add, remove or store rows set m_nEdited to -1 before they rebuild the list, so that old
 * control values do not land in another row. Nothing is stored until OnApply hands over the whole
 * array.
 */
#include "trading/broker/dialogs/TrustSetting.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "foundation/ProgramObject.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "res/TrustSettingRes.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TrustData.h"
#include "trading/orderlink/VarietyInfo.h"

IMPLEMENT_DYNAMIC(CTrustSetting, CPropertyPage)

namespace {

struct tagCONFIG_COLUMN {
    const char* header;
    int width;
};

// The position here is the column number that RowText switches on, so the two must change
// together.
constexpr tagCONFIG_COLUMN kColumns[] = {{"合約號", 80},   {"交易所", 60},   {"默認下單張數", 120},
                                         {"止損百分比", 100}, {"止盈百分比", 100}, {"止損價差", 80},
                                         {"止盈價差", 80},   {"平倉追單模式", 80}, {"平倉價差", 80}};

constexpr const char* kIgnored = CVarietyConfig::kIgnored;

long Number(const std::string& text)
{
    return std::strtol(text.c_str(), nullptr, 10);
}

// Negative numbers become 0 before the cast: "-3" would otherwise turn into a huge unsigned value.
UINT Steps(const std::string& text)
{
    return static_cast<UINT>(std::max(0L, Number(text)));
}

std::string Percent(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

// One of a pair is in force: steps in mode 1, else the percentage.
void PairFromControls(int nMode, UINT nSteps, float fPercent, std::string& steps, std::string& percent)
{
    // Mode 1 with 5 steps gives "5" and kIgnored; mode 0 with 2 percent gives kIgnored and "2.00".
    // Writing both texts each time keeps an earlier value from staying in force.
    steps = nMode == 1 ? std::to_string(nSteps) : kIgnored;
    percent = nMode == 1 ? kIgnored : Percent(fPercent);
}

// The steps text alone decides the mode, and the value not in force shows as 0. A row with
// kIgnored steps and percent "2" gives mode 0, 0 steps and 2.0.
void PairToControls(const std::string& steps, const std::string& percent, int& nMode, UINT& nSteps, float& fPercent)
{
    nMode = steps != kIgnored ? 1 : 0;
    nSteps = nMode == 1 ? Steps(steps) : 0;
    fPercent = nMode == 1 ? 0.0f : std::strtof(percent.c_str(), nullptr);
}

}  // namespace

BEGIN_MESSAGE_MAP(CTrustSetting, CPropertyPage)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_TS_CONFIGS, OnItemChanged)
    ON_LBN_DBLCLK(IDC_TS_CONTRACTS, OnDblclkContract)
    ON_BN_CLICKED(IDC_TS_REMOVE, OnRemove)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CTrustSetting::CTrustSetting() : CPropertyPage(IDD_TRUST_SETTING) {}

// Must be called before the page is created, since the list box is filled from these labels only
// in OnInitDialog.
void CTrustSetting::SetContracts(const std::vector<CVarietyInfo>& contracts)
{
    m_contracts.clear();
    for (const CVarietyInfo& contract : contracts)
        m_contracts.push_back(contract.Label);
}

void CTrustSetting::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TS_CONFIGS, m_lstConfigs);
    DDX_Text(pDX, IDC_TS_DEFAULT_LOTS, m_nDefaultLots);
    DDX_Radio(pDX, IDC_TS_LOSS_BY_PERCENT, m_nLossMode);
    DDX_Text(pDX, IDC_TS_LOSS_PERCENT, m_fLossPercent);
    DDX_Text(pDX, IDC_TS_LOSS_STEPS, m_nLossSteps);
    DDX_Radio(pDX, IDC_TS_PROFIT_BY_PERCENT, m_nProfitMode);
    DDX_Text(pDX, IDC_TS_PROFIT_PERCENT, m_fProfitPercent);
    DDX_Text(pDX, IDC_TS_PROFIT_STEPS, m_nProfitSteps);
    DDX_Radio(pDX, IDC_TS_CLOSE_REVERSE, m_nCloseMode);
    DDX_Text(pDX, IDC_TS_CLOSE_STEPS, m_nCloseSteps);
}

BOOL CTrustSetting::OnInitDialog()
{
    // Comes first because its data exchange attaches m_lstConfigs to the list window, which the
    // calls below need.
    CPropertyPage::OnInitDialog();
    if (auto* contracts = dynamic_cast<CListBox*>(GetDlgItem(IDC_TS_CONTRACTS)))
        for (const std::string& label : m_contracts)
            contracts->AddString(label.c_str());
    m_lstConfigs.SetExtendedStyle(m_lstConfigs.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i)
        m_lstConfigs.InsertColumn(i, kColumns[i].header, LVCFMT_LEFT, kColumns[i].width);
    m_lstConfigs.LoadColumnSettings();
    if (CTCManager* manager = CProgramObject<CTCManager>::Get())
        manager->LoadVarietyConfigs(m_configs);
    ShowRows();
    if (!m_configs.empty())
        SelectRow(0);
    UpdateData(FALSE);
    return TRUE;
}

std::string CTrustSetting::RowText(const CVarietyConfig& config, int nColumn)
{
    switch (nColumn) {
    case 0: return config.label;
    case 1: return config.jysdm;
    case 2: return config.defaultWtsl;
    case 3: return config.defaultPercentLoss;
    case 4: return config.defaultPercentSplus;
    case 5: return config.defaultLossDiff;
    case 6: return config.defaultSplusDiff;
    case 7: return config.closeMode == "0" ? "價差發出" : config.closeMode == "1" ? "買一賣一發出" : "反向停板發出";
    case 8: return config.priceDiff;
    default: return {};
    }
}

// List item n is m_configs[n]. OnItemChanged and OnRemove use the item number as the array index,
// so the list must not be sorted on its own.
void CTrustSetting::ShowRows()
{
    m_lstConfigs.DeleteAllItems();
    for (size_t row = 0; row < m_configs.size(); ++row) {
        const int item = m_lstConfigs.InsertItem(static_cast<int>(row), RowText(m_configs[row], 0).c_str());
        for (int column = 1; column < static_cast<int>(std::size(kColumns)); ++column)
            m_lstConfigs.SetItemText(item, column, RowText(m_configs[row], column).c_str());
    }
}

void CTrustSetting::SelectRow(int nRow)
{
    // Cleared first, so the choice is a change even when the row was chosen already.
    m_lstConfigs.SetItemState(-1, 0, LVIS_SELECTED);
    // The control sends its change notification during this call, so OnItemChanged runs before
    // SelectRow returns.
    m_lstConfigs.SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_lstConfigs.EnsureVisible(nRow, FALSE);
}

// Moves values between a row and the exchange members only, not the windows: UpdateData(TRUE) has
// to run before writing to a row, and UpdateData(FALSE) after filling from one.
void CTrustSetting::TransferRow(CVarietyConfig& config, bool bFromControls)
{
    if (!bFromControls) {
        m_nCloseMode = static_cast<int>(Number(config.closeMode));
        m_nCloseSteps = m_nCloseMode != 0 ? 0 : Steps(config.priceDiff);
        PairToControls(config.defaultLossDiff, config.defaultPercentLoss, m_nLossMode, m_nLossSteps, m_fLossPercent);
        PairToControls(config.defaultSplusDiff, config.defaultPercentSplus, m_nProfitMode, m_nProfitSteps,
                       m_fProfitPercent);
        m_nDefaultLots = static_cast<int>(Number(config.defaultWtsl));
        return;
    }
    // No close mode chosen keeps the row's: an empty one would not be stored.
    if (m_nCloseMode >= 0)
        config.closeMode = std::to_string(m_nCloseMode);
    // Tests the row's mode, not the control's, so a mode kept from the row counts too. Steps are
    // stored for "0"; any other mode stores kIgnored.
    config.priceDiff = config.closeMode != "0" ? kIgnored : std::to_string(m_nCloseSteps);
    PairFromControls(m_nLossMode, m_nLossSteps, m_fLossPercent, config.defaultLossDiff, config.defaultPercentLoss);
    PairFromControls(m_nProfitMode, m_nProfitSteps, m_fProfitPercent, config.defaultSplusDiff,
                     config.defaultPercentSplus);
    config.defaultWtsl = std::to_string(m_nDefaultLots);
}

// With m_nEdited at -1 nothing is kept. The members must already hold the controls' values, so
// callers run UpdateData(TRUE) first.
void CTrustSetting::KeepEditedRow()
{
    if (m_nEdited >= 0 && m_nEdited < static_cast<int>(m_configs.size()))
        TransferRow(m_configs[static_cast<size_t>(m_nEdited)], true);
}

void CTrustSetting::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    const int row = change->iItem;
    if ((change->uNewState & LVIS_SELECTED) == 0 || row < 0 || row >= static_cast<int>(m_configs.size()))
        return;
    if (!UpdateData(TRUE))
        return;
    // The old row must take its values before m_nEdited moves and TransferRow overwrites the
    // members. Its text in the list changes only at the next ShowRows.
    KeepEditedRow();
    m_nEdited = row;
    TransferRow(m_configs[static_cast<size_t>(row)], false);
    UpdateData(FALSE);
    SetModified();
}

// The list box index is used directly in m_contracts, so the box must keep the order in which
// OnInitDialog added the labels.
void CTrustSetting::OnDblclkContract()
{
    auto* contracts = dynamic_cast<CListBox*>(GetDlgItem(IDC_TS_CONTRACTS));
    const int index = contracts != nullptr ? contracts->GetCurSel() : -1;
    if (index < 0 || index >= static_cast<int>(m_contracts.size()))
        return;
    const std::string& label = m_contracts[static_cast<size_t>(index)];
    for (size_t row = 0; row < m_configs.size(); ++row)
        if (m_configs[row].label == label) {
            SelectRow(static_cast<int>(row));
            return;
        }
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    // A new row starts with 1 lot, 2 percent loss and profit, and close mode 0 with 2 steps. The
    // kIgnored differences put the percentages in force.
    CVarietyConfig config;
    config.label = label;
    config.jysdm = data != nullptr ? data->GetContractExchange(label) : std::string();
    config.defaultWtsl = "1";
    config.defaultPercentLoss = "2";
    config.defaultPercentSplus = "2";
    config.defaultLossDiff = kIgnored;
    config.defaultSplusDiff = kIgnored;
    config.closeMode = "0";
    config.priceDiff = "2";
    // The edited row keeps what the controls hold before the new one is shown.
    if (UpdateData(TRUE))
        KeepEditedRow();
    m_nEdited = -1;
    m_configs.push_back(config);
    ShowRows();
    SelectRow(static_cast<int>(m_configs.size()) - 1);
    SetModified();
}

void CTrustSetting::OnRemove()
{
    const int row = m_lstConfigs.GetNextItem(-1, LVNI_SELECTED);
    // No selection gives -1; row 0 is turned away by the same test, so the first row cannot be
    // removed here.
    if (row <= 0 || row >= static_cast<int>(m_configs.size()))
        return;
    const std::string question = "是否確定移除合約" + m_configs[static_cast<size_t>(row)].label + "的配置";
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_configs.erase(m_configs.begin() + row);
    // Later rows have moved up by one, so the old index would make OnItemChanged write the removed
    // row's values over its successor.
    m_nEdited = -1;
    ShowRows();
    // Of four rows, removing row 2 selects the one that took its place; removing row 3, the last,
    // selects row 0.
    SelectRow(row < static_cast<int>(m_configs.size()) ? row : 0);
    SetModified();
}

BOOL CTrustSetting::OnApply()
{
    // Never shown, the page loaded no rows: storing its empty array would remove them all.
    if (GetSafeHwnd() == nullptr)
        return CPropertyPage::OnApply();
    if (!UpdateData(TRUE))
        return FALSE;
    KeepEditedRow();
    CTCManager* manager = CProgramObject<CTCManager>::Get();
    if (manager == nullptr || !manager->SaveVarietyConfigs(m_configs)) {
        AfxMessageBox("合約個性設定未能儲存", MB_OK | MB_ICONERROR);
        return FALSE;
    }
    // The stored rows come back in display form.
    const int edited = m_nEdited;
    // Otherwise selecting the row again would write the controls' values over the row as it came
    // back from saving.
    m_nEdited = -1;
    ShowRows();
    if (edited >= 0 && edited < static_cast<int>(m_configs.size()))
        SelectRow(edited);
    return CPropertyPage::OnApply();
}

void CTrustSetting::OnDestroy()
{
    // Child windows still exist while their parent handles WM_DESTROY, so the list's columns can
    // be read here for the last time.
    if (m_lstConfigs.GetSafeHwnd() != nullptr)
        m_lstConfigs.SaveColumnSettings();
    Default();
}
