// CAutoTradeHost: what the auto-trade manager asks of the running program: the chart views of
// the shared document with their strategy lines, the quote-server login and its access rights,
// the frame's clock, the market data store and the quote list. The program's host lives above
// the chart view; it must outlive the manager's use of it. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"
#include "platform/base/WinTypes.h"

class CStkData;
class CWnd;

// A sample of a series that has no value at the chart's current bar.
constexpr float kNoSample = -987654.875f;

// One output series of a formula on a chart and its value at the chart's current bar.
struct tagSTRATEGY_SERIES {
    std::string strName;
    float fValue = kNoSample;
};

// The series group of one formula applied to one chart of a view.
struct tagSTRATEGY_GROUP {
    int nChart = 0;             // the chart's place in the view, from 0
    DWORD dwFormulaId = 0;
    std::string strFormulaName;
    std::string strSource;      // the formula's source text
    std::vector<tagSTRATEGY_SERIES> series;
};

class CAutoTradeHost {
public:
    virtual ~CAutoTradeHost() = default;

    // The chart views of the shared document, in its order.
    virtual std::vector<const CWnd*> GetChartViews() const = 0;
    virtual StkHandle GetViewStk(const CWnd* view) const = 0;
    // The view's groups, chart by chart and each chart's groups in order.
    virtual std::vector<tagSTRATEGY_GROUP> GetStrategyGroups(const CWnd* view) const = 0;

    // The quote server holds the user as logged in; the name and password typed at its login.
    virtual bool IsQuoteLoggedIn() const = 0;
    virtual std::string GetQuoteUser() const = 0;
    virtual std::string GetQuotePassword() const = 0;
    // The quote server's access entry of that id holds exactly that value.
    virtual bool HasRight(int id, const std::string& value) const = 0;

    virtual time32_t GetClockTime() const = 0;
    virtual CStkData* GetStore() const = 0;
    // The quote list's list control is redrawn at once (when it exists).
    virtual void RedrawQuoteList() = 0;
};
