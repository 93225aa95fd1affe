// CTrustSettingPageGen: the order settings sheet's general page ("通用設定", template 457).
// It edits a copy of the running order settings; OK and Apply put the copy in force and write
// it to the user's store, so Cancel leaves everything (the account choice too) as it was.
#pragma once

#include <vector>

#include "platform/ui/PropertyPage.h"
#include "trading/broker/autotrade/TrustOrderSettings.h"
#include "trading/broker/autotrade/TrustPrices.h"
#include "widgets/AdvListCtrl.h"

class CRegInterface;

class CTrustSettingPageGen : public CPropertyPage {
    DECLARE_DYNAMIC(CTrustSettingPageGen)

public:
    static constexpr int kMaxOneKeyLots = 9999;

    // live: the settings in force; store: where Apply writes them; steps: the pane's price-step
    // table, shown for checking.
    CTrustSettingPageGen(CTrustOrderSettings& live, CRegInterface& store, std::vector<tagPRICE_STEP> steps);

    const CTrustOrderSettings& GetEdited() const { return m_edited; }

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelchangeAlertClient();
    void OnBrowseAlertSound();
    void OnBrowseCjSound();
    void OnDestroy();

private:
    DECLARE_MESSAGE_MAP()

    // The chosen file becomes the setting and the edit's text.
    void BrowseSound(std::string& path, int nEdit);
    void ShowPriceSteps();

    CTrustOrderSettings& m_live;
    CRegInterface& m_store;
    CTrustOrderSettings m_edited;
    std::vector<tagPRICE_STEP> m_steps;
    CAdvListCtrl m_lstSteps;
};
