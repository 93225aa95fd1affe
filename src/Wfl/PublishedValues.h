// The values charts publish for SYSPARAM (cursor position, visible range...): on the
// user-interface thread keyed by the chart view, without a lock; for formulas a chart engine
// runs on a worker thread keyed by that thread, under a lock of their own.
#pragma once

#include <map>

#include "platform/base/WinTypes.h"

using PublishedValueMap = std::map<int, float>;

// A copy of what is published under key; empty when nothing is.
PublishedValueMap GetPublishedValues(const void* key);
void PublishValues(const void* key, const PublishedValueMap& values);
// A chart view takes its values away when it closes.
void RemovePublishedValues(const void* key);

// The chart whose formulas run now on the user-interface thread (null: none); the chart engine
// sets it before it runs them.
void SetRunningChart(const void* chart);
const void* GetRunningChart();

// Any thread: the values published for formulas running on a worker thread.
void PublishThreadValues(DWORD thread, const PublishedValueMap& values);
void RemoveThreadValues(DWORD thread);
// False when nothing is published for the thread.
bool GetThreadValues(DWORD thread, PublishedValueMap& values);

// The user-interface thread, set once at start-up (0: none known).
void SetFormulaUiThread(DWORD thread);
bool IsFormulaUiThread();
