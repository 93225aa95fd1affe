// What the trading-system windows share with the rest of the program: a security's day chart
// opened with a system's signals, and the security the program shows now.
#pragma once

#include "BaseObject/StkArray.h"

class CFormula;
class CStkChartView;
class CWnd;

// Opens or activates the security's day chart, applies the system with the values (one per
// parameter) to its main chart and activates the chart's frame. Nothing at the window limit.
void OpenTradeSystemChart(const StkHandle& stk, CFormula* formula, const float* values);
// The shared document's current security; empty when there is none.
StkHandle CurrentDocumentStk();
// The view of the frame's active child when that child is a chart window, else null.
CStkChartView* ActiveChartView(CWnd* frame);
// The security of the frame's active chart, else the shared document's current one.
StkHandle ActiveChartStk(CWnd& frame);
