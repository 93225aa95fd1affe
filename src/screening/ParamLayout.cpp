#include "screening/ParamLayout.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/NumberText.h"

namespace {

constexpr int kMargin = 2;

size_t Utf8Length(unsigned char lead)
{
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// A character of more than one UTF-8 byte lies above U+007F; above U+00FF it is double width.
int UnitsOf(const std::string& text, size_t at, size_t bytes)
{
    if (bytes == 1)
        return 1;
    if (bytes == 2) {
        const unsigned code = ((static_cast<unsigned char>(text[at]) & 0x1Fu) << 6) | (static_cast<unsigned char>(text[at + 1]) & 0x3Fu);
        return code > 0xFF ? 2 : 1;
    }
    return 2;
}

std::vector<std::string> Split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> pieces;
    size_t from = 0;
    for (size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size())
        pieces.push_back(text.substr(from, at - from));
    pieces.push_back(text.substr(from));
    return pieces;
}

}  // namespace

struct CParamLayout::tagCURSOR {
    tagPARAM_LAYOUT& out;
    int nFirstVisible;
    int nLineHeight;
    int x = kMargin;
    int y = kMargin;
    int nLine = 0;
    int nLastY = kMargin;  // of the last line laid out
    bool bLastListed = false;
    int nLastSpinRight = kMargin;

    bool Visible() const { return nLine >= nFirstVisible; }
    void NewLine()
    {
        nLastY = y;
        if (Visible())
            y += nLineHeight;
        x = kMargin;
        ++nLine;
        ++out.nTotalLines;
    }
    void Draw(int atX, const std::string& text)
    {
        if (Visible() && !text.empty())
            out.texts.push_back({atX, y, text});
    }
    void Place(int param, int editWidth, int spinWidth)
    {
        out.places.push_back({param, x, y - 2, Visible()});
        x += editWidth + spinWidth;
    }
};

CParamLayout::CParamLayout(const tagPARAM_METRICS& metrics, TextWidth width) : m_metrics(metrics), m_width(std::move(width)) {}

int CParamLayout::Units(const std::string& utf8)
{
    int units = 0;
    for (size_t at = 0; at < utf8.size();) {
        const size_t bytes = std::min(Utf8Length(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
        units += UnitsOf(utf8, at, bytes);
        at += bytes;
    }
    return units;
}

size_t CParamLayout::FitBytes(const std::string& utf8, int units)
{
    size_t at = 0;
    int used = 0;
    while (at < utf8.size()) {
        const size_t bytes = std::min(Utf8Length(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
        const int step = UnitsOf(utf8, at, bytes);
        if (used + step > units)
            return at == 0 ? bytes : at;  // a line takes at least one character
        used += step;
        at += bytes;
    }
    return at;
}

void CParamLayout::DrawWrapped(tagCURSOR& at, std::string text) const
{
    const int charWidth = std::max(1, m_metrics.nCharWidth);
    int fit = 2 * ((m_metrics.nClientWidth - at.x) / charWidth);
    while (Units(text) > fit && fit >= 1) {
        const size_t head = FitBytes(text, fit);
        at.Draw(at.x, text.substr(0, head));
        at.NewLine();
        text.erase(0, head);
        fit = 2 * ((m_metrics.nClientWidth - kMargin) / charWidth);
    }
    at.Draw(at.x, text);
    at.x += m_width(text);
}

void CParamLayout::ListParams(tagCURSOR& at, const tagPARAM_SOURCE& source, int count) const
{
    for (int i = at.out.nPlaced; i < count; ++i) {
        at.x = 2 * m_metrics.nCharWidth + kMargin;
        const std::string label = source.aNames[static_cast<size_t>(i)] + ": ";
        at.Draw(at.x, label);
        at.x += m_width(label);
        at.Place(i, m_metrics.nEditWidth, m_metrics.nSpinWidth);
        at.nLastSpinRight = at.x;
        const std::string range = " (" + FormatFloatAuto(source.aMin[static_cast<size_t>(i)]) + " - " +
                                  FormatFloatAuto(source.aMax[static_cast<size_t>(i)]) + ")";
        at.Draw(at.x, range);
        at.NewLine();
        at.bLastListed = true;
        ++at.out.nPlaced;
    }
}

tagPARAM_LAYOUT CParamLayout::LayOut(const tagPARAM_SOURCE& source, int firstVisible) const
{
    tagPARAM_LAYOUT out;
    if (!source.bHasSource && source.nCount == 0)
        return out;
    tagCURSOR at{out, firstVisible, m_metrics.nLineHeight};
    const int count = std::clamp(source.nCount, 0, kPanelParams);
    if (count == 0) {
        at.Draw(kMargin, kNoParams);
        at.NewLine();
    } else if (source.strText.empty()) {
        at.Draw(kMargin, kNoGuide);
        at.NewLine();
    } else {
        for (std::string line : Split(source.strText, "\r\n")) {
            if (!line.empty() && line[0] == '\n')
                line.erase(0, 1);
            if (line.empty())
                continue;
            const std::vector<std::string> pieces = Split(line, kMarker);
            for (size_t k = 0; k < pieces.size(); ++k) {
                std::string piece = pieces[k];
                if (piece.empty())
                    continue;
                if (k > 0) {
                    if (m_metrics.nClientWidth - at.x < m_metrics.nEditWidth + m_metrics.nSpinWidth)
                        at.NewLine();
                    const size_t digits = piece.size() > 1 && piece[1] >= '0' && piece[1] <= '9' ? 2 : 1;
                    const int number = std::clamp(std::atoi(piece.substr(0, digits).c_str()), 1, count);
                    piece.erase(0, digits);
                    out.nPlaced = std::max(out.nPlaced, number);
                    at.Place(number - 1, m_metrics.nEditWidth, m_metrics.nSpinWidth);
                }
                DrawWrapped(at, piece);
            }
            at.NewLine();
            at.bLastListed = false;
        }
    }
    if (count > 0)
        ListParams(at, source, count);
    out.ptButton = {at.bLastListed ? at.nLastSpinRight : kMargin,
                    at.nLastY + (out.nTotalLines > 5 ? 1 : 2) * m_metrics.nLineHeight};
    return out;
}
