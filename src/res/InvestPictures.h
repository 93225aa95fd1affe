// The account tree's state images (bitmap 115): none, a closed padlock (a protected account
// not yet opened) and an open one. Pixel art of the built-in resource module; read-only data.
#pragma once

#include <array>

#include "platform/res/ResTypes.h"

constexpr UINT IDB_INVEST_STATES = 115;

inline constexpr std::array<const char*, 3> kInvestStateTiles{
    "................"
    "................"
    "................"
    "................"
    "................"
    "................"
    "................"
    "................"
    "................"
    "................"
    "................"
    "................"
    "................"
    "................"
    "................"
    "................",
    "................"
    ".....KKKKKK....."
    "....KK....KK...."
    "....K......K...."
    "....K......K...."
    "....K......K...."
    "..KKKKKKKKKKKK.."
    "..KYYYYYYYYYYK.."
    "..KYYYYYYYYYYK.."
    "..KYYYYKKYYYYK.."
    "..KYYYYKKYYYYK.."
    "..KYYYYYKYYYYK.."
    "..KYYYYYYYYYYK.."
    "..KKKKKKKKKKKK.."
    "................"
    "................",
    "........KKKKKK.."
    ".......KK....KK."
    ".......K......K."
    ".......K......K."
    ".......K......K."
    ".......K........"
    "..KKKKKKKKKK...."
    "..KGGGGGGGGK...."
    "..KGGGGGGGGK...."
    "..KGGGKKGGGK...."
    "..KGGGKKGGGK...."
    "..KGGGGKGGGK...."
    "..KGGGGGGGGK...."
    "..KKKKKKKKKK...."
    "................"
    "................"};

inline constexpr tagBITMAP_RES kInvestStateBitmap{IDB_INVEST_STATES, 16, 16, "K404040 YE0B020 G40B040",
                                                  kInvestStateTiles};
