// CTextLayoutCache: texts laid out once and drawn many times. An entry is one DrawText layout
// (the lines of CTextLayout, placed in a rectangle of the given size from its top-left corner)
// with each line's glyphs prepared for its font, so that drawing it again neither lays out,
// measures nor shapes the text. Keyed by font face, text, rectangle size, format and whether
// widths were wanted; a changed value is a new key. The quote lists and the information grid
// share the program's one cache (Shared), cleared when the fonts or colour scheme change;
// otherwise the entries least recently used give way once it holds kEntries. User-interface
// thread only.
#pragma once

#include <QStaticText>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/gdi/TextLayout.h"

class CFontFace;

struct tagLAID_LINE {
    QStaticText glyphs;  // the line's text, prepared for the face's font
    int x = 0;           // from the rectangle's left edge
    int y = 0;           // from its top edge
    int width = 0;       // as CTextLayout measured it (0 where it did not)
    int prefix = -1;     // the underlined character, -1 when none
};

struct tagLAID_TEXT {
    std::vector<tagLAID_LINE> lines;
    bool bInside = true;  // every line lies within the rectangle: no clip needed
};

class CTextLayoutCache {
public:
    static constexpr size_t kEntries = 32768;  // per generation; two are kept

    static CTextLayoutCache& Shared();

    // The layout of text in a rectangle of width x height, made on first use.
    const tagLAID_TEXT& Find(const CFontFace& face, std::string_view text, int width, int height, UINT format,
                             bool widths);
    void Clear();
    size_t GetCount() const { return m_current.size() + m_previous.size(); }

private:
    struct Key {
        const CFontFace* face;
        std::string text;
        int width;
        int height;
        UINT format;
        bool widths;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    using Map = std::unordered_map<Key, tagLAID_TEXT, KeyHash>;

    static tagLAID_TEXT Lay(const CFontFace& face, std::string_view text, int width, int height, UINT format,
                            bool widths);

    Map m_current;
    Map m_previous;  // the generation before: what is used again moves up
};
