// CFillBand: the polygons that fill the band between two lines over one run of bars. Columns come
// in left to right, each with the pixel of the upper and of the lower line; where the lines cross
// between two columns the crossing point closes one polygon and starts the next. A value; not
// thread-safe.
#pragma once

#include <vector>

#include "platform/base/WinTypes.h"

class CFillBand {
public:
    void Add(int x, int yUpper, int yLower);
    // Each polygon: the upper edge forward, then the lower edge back; in an edge a point with the
    // x of the point before it is dropped. Polygons of fewer than 3 points are left out.
    std::vector<std::vector<POINT>> Polygons() const;
    void Clear();

private:
    struct tagEDGES {
        std::vector<POINT> upper;
        std::vector<POINT> lower;
    };

    void AddPoint(tagEDGES& edges, POINT upper, POINT lower);

    std::vector<tagEDGES> m_pieces;
    bool m_bHasColumn = false;
    int m_nX = 0;
    int m_nUpper = 0;
    int m_nLower = 0;
};
