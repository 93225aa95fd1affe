// The stored period a chart period is built from: day bars for days to years, five-minute bars
// for 5 to 60 minutes, one-minute bars and ticks for themselves.
#pragma once

// Any other period kind answers itself.
int GetStorePeriodKind(int nPeriodKind);
