// CTrustBoxTabStrip: the order pane's box tab control as the box tabs work it.
#pragma once

#include "platform/ui/TabCtrl.h"
#include "trading/orderlink/WtBoxTabStrip.h"

class CTrustBoxTabStrip : public CWtBoxTabStrip {
public:
    explicit CTrustBoxTabStrip(CTabCtrl& tab) : m_tab(tab) {}

    int InsertTab(int index, const std::string& label) override;
    int GetTabCount() const override;
    int GetSelectedTab() const override;
    void SelectTab(int index) override;

private:
    CTabCtrl& m_tab;
};
