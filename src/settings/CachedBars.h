// Dropping the bar caches of the store's securities, so that the next use loads the bars again
// under changed options. Nothing happens without a store. User-interface thread.
#pragma once

// The 5-minute bars of every security.
void ReleaseCachedMin5Bars();
// The 5-minute and day bars of every future and option.
void ReleaseFuturesCachedBars();
