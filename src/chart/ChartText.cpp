/*
 * Draws one text and returns its measured width, logging it when asked; the log keeps the caller's
 * box, as DrawText gets a copy.
 */
#include "chart/ChartText.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/GdiTypes.h"

int WriteChartText(CDC* pDC, const std::string& text, const CRect& box, UINT format, COLORREF colour,
                   std::vector<tagCHART_TEXT>* pTexts)
{
    pDC->SetTextColor(colour);
    CRect rc = box;
    pDC->DrawText(text, &rc, format | DT_SINGLELINE | DT_NOPREFIX);
    if (pTexts)
        pTexts->push_back({text, box, colour});
    return pDC->GetTextExtent(text).cx;
}
