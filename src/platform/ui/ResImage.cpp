/*
 * Turns text tiles, one character per pixel, into ARGB images by looking each character up in a
 * palette parsed from text. Both decoders start from a transparent image and let DrawTile fill it.
 */
#include "platform/ui/ResImage.h"

#include <array>
#include <cstring>
#include <sstream>
#include <string>

#include "platform/res/ResTypes.h"

namespace {

using Palette = std::array<QRgb, 256>;

// Entries are separated by white space: one key character, then six hex digits. "aFF8000" sets the
// slot of 'a' to 0xFFFF8000; other lengths and bad digits are skipped, and a repeated key takes
// the later colour.
Palette ParsePalette(const char* text)
{
    Palette palette{};  // all transparent
    std::istringstream entries(text != nullptr ? text : "");
    for (std::string entry; entries >> entry;) {
        if (entry.size() != 7)
            continue;
        bool ok = false;
        const uint rgb = QString::fromStdString(entry.substr(1)).toUInt(&ok, 16);
        if (ok)
            palette[static_cast<unsigned char>(entry[0])] = 0xFF000000u | rgb;
    }
    return palette;
}

void DrawTile(QImage& image, int x0, const tagBITMAP_RES& art, const char* tile, const Palette& palette)
{
    const size_t expected = static_cast<size_t>(art.cxTile) * static_cast<size_t>(art.cyTile);
    if (tile == nullptr || std::strlen(tile) != expected)
        return;
    // Rows follow each other in the text without separators. With tiles 16 wide, pixel (3, 2) is
    // character 35, and the third tile starts at x0 = 32.
    for (int y = 0; y < art.cyTile; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < art.cxTile; ++x)
            row[x0 + x] = palette[static_cast<unsigned char>(tile[y * art.cxTile + x])];
    }
}

}  // namespace

QImage DecodeBitmapRes(const tagBITMAP_RES& art)
{
    const int count = static_cast<int>(art.tiles.size());
    if (art.cxTile <= 0 || art.cyTile <= 0 || count == 0)
        return QImage();
    QImage image(art.cxTile * count, art.cyTile, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const Palette palette = ParsePalette(art.palette);
    for (int i = 0; i < count; ++i)
        DrawTile(image, i * art.cxTile, art, art.tiles[static_cast<size_t>(i)], palette);
    return image;
}

QImage DecodeBitmapTile(const tagBITMAP_RES& art, int index)
{
    if (index < 0 || index >= static_cast<int>(art.tiles.size()) || art.cxTile <= 0 || art.cyTile <= 0)
        return QImage();
    QImage image(art.cxTile, art.cyTile, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    DrawTile(image, 0, art, art.tiles[static_cast<size_t>(index)], ParsePalette(art.palette));
    return image;
}
