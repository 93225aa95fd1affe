// The replay window's step buttons: fast back, back, forward, fast forward, and the automatic
// advance off (a play mark) and on (a pause mark). Pixel art of the built-in resource module;
// read-only data.
#pragma once

#include <array>

#include "platform/res/ResTypes.h"

constexpr UINT IDB_TT_BACK = 129;
constexpr UINT IDB_TT_AUTO_OFF = 402;
constexpr UINT IDB_TT_FAST_FORWARD = 403;
constexpr UINT IDB_TT_FAST_BACK = 404;
constexpr UINT IDB_TT_FORWARD = 405;
constexpr UINT IDB_TT_AUTO_ON = 409;

namespace replaypictures {

inline constexpr std::array<const char*, 1> kFastBackTiles{
    "................"
    "................"
    "................"
    "......K.....K..."
    ".....KK....KK..."
    "....KKK...KKK..."
    "...KKKK..KKKK..."
    "..KKKKK.KKKKK..."
    "...KKKK..KKKK..."
    "....KKK...KKK..."
    ".....KK....KK..."
    "......K.....K..."
    "................"
    "................"
    "................"
    "................"};

inline constexpr std::array<const char*, 1> kBackTiles{
    "................"
    "................"
    "................"
    "....KK....K....."
    "....KK...KK....."
    "....KK..KKK....."
    "....KK.KKKK....."
    "....KKKKKKK....."
    "....KK.KKKK....."
    "....KK..KKK....."
    "....KK...KK....."
    "....KK....K....."
    "................"
    "................"
    "................"
    "................"};

inline constexpr std::array<const char*, 1> kForwardTiles{
    "................"
    "................"
    "................"
    ".....K....KK...."
    ".....KK...KK...."
    ".....KKK..KK...."
    ".....KKKK.KK...."
    ".....KKKKKKK...."
    ".....KKKK.KK...."
    ".....KKK..KK...."
    ".....KK...KK...."
    ".....K....KK...."
    "................"
    "................"
    "................"
    "................"};

inline constexpr std::array<const char*, 1> kFastForwardTiles{
    "................"
    "................"
    "................"
    "...K.....K......"
    "...KK....KK....."
    "...KKK...KKK...."
    "...KKKK..KKKK..."
    "...KKKKK.KKKKK.."
    "...KKKK..KKKK..."
    "...KKK...KKK...."
    "...KK....KK....."
    "...K.....K......"
    "................"
    "................"
    "................"
    "................"};

inline constexpr std::array<const char*, 1> kAutoOffTiles{
    "................"
    "................"
    "................"
    ".......K........"
    ".......KK......."
    ".......KKK......"
    ".......KKKK....."
    ".......KKKKK...."
    ".......KKKK....."
    ".......KKK......"
    ".......KK......."
    ".......K........"
    "................"
    "................"
    "................"
    "................"};

inline constexpr std::array<const char*, 1> kAutoOnTiles{
    "................"
    "................"
    "................"
    ".....KK..KK....."
    ".....KK..KK....."
    ".....KK..KK....."
    ".....KK..KK....."
    ".....KK..KK....."
    ".....KK..KK....."
    ".....KK..KK....."
    ".....KK..KK....."
    ".....KK..KK....."
    "................"
    "................"
    "................"
    "................"};
inline constexpr const char* kPalette = "K203080";
inline constexpr tagBITMAP_RES kFastBackBitmap{IDB_TT_FAST_BACK, 16, 16, kPalette, kFastBackTiles};
inline constexpr tagBITMAP_RES kBackBitmap{IDB_TT_BACK, 16, 16, kPalette, kBackTiles};
inline constexpr tagBITMAP_RES kForwardBitmap{IDB_TT_FORWARD, 16, 16, kPalette, kForwardTiles};
inline constexpr tagBITMAP_RES kFastForwardBitmap{IDB_TT_FAST_FORWARD, 16, 16, kPalette, kFastForwardTiles};
inline constexpr tagBITMAP_RES kAutoOffBitmap{IDB_TT_AUTO_OFF, 16, 16, kPalette, kAutoOffTiles};
inline constexpr tagBITMAP_RES kAutoOnBitmap{IDB_TT_AUTO_ON, 16, 16, kPalette, kAutoOnTiles};

}  // namespace replaypictures
