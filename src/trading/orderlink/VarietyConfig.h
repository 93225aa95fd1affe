// CVarietyConfig: the order defaults of one variety (contract), a row of table varietyConfig of
// tc.db; the row with empty jysdm and label is the default of every variety. Every value is
// held as text, as the order pane shows it. A value.
#pragma once

#include <string>

#include "platform/base/Object.h"

class CVarietyConfig : public CObject {
    DECLARE_DYNAMIC(CVarietyConfig)

public:
    // The keys of the default row as shown, and the text of a value that does not apply.
    static constexpr const char* kDefaultKey = "默認";
    static constexpr const char* kIgnored = "忽略";

    std::string jysdm;
    std::string label;
    std::string defaultWtsl;          // lots
    std::string defaultPercentLoss;   // stop-loss distance in percent
    std::string defaultPercentSplus;  // take-profit distance in percent
    std::string defaultLossDiff;      // stop-loss distance in price units
    std::string defaultSplusDiff;     // take-profit distance in price units
    std::string closeMode;
    std::string priceDiff;            // price offset of the close order
};
