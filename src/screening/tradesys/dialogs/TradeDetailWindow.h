// The one trade-detail window of the evaluation and test-result windows: made on first use,
// shown with the series given, and destroyed when either of those windows goes.
// User-interface thread only.
#pragma once

#include <vector>

class CTradeDetailDlg;
class CTradeSeries;

// Null when its window could not be made.
CTradeDetailDlg* ShowTradeDetails(std::vector<CTradeSeries*> series, int openTradeMode);
CTradeDetailDlg* GetTradeDetailWindow();
void ReleaseTradeDetails();
