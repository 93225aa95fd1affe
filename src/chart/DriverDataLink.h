// CDriverDataLink: the charts' requests through the program's driver link (CSTKDRV); nothing goes
// out while there is none.
#pragma once

#include "chart/ChartDataLink.h"

class CDriverDataLink : public CChartDataLink {
public:
    void RequestStoredData(const std::shared_ptr<CStk>& stk, int type, const std::shared_ptr<CStk>& chart) override;
    void RequestQuote(const std::shared_ptr<CStk>& stk, const std::shared_ptr<CStk>& chart) override;
};
