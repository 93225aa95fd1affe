/*
 * Reads the line-width option once, when the object is constructed.
 */
#include "chart/ChartObject.h"

#include "settings/OptionSlots.h"

IMPLEMENT_DYNAMIC(CChartObject, CObject)

CChartObject::CChartObject() : m_nPenWidth(GetOptionInt(EOption::DefaultLineWidth))
{
}
