// The application's printer: the PDF printer, with the page settings (paper, orientation,
// colour) that the printer setup chooses and printing and its preview use. DEVMODE keeps the
// fields of the Windows record that programs read; paper codes 1..41 have the sizes Windows
// gives them, code 256 takes the record's own width and length. User-interface thread only.
#pragma once

#include "platform/base/WinTypes.h"

constexpr short DMORIENT_PORTRAIT = 1;
constexpr short DMORIENT_LANDSCAPE = 2;
constexpr short DMCOLOR_MONOCHROME = 1;
constexpr short DMCOLOR_COLOR = 2;
constexpr short DMPAPER_LETTER = 1;
constexpr short DMPAPER_A4 = 9;
constexpr short DMPAPER_LAST = 41;
constexpr short DMPAPER_USER = 256;

struct DEVMODE {
    char dmDeviceName[32];
    short dmOrientation;
    short dmPaperSize;
    short dmPaperLength;  // tenths of a millimetre, for DMPAPER_USER
    short dmPaperWidth;
    short dmColor;
};

class CPrinterDefaults {
public:
    // The printer's settings (A4 portrait in colour until the setup or a program changes them).
    static DEVMODE& Get();
    static void Reset();
    // The paper of a record in millimetres, portrait as the code names it, then turned for
    // landscape. An unknown code is A4.
    static void PaperSizeMm(const DEVMODE& devMode, float& fWidth, float& fHeight);
    // The name of a code 1..DMPAPER_LAST; empty for others.
    static const char* PaperName(short code);
    // The code of a portrait paper size, DMPAPER_USER when no code has it (within 0.5 mm).
    static short PaperCode(float fWidth, float fHeight);
};
