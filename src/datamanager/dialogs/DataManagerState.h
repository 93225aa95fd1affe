// What the data manager's pages share with the sheet's opener for the run: whether a page's work
// changed stored history (the opener then has every chart reload), and the span the pages' date
// pickers offer (1990-01-01 up to the start of the run). User-interface thread only.
#pragma once

#include "platform/base/Clock.h"

void SetDataManagerDataChanged(bool changed);
bool IsDataManagerDataChanged();

// Local midnight of 1990-01-01 and the time the program started.
time32_t GetDataPageEarliest();
time32_t GetDataPageLatest();
