// The stored period a chart period is built from: day bars for days to years, five-minute bars
// for 5 to 60 minutes, one-minute bars for one minute, ticks for the trend, ticks and seconds;
// the multi-minute period by its count (the custom periods). Any other kind: day bars.
#pragma once

int GetStorePeriodKind(int nPeriodKind);
