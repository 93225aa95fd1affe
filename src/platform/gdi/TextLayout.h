// CTextLayout: DrawText's line layout: line breaks (unless DT_SINGLELINE), "&" prefixes (unless
// DT_NOPREFIX: "&x" underlines x, "&&" is one "&"), word breaks at spaces and between Chinese
// characters (DT_WORDBREAK), "..." at the end of lines that do not fit (DT_END_ELLIPSIS), and the
// alignment of each line in the rectangle (vertical alignment only for single lines).
#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "platform/base/Rect.h"
#include "platform/gdi/GdiTypes.h"

struct tagTEXTLINE {
    QString text;
    int x = 0;        // left edge of the line
    int y = 0;        // top edge of the line's cell
    int width = 0;    // measured only where the format or the caller needs it
    int prefix = -1;  // index of the underlined character, -1 when none
};

class CTextLayout {
public:
    // widthOf measures a text in logical units; lineHeight is the cell height of the font.
    // bWidths: every line's width is wanted, not only where the format needs it (centred and
    // right-aligned lines, DT_CALCRECT).
    CTextLayout(std::function<int(const QString&)> widthOf, int lineHeight, bool bWidths = true)
        : m_widthOf(std::move(widthOf)), m_lineHeight(lineHeight), m_bWidths(bWidths) {}

    std::vector<tagTEXTLINE> Layout(const QString& text, const CRect& rect, UINT format) const;

private:
    struct Paragraph {
        QString text;
        int prefix = -1;
    };
    static std::vector<QString> SplitLines(const QString& text, UINT format);
    static Paragraph StripPrefix(const QString& text);
    std::vector<Paragraph> Wrap(const Paragraph& paragraph, int width) const;
    void AddEllipsis(Paragraph& line, int width) const;
    void Place(std::vector<tagTEXTLINE>& lines, const CRect& rect, UINT format) const;

    std::function<int(const QString&)> m_widthOf;
    int m_lineHeight;
    bool m_bWidths;
};
