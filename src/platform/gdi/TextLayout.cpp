/*
 * Turns a text into placed lines for drawing. Layout splits the text at its line breaks, takes the
 * "&" marks out of each part, wraps it if asked, shortens what is too wide, and finally lets Place
 * set the positions. The prefix index travels with the text and is adjusted at each step that
 * drops or moves characters. All widths come from m_widthOf, which is called only where a step
 * needs a width.
 */
#include "platform/gdi/TextLayout.h"

#include <QRegularExpression>

namespace {

const QString kEllipsis = QStringLiteral("...");

// Chinese, Japanese and Korean characters and full-width forms: a line may break before or after any.
bool IsIdeographic(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

// Pieces that a line may not split: a word with the spaces after it, or one ideographic character.
std::vector<QString> Tokens(const QString& text)
{
    std::vector<QString> tokens;
    QString current;
    bool inSpaces = false;
    for (const QChar c : text) {
        const bool space = c == ' ';
        // Spaces stay with the word before them, so a token ends when a letter follows a space:
        // "ab  cd" gives "ab  " and "cd". An ideographic character also ends the token before it.
        if (!current.isEmpty() && ((inSpaces && !space) || IsIdeographic(c))) {
            tokens.push_back(current);
            current.clear();
        }
        current += c;
        inSpaces = space;
        if (IsIdeographic(c)) {
            tokens.push_back(current);
            current.clear();
            inSpaces = false;
        }
    }
    if (!current.isEmpty()) tokens.push_back(current);
    return tokens;
}

QString TrimRight(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return s.left(n);
}

}  // namespace

std::vector<QString> CTextLayout::SplitLines(const QString& text, UINT format)
{
    if (format & DT_SINGLELINE) {
        QString line = text;
        line.remove('\r').remove('\n');
        return {line};
    }
    // "\r\n" comes first in the pattern so that the pair counts as one break, not two. Empty parts
    // are kept, so a trailing break yields an empty last line.
    const QStringList parts = text.split(QRegularExpression("\r\n|\n|\r"));
    return std::vector<QString>(parts.begin(), parts.end());
}

// Only the first single "&" sets the prefix; later ones and one at the very end are dropped.
// "A&Bc&&D" gives "ABc&D" with prefix 1, the index of B in the stripped text.
CTextLayout::Paragraph CTextLayout::StripPrefix(const QString& text)
{
    Paragraph out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out.text += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '&') {
            out.text += '&';
            ++i;
        } else if (i + 1 < text.size() && out.prefix < 0) {
            out.prefix = static_cast<int>(out.text.size());
        }
    }
    return out;
}

std::vector<CTextLayout::Paragraph> CTextLayout::Wrap(const Paragraph& paragraph, int width) const
{
    std::vector<Paragraph> lines;
    Paragraph line;
    int start = 0;  // index of the line's first character in the paragraph
    for (const QString& token : Tokens(paragraph.text)) {
        // Trailing spaces do not count towards the width. An empty line takes its token whatever
        // the width, so a word wider than the rectangle gets a line of its own and is not split.
        if (!line.text.isEmpty() && m_widthOf(TrimRight(line.text + token)) > width) {
            // The length is added before trimming, because the trimmed spaces still hold indexes
            // in the paragraph. With "ab cd" broken after the space, start becomes 3, and a
            // paragraph prefix of 3 becomes 0 on the second line.
            start += static_cast<int>(line.text.size());
            line.text = TrimRight(line.text);
            lines.push_back(line);
            line = Paragraph{};
        }
        line.text += token;
        const int end = start + static_cast<int>(line.text.size());
        if (paragraph.prefix >= start && paragraph.prefix < end) line.prefix = paragraph.prefix - start;
    }
    line.text = TrimRight(line.text);
    lines.push_back(line);
    return lines;
}

void CTextLayout::AddEllipsis(Paragraph& line, int width) const
{
    if (m_widthOf(line.text) <= width) return;
    QString kept = line.text;
    while (!kept.isEmpty() && m_widthOf(kept + kEllipsis) > width) {
        // A surrogate pair is removed whole, so that no half character is left before the dots. If
        // even the dots do not fit, kept runs empty and the line becomes "..." alone.
        kept.chop(kept.size() >= 2 && kept.back().isLowSurrogate() ? 2 : 1);
    }
    // The underlined character was cut off, so its index would now point into the dots or past
    // them.
    if (line.prefix >= kept.size()) line.prefix = -1;
    line.text = kept + kEllipsis;
}

void CTextLayout::Place(std::vector<tagTEXTLINE>& lines, const CRect& rect, UINT format) const
{
    int y = rect.top;
    // A line of 16 in a rectangle of height 20 starts 2 below the top. DT_VCENTER wins over
    // DT_BOTTOM when both are set.
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER)) y = rect.top + (rect.Height() - m_lineHeight) / 2;
    if ((format & DT_SINGLELINE) && (format & DT_BOTTOM) && !(format & DT_VCENTER)) y = rect.bottom - m_lineHeight;
    for (tagTEXTLINE& line : lines) {
        line.x = rect.left;
        if (format & DT_CENTER) line.x = rect.left + (rect.Width() - line.width) / 2;
        else if (format & DT_RIGHT) line.x = rect.right - line.width;
        line.y = y;
        y += m_lineHeight;
    }
}

std::vector<tagTEXTLINE> CTextLayout::Layout(const QString& text, const CRect& rect, UINT format) const
{
    const bool wrap = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
    // DT_CALCRECT asks for the size of the full text, so nothing is shortened then.
    const bool ellipsis = (format & DT_END_ELLIPSIS) && !(format & DT_CALCRECT);
    // Measuring shapes the text, which costs as much as drawing it.
    const bool measure = m_bWidths || (format & (DT_CENTER | DT_RIGHT | DT_CALCRECT)) != 0;
    std::vector<tagTEXTLINE> lines;
    for (const QString& raw : SplitLines(text, format)) {
        const Paragraph paragraph = (format & DT_NOPREFIX) ? Paragraph{raw, -1} : StripPrefix(raw);
        for (Paragraph& line : wrap ? Wrap(paragraph, rect.Width()) : std::vector<Paragraph>{paragraph}) {
            if (ellipsis) AddEllipsis(line, rect.Width());
            tagTEXTLINE placed;
            placed.text = line.text;
            placed.prefix = line.prefix;
            placed.width = measure ? m_widthOf(line.text) : 0;
            lines.push_back(placed);
        }
    }
    Place(lines, rect, format);
    return lines;
}
