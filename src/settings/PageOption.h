// CPageOption: the "參數" page of the option sheet: fees and the trading-system test's targets,
// the alert, ranking, paging and refresh intervals, the days of data kept and the bars loaded.
// A changed alert interval reaches the alert manager through the hook it installs; a changed
// count of bars loaded for batch work drops every security's cached 5-minute bars.
// User-interface thread only.
#pragma once

#include <functional>

#include "settings/OptionPage.h"

class CPageOption : public COptionPage {
public:
    explicit CPageOption(tagOPTION_CHANGES& changes);

protected:
    void OnStored(tagOPTION_CHANGES& written) override;
};

// The alert manager re-arms its timer with the period in milliseconds (100 for an interval of 0)
// when monitoring is on. An empty function removes the hook.
void SetAlertIntervalHook(std::function<void(UINT milliseconds)> hook);
// The timer period of an alert interval in seconds.
UINT AlertTimerPeriod(int seconds);
