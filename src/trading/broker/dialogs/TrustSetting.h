// CTrustSetting: the order settings sheet's per-contract page ("合約個性設定", template 438):
// the order defaults of each contract, rows of tc.db, with the defaults row first. The rows are
// edited in the page and stored only by OK or Apply; the defaults row cannot be removed.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/PropertyPage.h"
#include "trading/orderlink/VarietyConfig.h"
#include "widgets/AdvListCtrl.h"

class CVarietyInfo;

class CTrustSetting : public CPropertyPage {
    DECLARE_DYNAMIC(CTrustSetting)

public:
    CTrustSetting();

    // The labels of the trading data's contracts, for the contract list.
    void SetContracts(const std::vector<CVarietyInfo>& contracts);
    const std::vector<CVarietyConfig>& GetConfigs() const { return m_configs; }
    int GetEditedRow() const { return m_nEdited; }
    // The text of a cell of the configured list.
    static std::string RowText(const CVarietyConfig& config, int nColumn);

    BOOL OnInitDialog() override;
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblclkContract();
    void OnRemove();
    void OnDestroy();

private:
    DECLARE_MESSAGE_MAP()

    // The controls' values into the row (bFromControls), or the row's into them.
    void TransferRow(CVarietyConfig& config, bool bFromControls);
    void KeepEditedRow();
    void ShowRows();
    void SelectRow(int nRow);

    std::vector<std::string> m_contracts;
    std::vector<CVarietyConfig> m_configs;
    int m_nEdited = -1;
    CAdvListCtrl m_lstConfigs;
    UINT m_nLossSteps = 0;
    UINT m_nProfitSteps = 0;
    float m_fLossPercent = 0;
    float m_fProfitPercent = 0;
    int m_nLossMode = -1;    // 0 percent, 1 price steps
    int m_nProfitMode = -1;
    int m_nCloseMode = -1;   // 0 steps away, 1 best bid or ask, 2 opposite limit
    UINT m_nCloseSteps = 0;
    int m_nDefaultLots = 0;
};
