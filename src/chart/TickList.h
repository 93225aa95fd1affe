// The tick list: the ticks of a security's day as rows of time, price, direction and volume (for
// contracts the open-interest columns; for a plain index the amount), as the information panel
// and the browse cells of period -3 show them. Free functions; user-interface thread.
#pragma once

#include <memory>
#include <vector>

#include "chart/ChartText.h"
#include "platform/base/WinTypes.h"

class CDC;
class CStk;
class CStkHisData;

// Paints up to nRows ticks (bars of kind 2) from tick nFirst into the area, nRowHeight apart;
// the texts written are appended to pTexts when it is given.
void DrawTickList(const std::shared_ptr<CStk>& spStk, const CStkHisData* pTicks, int nFirst, int nRows, CDC* pDC,
                  const RECT& area, int nRowHeight, std::vector<tagCHART_TEXT>* pTexts = nullptr);
