// LXHDREX: a quote list's question about one cell's look, answered by the list's owner: the
// font (answer flags 0x8 the given font, else bold, italic or underlined, else the normal one)
// and, with flag 0x10, the text colour.
#pragma once

#include <string>

#include "platform/gdi/GdiTypes.h"

// Answer flags.
constexpr unsigned kCellBold = 0x1;
constexpr unsigned kCellItalic = 0x2;
constexpr unsigned kCellUnderline = 0x4;
constexpr unsigned kCellFont = 0x8;
constexpr unsigned kCellTextColor = 0x10;

// Request kinds.
constexpr int kCellFormatRequest = 0;

class LXHDREX {
public:
    virtual ~LXHDREX() = default;
    int nKind = -1;      // 0: the format of one cell
    int nCtrlId = -1;
    int nRow = 0;
    int nColumnId = 0;
    int nSpare1 = 0;
    int nSpare2 = 0;
    unsigned uFlags = 0;
    COLORREF crText = 0;
    HFONT hFont = nullptr;
    std::string strText;
};
