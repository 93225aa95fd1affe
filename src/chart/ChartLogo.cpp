/*
 * Keeps a borrowed pointer to the logo and never deletes it.
 */
#include "chart/ChartLogo.h"

namespace {

const CBitmap* g_pLogo = nullptr;

}  // namespace

const CBitmap* GetChartLogo()
{
    return g_pLogo;
}

void SetChartLogo(const CBitmap* pLogo)
{
    g_pLogo = pLogo;
}
