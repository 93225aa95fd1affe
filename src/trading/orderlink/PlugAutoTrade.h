// PLUG_AUTOTRADE: the auto-trade plug-in manager, as the chart windows reach it. The plug-in
// subsystem makes the one manager and installs it for the run (CProgramObject); while none runs,
// GetInstance is null and SendChartPositions does nothing. User-interface thread only.
#pragma once

class CWnd;

class PLUG_AUTOTRADE {
public:
    virtual ~PLUG_AUTOTRADE() = default;

    static PLUG_AUTOTRADE* GetInstance();
    // Sends the position values of the chart view's strategy lines to the running manager.
    static void SendChartPositions(const CWnd* pChartView);

protected:
    virtual void OnChartPositions(const CWnd* pChartView) = 0;
};
