// The quote painters shared by the information panel's quote area and the price/volume chart's
// quote box: the quote field list, the order book and the trial-matching book. Free routines:
// all they need comes in the record. They draw straight into the given context (the callers
// hand them an off-screen one), select the list font and put the context's font back.
// User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "BaseObject/StkReport.h"
#include "chart/ChartText.h"
#include "platform/base/Rect.h"
#include "platform/base/WinTypes.h"

class CDC;
class CMmpRect;

struct tagQUOTE_DRAW {
    StkHandle stk;
    const tagSTK_REPORT* pQuote = nullptr;
    CDC* pDC = nullptr;
    CRect rc;
    COLORREF crBack = 0;
    int bTwoColumn = 0;                      // the quote list's compact layout
    CMmpRect* pSlots = nullptr;              // the books' price rows, for the double click
    std::vector<tagCHART_TEXT>* pTexts = nullptr;  // the texts drawn, when kept
    // Of a quote at the crosshair's time: the stock layout's "量比" (field 17) and "均量"
    // (field 52) show these, when given, in place of the quote's.
    std::string strCrossRatio;
    std::string strCrossAverage;
};

// The label and value rows of the quote: the index layout, else the layout of the security's
// kind, with the buy/sell bar and the limit highlight.
void DrawQuoteFields(const tagQUOTE_DRAW& a);
// The best levels of the book around the last price, with the bid/ask balance bar; an index's
// market statistics instead.
void DrawOrderBook(const tagQUOTE_DRAW& a);
// The book while trial matching runs: the trial price and volume between the levels, in a
// dotted frame that marks the figures as provisional, and the last trade under it.
void DrawTrialBook(const tagQUOTE_DRAW& a);
