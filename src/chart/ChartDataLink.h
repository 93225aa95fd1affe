// CChartDataLink: the requests a chart sends the quote driver for a security it shows: stored
// data of a type and the quote, both answered later by data messages. The program's goes through
// the driver link (CDriverDataLink); tests install their own. User-interface thread.
#pragma once

#include <memory>

class CStk;

class CChartDataLink {
public:
    virtual ~CChartDataLink() = default;

    // For chart: the security of the chart that asks.
    virtual void RequestStoredData(const std::shared_ptr<CStk>& stk, int type, const std::shared_ptr<CStk>& chart) = 0;
    virtual void RequestQuote(const std::shared_ptr<CStk>& stk, const std::shared_ptr<CStk>& chart) = 0;

    // The one installed (CProgramObject<CChartDataLink>), else the driver link's.
    static CChartDataLink& Get();
};
