/*
 * Holds the values that formulas read back in two separate stores, one keyed by chart and one by
 * thread id. Publishing replaces the whole set under a key, and readers get copies. Only the
 * thread store takes a lock; the chart store and running chart rely on being used from the
 * user-interface thread alone.
 */
#include "Wfl/PublishedValues.h"

#include <atomic>
#include <mutex>

#include "platform/sys/SyncApi.h"

namespace {

std::map<const void*, PublishedValueMap>& ChartValues()
{
    // Built on first use, so it does not depend on the order in which static objects are
    // initialised.
    static std::map<const void*, PublishedValueMap> values;
    return values;
}

const void* g_pRunningChart = nullptr;

std::mutex g_threadLock;
std::map<DWORD, PublishedValueMap> g_threadValues;

std::atomic<DWORD> g_uiThread{0};

} // namespace

PublishedValueMap GetPublishedValues(const void* key)
{
    const auto& values = ChartValues();
    // A lookup with find, unlike operator[], adds no empty entry for an unknown key.
    const auto it = values.find(key);
    return it == values.end() ? PublishedValueMap() : it->second;
}

void PublishValues(const void* key, const PublishedValueMap& values)
{
    ChartValues()[key] = values;
}

void RemovePublishedValues(const void* key)
{
    ChartValues().erase(key);
}

void SetRunningChart(const void* chart)
{
    g_pRunningChart = chart;
}

const void* GetRunningChart()
{
    return g_pRunningChart;
}

void PublishThreadValues(DWORD thread, const PublishedValueMap& values)
{
    std::lock_guard<std::mutex> guard(g_threadLock);
    g_threadValues[thread] = values;
}

void RemoveThreadValues(DWORD thread)
{
    std::lock_guard<std::mutex> guard(g_threadLock);
    g_threadValues.erase(thread);
}

bool GetThreadValues(DWORD thread, PublishedValueMap& values)
{
    std::lock_guard<std::mutex> guard(g_threadLock);
    const auto it = g_threadValues.find(thread);
    if (it == g_threadValues.end())
        return false;
    // Copied under the lock, since another thread may replace or erase the entry right afterwards.
    values = it->second;
    return true;
}

void SetFormulaUiThread(DWORD thread)
{
    g_uiThread.store(thread);
}

bool IsFormulaUiThread()
{
    // Read once, so both tests see the same id.
    const DWORD ui = g_uiThread.load();
    return ui != 0 && ui == GetCurrentThreadId();
}
