/*
 * Holds one unowned process-wide pointer, so it has to be reset before its provider is destroyed.
 */
#include "foundation/ChartLookProvider.h"

namespace {

CChartLookProvider* g_pProvider = nullptr;

}  // namespace

CChartLookProvider* GetChartLookProvider()
{
    return g_pProvider;
}

void SetChartLookProvider(CChartLookProvider* provider)
{
    g_pProvider = provider;
}
