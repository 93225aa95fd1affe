// The pictures formula commentaries name by number (1 the first): 75 x 45 badges, each a dark
// rounded plate with a sign on it, transparent around the plate. The art is computed from the
// shapes at compile time. Read-only data of the built-in resource module.
#pragma once

#include <array>

#include "platform/res/ResTypes.h"

constexpr UINT IDB_COMMENTARY_IMAGES = 353;

namespace commentarypictures {

constexpr int kWidth = 75;
constexpr int kHeight = 45;
constexpr int kMidX = kWidth / 2;
constexpr int kMidY = kHeight / 2;
constexpr int kCorner = 5;

// In order of the picture numbers.
enum class EShape { kRise, kFall, kSideways, kWarning, kAdd, kReduce };

using Art = std::array<char, kWidth * kHeight + 1>;

constexpr int Abs(int v) { return v < 0 ? -v : v; }

constexpr bool OnPlate(int x, int y)
{
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight)
        return false;
    const int dx = x < kCorner ? kCorner - x : x > kWidth - 1 - kCorner ? x - (kWidth - 1 - kCorner) : 0;
    const int dy = y < kCorner ? kCorner - y : y > kHeight - 1 - kCorner ? y - (kHeight - 1 - kCorner) : 0;
    return dx * dx + dy * dy <= kCorner * kCorner;
}

constexpr bool OnDisc(int x, int y, int r) { return (x - kMidX) * (x - kMidX) + (y - kMidY) * (y - kMidY) <= r * r; }

constexpr bool UpArrow(int x, int y)
{
    const int d = Abs(x - kMidX);
    return (y >= 5 && y <= 22 && d <= y - 5) || (y > 22 && y <= 39 && d <= 5);
}

constexpr bool SideArrow(int x, int y)
{
    const int d = Abs(y - kMidY);
    const int head = x <= kMidX ? x - 6 : kWidth - 1 - 6 - x;  // from either tip
    return (head >= 0 && head <= 14 && d <= head) || (x > 20 && x < kWidth - 21 && d <= 3);
}

// The sign's colour character at (x, y), or 0 where the plate shows.
constexpr char Sign(EShape shape, int x, int y)
{
    switch (shape) {
    case EShape::kRise: return UpArrow(x, y) ? 'R' : 0;
    case EShape::kFall: return UpArrow(x, kHeight - 1 - y) ? 'G' : 0;
    case EShape::kSideways: return SideArrow(x, y) ? 'Y' : 0;
    case EShape::kWarning:
        if (Abs(x - kMidX) <= 1 && ((y >= 14 && y <= 30) || (y >= 34 && y <= 36)))
            return 'K';
        return y >= 4 && y <= 40 && Abs(x - kMidX) * 8 <= (y - 4) * 5 ? 'Y' : 0;
    case EShape::kAdd:
    case EShape::kReduce: {
        const bool bar = Abs(y - kMidY) <= 2 && Abs(x - kMidX) <= 9;
        const bool post = shape == EShape::kAdd && Abs(x - kMidX) <= 2 && Abs(y - kMidY) <= 9;
        if (bar || post)
            return 'W';
        return OnDisc(x, y, 16) ? (shape == EShape::kAdd ? 'R' : 'G') : 0;
    }
    }
    return 0;
}

constexpr char Pixel(EShape shape, int x, int y)
{
    if (!OnPlate(x, y))
        return '.';
    if (!OnPlate(x - 1, y) || !OnPlate(x + 1, y) || !OnPlate(x, y - 1) || !OnPlate(x, y + 1))
        return 'F';
    const char sign = Sign(shape, x, y);
    return sign ? sign : 'B';
}

constexpr Art Draw(EShape shape)
{
    Art art{};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            art[static_cast<size_t>(y * kWidth + x)] = Pixel(shape, x, y);
    art[kWidth * kHeight] = '\0';
    return art;
}

inline constexpr Art kRiseArt = Draw(EShape::kRise);
inline constexpr Art kFallArt = Draw(EShape::kFall);
inline constexpr Art kSidewaysArt = Draw(EShape::kSideways);
inline constexpr Art kWarningArt = Draw(EShape::kWarning);
inline constexpr Art kAddArt = Draw(EShape::kAdd);
inline constexpr Art kReduceArt = Draw(EShape::kReduce);

inline constexpr std::array<const char*, 6> kTiles{kRiseArt.data(),    kFallArt.data(), kSidewaysArt.data(),
                                                    kWarningArt.data(), kAddArt.data(),  kReduceArt.data()};

}  // namespace commentarypictures

inline constexpr tagBITMAP_RES kCommentaryBitmap{IDB_COMMENTARY_IMAGES, commentarypictures::kWidth,
                                                 commentarypictures::kHeight,
                                                 "F6A7488 B1C2436 RE02020 G20A040 YE8C020 K202020 WFFFFFF",
                                                 commentarypictures::kTiles};
