// CFncResultItem: one output of a run, in the order of the formula's output lines: the line's
// series or the drawing record it stands for. Owned by its runner and reused run after run; the
// series belongs to the runner and stays valid until the runner's next run or rebinding.
#pragma once

#include <cstdint>

class CDataArray;

class CFncResultItem {
public:
    CDataArray* m_pData = nullptr;   // a line's series (null for a drawing)
    bool m_bDrawOutput = false;      // the output is a drawing record
    int m_nDrawIndex = -1;           // that record in the run's drawing list, -1 none
    std::int8_t m_nLineAttr = 0;
    // A trading system's signal: 2 ENTERLONG, 4 EXITLONG, 8 ENTERSHORT, 16 EXITSHORT; else 0.
    std::int8_t m_nLineWidth = 0;
    std::int32_t m_crColor = -1;

    // The run-time part as a new run finds it.
    void Reset()
    {
        m_pData = nullptr;
        m_bDrawOutput = false;
        m_nDrawIndex = -1;
        m_nLineAttr = 0;
        m_nLineWidth = 0;
        m_crColor = -1;
    }
};
