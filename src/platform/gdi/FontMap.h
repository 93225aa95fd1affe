// CFontMap: realises a LOGFONT on this system. Windows face names, stored as code page 950 bytes,
// are mapped to installed families: the Ming and Kai faces ("細明體", "新細明體", "標楷體") to
// Noto Serif CJK TC, the Hei faces to Noto Sans CJK TC, Arial and the other Latin faces to their
// metric twins when installed, else DejaVu. A negative lfHeight is the character (em) height in
// pixels, a positive one the cell height, 0 the default of 12 pixels. Fonts drawn by a Noto CJK
// family report Ming-like metrics (a cell about one em high, no external leading) rather than the
// family's own tall line, so texts take the room the Windows layouts give them.
// Thread-safe; needs a QGuiApplication.
#pragma once

#include <memory>

#include "platform/gdi/FontFace.h"

class CFontMap {
public:
    // The realised font of lf, made once per distinct LOGFONT and then shared.
    static std::shared_ptr<const CFontFace> Resolve(const LOGFONT& lf);

private:
    static std::shared_ptr<const CFontFace> ResolveShared(const LOGFONT& lf);
};
