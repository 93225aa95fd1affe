// CStkDrvV6Host: what the V6 handlers need of the program around the driver link: the windows
// they tell, the highlight setting, the option data and the drawing store. The shell implements
// it and installs it with CSTKDRV::SetV6Host; it must outlive the link's use. Called on the
// user-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "BaseObject/StkArray.h"

class CStkDrvV6Host {
public:
    virtual ~CStkDrvV6Host() = default;

    // "報價表高亮顯示價格變動": quote lists highlight changed prices.
    virtual bool IsHighlightChangesOn() = 0;

    // The batch notice: one packet's changed securities, each once, sent to the main window
    // before the call returns. Never called with an empty list.
    virtual void SendStkChanges(const StkArray& changed) = 0;
    // A single notice posted to the main window: a data code (26 order statistics) and one
    // security, which the host keeps alive until the frame has handled it.
    virtual void PostStkChange(int dataCode, const StkHandle& stk) = 0;
    // Every chart view redraws at its next pending update, whatever its refresh interval.
    virtual void RefreshChartViews() = 0;

    // Securities were added to the store: the main frame binds its status-bar index securities
    // when one is unbound, and the drawing store is offered the new labels.
    virtual void OnStksAdded(const std::vector<std::string>& labels) = 0;
    // The option market's contracts, session or files changed: every options board reloads.
    virtual void OnOptionMarketChanged() = 0;
    // The option data reloads its rates from the file (path as the program writes it), or its
    // previous-day volumes, and clears its accumulated per-contract totals.
    virtual void ReloadOptionRates(const std::string& path) = 0;
    virtual void ReloadOptionPrevVolume() = 0;
};
