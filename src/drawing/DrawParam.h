// CDrawParam: the saved default style and parameters of one tool kind, which a new drawing of
// that kind starts from. Owned by the drawing store; one record of "DrawParam.DPR"
// (docs/formats/drawings.md).
#pragma once

#include "drawing/DrawKinds.h"
#include "platform/base/Object.h"
#include "platform/base/WinTypes.h"

class CDrawObject;

class CDrawParam : public CObject {
    DECLARE_SERIAL(CDrawParam)
public:
    static constexpr UINT kVersion = 258;

    // The default drawing colour, pen style 0, width 1, no parameters; the kind is the caller's.
    CDrawParam();

    // A record of "DrawParam.DPR"; a record claiming more than 20 floats or ints is damage.
    void Serialize(CArchive& ar) override;
    // Colour, pen, parameters and period count from the drawing, or into it.
    void CopyFrom(const CDrawObject& drawing);
    void ApplyTo(CDrawObject& drawing) const;

    int m_nKind = 0;
    COLORREF m_crColor = 0;
    int m_nPenStyle = 0;
    int m_nPenWidth = 1;
    int m_nParams = 0;
    int m_nCycles = 0;
    float m_fParams[kMaxDrawParams] = {};
    int m_nIntParams = 0;
    int m_nIntParam[kMaxDrawIntParams] = {};
};
