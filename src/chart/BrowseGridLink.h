// CBrowseGridLink: what a browse cell reads of the grid it belongs to: the formula every cell of
// the grid applies and its parameter values. The grid outlives its cells. User-interface thread.
#pragma once

class CFormula;

class CBrowseGridLink {
public:
    virtual ~CBrowseGridLink() = default;

    // The grid's formula; null when the cells show candles and volume only.
    virtual CFormula* GetFormula() const = 0;
    virtual const float* GetParams() const = 0;
};
