/*
 * Selects the paint tools on construction and puts the previous ones back on destruction, so the
 * device context must outlive the object.
 */
#include "chart/ChartPaintTools.h"

#include "chart/ChartColors.h"
#include "platform/gdi/DC.h"
#include "settings/ColorEntries.h"
#include "settings/DisplayFonts.h"

CChartPaintTools::CChartPaintTools(CDC* pDC)
    : m_pDC(pDC), m_pen(PS_SOLID, 1, ChartColor(CLR_AXIS_LINE)), m_brush(ChartColor(CLR_CHART_BACK)),
      m_pOldPen(pDC->SelectObject(&m_pen)), m_pOldBrush(pDC->SelectObject(&m_brush)),
      m_pOldFont(pDC->SelectObject(&ChartTextFont())), m_nOldBkMode(pDC->SetBkMode(TRANSPARENT))
{
}

CChartPaintTools::~CChartPaintTools()
{
    // This body runs before the members are destroyed, so the pen and brush are already deselected
    // when they go.
    m_pDC->SetBkMode(m_nOldBkMode);
    m_pDC->SelectObject(m_pOldFont);
    m_pDC->SelectObject(m_pOldBrush);
    m_pDC->SelectObject(m_pOldPen);
}

void CChartPaintTools::SelectLinePen()
{
    m_pDC->SelectObject(&m_pen);
}
