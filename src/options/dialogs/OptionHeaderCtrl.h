// COptionHeaderCtrl: the header of the options lists, which a list takes over from its report
// view; it titles the columns in the Ming face "細明體" (the layer maps it to an installed Ming
// family whatever the screen's character set). User-interface thread only.
#pragma once

#include "platform/gdi/Font.h"
#include "platform/ui/HeaderCtrl.h"

class COptionHeaderCtrl : public CHeaderCtrl {
    DECLARE_DYNAMIC(COptionHeaderCtrl)

public:
    static constexpr const char* kFaceName = "細明體";
    static constexpr int kFontHeight = 12;  // pixels, the character height

    COptionHeaderCtrl() = default;

    // Takes over the header window and gives it the face; false when there is none to take.
    BOOL TakeOver(HWND hWnd);

private:
    CFont m_font;
};
