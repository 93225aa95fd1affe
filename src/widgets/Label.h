// CLabel: a label whose text, colours and font the program sets while it shows (the formula
// editor's compile messages): a CColorStatic that repaints when its text is set.
// User-interface thread only.
#pragma once

#include <string>

#include "widgets/ColorStatic.h"

class CLabel : public CColorStatic {
public:
    CLabel() = default;

    void SetText(const std::string& text);
    void SetTextColor(COLORREF crText);
    void SetBkColor(COLORREF crBack);
};
