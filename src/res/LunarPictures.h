// The pictures of the lunar calendar's days: the name of lunar day d (初一 .. 三十) and of lunar
// month m (正月 .. 臘月), each two 8 x 8 characters one above the other in an 8 x 16 bitmap,
// black on white (a selected day shows them inverted). Pixel art of the built-in resource
// module; read-only data.
#pragma once

#include <array>

#include "platform/res/ResTypes.h"
#include "res/AnalysisToolsRes.h"

namespace lunarpictures {

using Glyph = std::array<const char*, 8>;

// clang-format off
inline constexpr Glyph kOne{
    "........", "........", "........", ".######.", "........", "........", "........", "........"};
inline constexpr Glyph kTwo{
    "........", "..####..", "........", "........", "........", ".######.", "........", "........"};
inline constexpr Glyph kThree{
    "........", ".######.", "........", "..####..", "........", "........", "########", "........"};
inline constexpr Glyph kFour{
    "........", "########", "#.#..#.#", "#.#..#.#", "#.#..###", "##.....#", "########", "........"};
inline constexpr Glyph kFive{
    "........", ".######.", "...#....", "...#....", ".#####..", "...#.#..", "...#.#..", "########"};
inline constexpr Glyph kSix{
    "...#....", "....#...", "########", "........", "..#..#..", ".#....#.", "#......#", "........"};
inline constexpr Glyph kSeven{
    "..#.....", "..#.....", "..#..##.", "..###...", "###.....", "..#.....", "..#....#", "...#####"};
inline constexpr Glyph kEight{
    "........", "...#.#..", "...#.#..", "...#..#.", "..#...#.", "..#....#", ".#.....#", "#......."};
inline constexpr Glyph kNine{
    "..#.....", "..#.....", "#####...", "..#.#...", "..#.#...", ".#..#..#", ".#..#..#", "#...####"};
inline constexpr Glyph kTen{
    "...#....", "...#....", "...#....", "########", "...#....", "...#....", "...#....", "...#...."};
// The character 廿, the top half of days 21 to 29. Day 20 does not use it: DayPicture writes that
// day as kTwo over kTen.
inline constexpr Glyph kTwenty{
    "..#..#..", "..#..#..", "########", "..#..#..", "..#..#..", "..####..", "........", "........"};
inline constexpr Glyph kFirst{
    ".#......", "..#.####", "####.#.#", "..#..#.#", ".###.#.#", "#.#.#..#", "..#.#..#", "..##..##"};
inline constexpr Glyph kStraight{
    "########", "...#....", "...#....", ".#.####.", ".#.#....", ".#.#....", ".#.#....", "########"};
inline constexpr Glyph kWinter{
    "..#.....", ".#####..", "#...#...", "..##....", "##..###.", "...#....", "....#...", "..##...."};
inline constexpr Glyph kLa{
    "###.####", "#.#.#..#", "###.####", "#.#.#.##", "###.####", "#.#.####", "#.#.#..#", "#.#.####"};
inline constexpr Glyph kMoon{
    ".######.", ".#....#.", ".######.", ".#....#.", ".######.", ".#....#.", "#.....#.", "#....##."};
// clang-format on

inline constexpr std::array<const Glyph*, 10> kDigits{&kOne, &kTwo, &kThree, &kFour, &kFive,
                                                       &kSix, &kSeven, &kEight, &kNine, &kTen};

// 30 day pictures followed by 12 month pictures. The loops, the index 29 + m and the test i < 30
// below depend on this split.
constexpr int kPictureCount = 42;
constexpr int kCx = 8;
constexpr int kCy = 16;
using Picture = std::array<char, kCx * kCy + 1>;

constexpr Picture Stack(const Glyph& top, const Glyph& bottom)
{
    // The zero fill also supplies the terminator: the loops write elements 0 to 127 and leave
    // element 128 as the null character, so data() can be used as a C string.
    Picture picture{};
    for (int row = 0; row < kCy; ++row)
        for (int col = 0; col < kCx; ++col) {
            // Rows 0 to 7 come from the upper character and rows 8 to 15 from the lower one, so
            // row 8 reads bottom[0].
            const char* line = row < 8 ? top[row] : bottom[row - 8];
            // Rows are stored one after another with no separator: row 9, column 2 lands at 9 * 8
            // + 2 = 74. K and W must match the letters of the palette string in kBitmaps.
            picture[row * kCx + col] = line[col] == '#' ? 'K' : 'W';
        }
    return picture;
}

// 初一 .. 初十, 十一 .. 十九, 二十, 廿一 .. 廿九, 三十.
constexpr Picture DayPicture(int d)
{
    // d must be 1 to 30. Day 10 belongs here and not to the next case: it is 初 over kDigits[9],
    // which is kTen.
    if (d <= 10) return Stack(kFirst, *kDigits[d - 1]);
    if (d < 20) return Stack(kTen, *kDigits[d - 11]);
    if (d == 20) return Stack(kTwo, kTen);
    // Day 21 takes kDigits[0] and day 29 takes kDigits[8]. Day 20 has to be handled before this
    // line, or its index would be -1.
    if (d < 30) return Stack(kTwenty, *kDigits[d - 21]);
    return Stack(kThree, kTen);
}

constexpr Picture MonthPicture(int m)
{
    if (m == 1) return Stack(kStraight, kMoon);
    if (m == 11) return Stack(kWinter, kMoon);
    if (m == 12) return Stack(kLa, kMoon);
    // Months 2 to 10 use their number, so month 10 reads kDigits[9], the last entry. Months 11 and
    // 12 must have returned above, as they would index past the array.
    return Stack(*kDigits[m - 1], kMoon);
}

// Pictures 0..29 the days 1..30, 30..41 the months 1..12.
inline constexpr std::array<Picture, kPictureCount> kPictures = [] {
    std::array<Picture, kPictureCount> pictures{};
    for (int d = 1; d <= 30; ++d) pictures[d - 1] = DayPicture(d);
    // Month 1 goes to index 30, just after day 30 at index 29, and month 12 to index 41.
    for (int m = 1; m <= 12; ++m) pictures[29 + m] = MonthPicture(m);
    return pictures;
}();

// Each picture is a single tile given by a pointer into kPictures. That array must keep static
// storage, or these pointers could not be constants and would not stay valid.
inline constexpr std::array<const char*, kPictureCount> kTiles = [] {
    std::array<const char*, kPictureCount> tiles{};
    for (int i = 0; i < kPictureCount; ++i) tiles[i] = kPictures[i].data();
    return tiles;
}();

inline constexpr std::array<tagBITMAP_RES, kPictureCount> kBitmaps = [] {
    std::array<tagBITMAP_RES, kPictureCount> bitmaps{};
    for (int i = 0; i < kPictureCount; ++i) {
        // The ids count from 1 above each base: index 0 is IDB_LUNAR_DAY0 + 1, index 29 is
        // IDB_LUNAR_DAY0 + 30, and index 30 is IDB_LUNAR_MONTH0 + 1.
        const UINT id = i < 30 ? IDB_LUNAR_DAY0 + 1 + i : IDB_LUNAR_MONTH0 + 1 + (i - 30);
        // The span is a view of one element of kTiles and owns nothing, so kTiles has to remain a
        // namespace-scope array and not become a local of this lambda.
        bitmaps[i] = {id, kCx, kCy, "K000000 WFFFFFF", std::span<const char* const>(&kTiles[i], 1)};
    }
    return bitmaps;
}();

}  // namespace lunarpictures
