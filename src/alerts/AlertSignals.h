// The signal bits that trading-system formulas, the alerts and the order pane share, and the
// output-line names that carry them.
#pragma once

#include <string_view>

enum : int {
    ALERT_SIGNAL_ENTERLONG = 0x2,   // buy to open
    ALERT_SIGNAL_EXITLONG = 0x4,    // sell to close
    ALERT_SIGNAL_ENTERSHORT = 0x8,  // sell to open
    ALERT_SIGNAL_EXITSHORT = 0x10,  // buy to close
};

// The bit of an output line named exactly so; 0 for any other name.
constexpr int SignalOfLineName(std::string_view name)
{
    if (name == "ENTERLONG") return ALERT_SIGNAL_ENTERLONG;
    if (name == "EXITLONG") return ALERT_SIGNAL_EXITLONG;
    if (name == "ENTERSHORT") return ALERT_SIGNAL_ENTERSHORT;
    if (name == "EXITSHORT") return ALERT_SIGNAL_EXITSHORT;
    return 0;
}
