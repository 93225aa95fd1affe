/*
 * Keeps finished text layouts in two maps, a current and a previous generation. Find looks in the
 * current one, then moves a hit up from the previous one, and calls Lay only when both miss. When
 * the current map is full it becomes the previous one, and whatever was not used again since the
 * last change is dropped.
 */
#include "platform/gdi/TextLayoutCache.h"

#include <QFontMetricsF>
#include <QTransform>

#include <cmath>
#include <functional>

#include "platform/gdi/FontFace.h"

CTextLayoutCache& CTextLayoutCache::Shared()
{
    static CTextLayoutCache cache;
    return cache;
}

size_t CTextLayoutCache::KeyHash::operator()(const Key& k) const
{
    size_t h = std::hash<std::string>()(k.text);
    for (const size_t part : {reinterpret_cast<size_t>(k.face), static_cast<size_t>(k.width), static_cast<size_t>(k.height),
                              static_cast<size_t>(k.format), static_cast<size_t>(k.widths)})
        h = h * 1000003u ^ part;
    return h;
}

// The returned reference survives later insertions, since unordered_map does not move its
// elements, but it ends with Clear, when its generation is dropped, or when its entry moves up.
// The face is keyed by address, not by content.
const tagLAID_TEXT& CTextLayoutCache::Find(const CFontFace& face, std::string_view text, int width, int height,
                                           UINT format, bool widths)
{
    Key key{&face, std::string(text), width, height, format, widths};
    if (const auto it = m_current.find(key); it != m_current.end())
        return it->second;
    if (m_current.size() >= kEntries) {
        m_previous = std::move(m_current);
        // A moved-from map has no guaranteed content, so it is emptied explicitly.
        m_current.clear();
    }
    tagLAID_TEXT laid;
    if (auto old = m_previous.find(key); old != m_previous.end()) {
        laid = std::move(old->second);
        m_previous.erase(old);
    } else {
        laid = Lay(face, text, width, height, format, widths);
    }
    return m_current.emplace(std::move(key), std::move(laid)).first->second;
}

void CTextLayoutCache::Clear()
{
    m_current.clear();
    m_previous.clear();
}

tagLAID_TEXT CTextLayoutCache::Lay(const CFontFace& face, std::string_view text, int width, int height, UINT format,
                                   bool widths)
{
    const int lineHeight = face.Metrics().tmHeight;
    const CTextLayout layout([&face](const QString& s) { return face.TextWidth(s); }, lineHeight, widths);
    tagLAID_TEXT laid;
    const QString all = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // The rectangle starts at 0, 0, so the stored positions are offsets that suit any place of the
    // same size.
    for (const tagTEXTLINE& line : layout.Layout(all, CRect(0, 0, width, height), format)) {
        tagLAID_LINE laidLine{QStaticText(line.text), line.x, line.y, line.width, line.prefix};
        laidLine.glyphs.setTextFormat(Qt::PlainText);
        laidLine.glyphs.prepare(QTransform(), face.Font());
        // An unmeasured line (left-aligned, transparent) takes the width its glyphs reach.
        const int reach = line.width > 0 ? line.width : static_cast<int>(std::ceil(laidLine.glyphs.size().width()));
        // One line outside makes the whole text need a clip: in a width of 100, a line at x 90
        // reaching 12 ends at 102.
        laid.bInside = laid.bInside && line.x >= 0 && line.y >= 0 && line.x + reach <= width
                       && line.y + lineHeight <= height;
        laid.lines.push_back(std::move(laidLine));
    }
    return laid;
}
