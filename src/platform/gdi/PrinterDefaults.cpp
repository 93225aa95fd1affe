#include "platform/gdi/PrinterDefaults.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace {

struct tagPAPER {
    float fWidth;
    float fHeight;
};
// Codes 1..41 in millimetres (inch sizes converted).
constexpr tagPAPER kPapers[DMPAPER_LAST] = {
    {215.9f, 279.4f},  {215.9f, 279.4f},   {279.4f, 431.8f},  {431.8f, 279.4f},  {215.9f, 355.6f},
    {139.7f, 215.9f},  {184.15f, 266.7f},  {297, 420},        {210, 297},        {210, 297},
    {148, 210},        {250, 354},         {182, 257},        {215.9f, 330.2f},  {215, 275},
    {254, 355.6f},     {279.4f, 431.8f},   {215.9f, 279.4f},  {98.425f, 225.425f}, {104.775f, 241.3f},
    {114.3f, 263.525f}, {120.65f, 279.4f}, {127, 292.1f},     {431.8f, 558.8f},  {558.8f, 863.6f},
    {863.6f, 1117.6f}, {110, 220},         {162, 229},        {324, 458},        {229, 324},
    {114, 162},        {114, 229},         {250, 353},        {176, 250},        {176, 125},
    {110, 230},        {98.425f, 190.5f},  {92.075f, 165.1f}, {377.825f, 279.4f}, {215.9f, 304.8f},
    {215.9f, 330.2f},
};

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
        fWidth = devMode.dmPaperWidth / 10.0f;
        fHeight = devMode.dmPaperLength / 10.0f;
    } else {
        fWidth = kPapers[DMPAPER_A4 - 1].fWidth;
        fHeight = kPapers[DMPAPER_A4 - 1].fHeight;
    }
    if (devMode.dmOrientation == DMORIENT_LANDSCAPE)
        std::swap(fWidth, fHeight);
}

short CPrinterDefaults::PaperCode(float fWidth, float fHeight)
{
    for (short code = 1; code <= DMPAPER_LAST; ++code)
        if (std::fabs(kPapers[code - 1].fWidth - fWidth) < 0.5f && std::fabs(kPapers[code - 1].fHeight - fHeight) < 0.5f)
            return code;
    return DMPAPER_USER;
}
