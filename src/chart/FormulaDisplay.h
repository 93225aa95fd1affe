// What the charts read of a library formula's display settings: its level lines and whether
// they apply on the main chart, whether it replaces the main chart's candles, hides the y grid,
// scales to its levels, and binds the overlaid securities. An indicator's "主圖疊加" keeps its
// levels off the main chart, its "主圖" replaces the candles; DATA2..DATA10 in the code bind the
// overlays.
#pragma once

#include <vector>

class CFormula;

std::vector<float> GetFormulaLevels(const CFormula& formula);
bool KeepsLevelsOffMainChart(const CFormula& formula);
bool ReplacesCandles(const CFormula& formula);
bool HidesYGrid(const CFormula& formula);
bool ScalesToLevels(const CFormula& formula);
bool ReadsOverlays(const CFormula& formula);
// An indicator whose buy-signal condition is on: "(交易)" in the title.
bool HasTradeSignal(const CFormula& formula);
