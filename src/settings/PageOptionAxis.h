// CPageOptionAxis: the "坐標" page of the option sheet: grid lines, the main chart's axis, the
// equal and geometric divisions and the intraday chart's axis. User-interface thread only.
#pragma once

#include "settings/OptionPage.h"

class CPageOptionAxis : public COptionPage {
public:
    explicit CPageOptionAxis(tagOPTION_CHANGES& changes);
};
