/*
 * Carries a drawing's style and parameters to and from a stored default. CopyFrom fills the
 * record, Serialize streams it, and ApplyTo puts it on another drawing. Serialize must write and
 * read its fields in the same order, because the stream has no field names.
 */
#include "drawing/DrawParam.h"

#include <algorithm>

#include "chart/ChartColors.h"
#include "drawing/DrawArchive.h"
#include "drawing/DrawObject.h"
#include "settings/ColorEntries.h"

IMPLEMENT_SERIAL(CDrawParam, CObject, 1)

CDrawParam::CDrawParam() : m_crColor(ChartColor(CLR_DRAWING))
{
}

void CDrawParam::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVersion << m_nKind << m_nPenStyle << m_nPenWidth << m_crColor;
        WriteDrawArray(ar, m_nParams, m_fParams);
        WriteDrawArray(ar, m_nIntParams, m_nIntParam);
        ar << m_nCycles;
        return;
    }
    UINT version = 0;
    ar >> version >> m_nKind >> m_nPenStyle >> m_nPenWidth;
    // Version 256 has neither the colour nor the cycle count, 257 adds the colour and 258 the
    // count. A field the record lacks keeps the value the object already had, which in a new
    // object is the default.
    if (version >= 257)
        ar >> m_crColor;
    m_nParams = ReadDrawArray(ar, m_fParams);
    m_nIntParams = ReadDrawArray(ar, m_nIntParam);
    if (version >= 258)
        ar >> m_nCycles;
}

void CDrawParam::CopyFrom(const CDrawObject& drawing)
{
    m_nKind = drawing.m_nKind;
    m_crColor = drawing.m_crColor;
    m_nPenStyle = drawing.m_nPenStyle;
    m_nPenWidth = drawing.m_nPenWidth;
    m_nParams = drawing.m_nParams;
    m_nIntParams = drawing.m_nIntParams;
    std::copy(std::begin(drawing.m_fParams), std::end(drawing.m_fParams), m_fParams);
    std::copy(std::begin(drawing.m_nIntParam), std::end(drawing.m_nIntParam), m_nIntParam);
    m_nCycles = drawing.m_nCycles;
}

void CDrawParam::ApplyTo(CDrawObject& drawing) const
{
    // The kind is left out on purpose of this direction: CopyFrom takes it, but the target drawing
    // keeps its own.
    drawing.m_crColor = m_crColor;
    drawing.m_nPenStyle = m_nPenStyle;
    drawing.m_nPenWidth = m_nPenWidth;
    drawing.m_nParams = m_nParams;
    drawing.m_nIntParams = m_nIntParams;
    std::copy(std::begin(m_fParams), std::end(m_fParams), drawing.m_fParams);
    std::copy(std::begin(m_nIntParam), std::end(m_nIntParam), drawing.m_nIntParam);
    drawing.m_nCycles = m_nCycles;
}
