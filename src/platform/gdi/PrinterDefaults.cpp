/*
 * Keeps one settings record for the process and translates between paper codes and millimetres. A
 * single table, indexed by code minus one, serves the lookups in both directions. Get hands out a
 * reference, so a change made through it is seen by later callers, and Reset overwrites the same
 * record, so references held elsewhere stay valid and show the defaults.
 */
#include "platform/gdi/PrinterDefaults.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace {

// Sizes follow the name and are not always upright: Ledger, Envelope B6 and US Std Fanfold are
// wider than high.
struct tagPAPER {
    const char* pszName;
    float fWidth;
    float fHeight;
};
// Codes 1..41 in millimetres (inch sizes converted).
constexpr tagPAPER kPapers[DMPAPER_LAST] = {
    {"Letter", 215.9f, 279.4f},
    {"Letter Small", 215.9f, 279.4f},
    {"Tabloid", 279.4f, 431.8f},
    {"Ledger", 431.8f, 279.4f},
    {"Legal", 215.9f, 355.6f},
    {"Statement", 139.7f, 215.9f},
    {"Executive", 184.15f, 266.7f},
    {"A3", 297, 420},
    {"A4", 210, 297},
    {"A4 Small", 210, 297},
    {"A5", 148, 210},
    {"B4 (JIS)", 250, 354},
    {"B5 (JIS)", 182, 257},
    {"Folio", 215.9f, 330.2f},
    {"Quarto", 215, 275},
    {"10x14", 254, 355.6f},
    {"11x17", 279.4f, 431.8f},
    {"Note", 215.9f, 279.4f},
    {"Envelope #9", 98.425f, 225.425f},
    {"Envelope #10", 104.775f, 241.3f},
    {"Envelope #11", 114.3f, 263.525f},
    {"Envelope #12", 120.65f, 279.4f},
    {"Envelope #14", 127, 292.1f},
    {"C size sheet", 431.8f, 558.8f},
    {"D size sheet", 558.8f, 863.6f},
    {"E size sheet", 863.6f, 1117.6f},
    {"Envelope DL", 110, 220},
    {"Envelope C5", 162, 229},
    {"Envelope C3", 324, 458},
    {"Envelope C4", 229, 324},
    {"Envelope C6", 114, 162},
    {"Envelope C65", 114, 229},
    {"Envelope B4", 250, 353},
    {"Envelope B5", 176, 250},
    {"Envelope B6", 176, 125},
    {"Envelope Italy", 110, 230},
    {"Envelope Monarch", 98.425f, 190.5f},
    {"6 3/4 Envelope", 92.075f, 165.1f},
    {"US Std Fanfold", 377.825f, 279.4f},
    {"German Std Fanfold", 215.9f, 304.8f},
    {"German Legal Fanfold", 215.9f, 330.2f},
};

// The width and length repeat A4 in tenths of a millimetre, so changing only the code to
// DMPAPER_USER still gives 210 by 297.
DEVMODE MakeDefaults()
{
    DEVMODE devMode{};
    std::strcpy(devMode.dmDeviceName, "PDF");
    devMode.dmOrientation = DMORIENT_PORTRAIT;
    devMode.dmPaperSize = DMPAPER_A4;
    devMode.dmPaperWidth = 2100;
    devMode.dmPaperLength = 2970;
    devMode.dmColor = DMCOLOR_COLOR;
    return devMode;
}

}  // namespace

DEVMODE& CPrinterDefaults::Get()
{
    static DEVMODE devMode = MakeDefaults();
    return devMode;
}

void CPrinterDefaults::Reset()
{
    Get() = MakeDefaults();
}

void CPrinterDefaults::PaperSizeMm(const DEVMODE& devMode, float& fWidth, float& fHeight)
{
    const short code = devMode.dmPaperSize;
    if (code >= 1 && code <= DMPAPER_LAST) {
        fWidth = kPapers[code - 1].fWidth;
        fHeight = kPapers[code - 1].fHeight;
    } else if (code == DMPAPER_USER) {
        // Tenths to millimetres: 2100 becomes 210.
        fWidth = devMode.dmPaperWidth / 10.0f;
        fHeight = devMode.dmPaperLength / 10.0f;
    } else {
        fWidth = kPapers[DMPAPER_A4 - 1].fWidth;
        fHeight = kPapers[DMPAPER_A4 - 1].fHeight;
    }
    // The turn comes after the choice of paper and so covers a user size and the A4 fallback too;
    // A4 gives 297 by 210, while Ledger becomes 279.4 by 431.8.
    if (devMode.dmOrientation == DMORIENT_LANDSCAPE)
        std::swap(fWidth, fHeight);
}

const char* CPrinterDefaults::PaperName(short code)
{
    return code >= 1 && code <= DMPAPER_LAST ? kPapers[code - 1].pszName : "";
}

// The lowest matching code wins: 215.9 by 279.4 gives 1, though codes 2 and 18 have the same size,
// so a code need not survive a trip through millimetres.
short CPrinterDefaults::PaperCode(float fWidth, float fHeight)
{
    for (short code = 1; code <= DMPAPER_LAST; ++code)
        if (std::fabs(kPapers[code - 1].fWidth - fWidth) < 0.5f && std::fabs(kPapers[code - 1].fHeight - fHeight) < 0.5f)
            return code;
    return DMPAPER_USER;
}
