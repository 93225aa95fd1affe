// The pictures of the resource tables as images (platform side): the tiles of a pixel-art
// bitmap side by side, transparent where the palette names no colour. A tile of the wrong length
// decodes as transparent rather than reading past its text.
#pragma once

#include <QImage>

struct tagBITMAP_RES;

// All tiles of the bitmap side by side (ARGB32).
QImage DecodeBitmapRes(const tagBITMAP_RES& art);
// One tile (ARGB32); a null image when index is out of range.
QImage DecodeBitmapTile(const tagBITMAP_RES& art, int index);
