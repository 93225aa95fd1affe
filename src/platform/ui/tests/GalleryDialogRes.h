// The control gallery: one dialog holding one of each control of the window layer, kept to
// look at the layer's controls together (its test grabs it to a picture).
#pragma once

#include <span>

#include "platform/res/DialogRes.h"

constexpr UINT IDD_CONTROL_GALLERY = 0x7E00;

// Control ids of the gallery.
constexpr int IDC_GAL_PUSH = 1001;
constexpr int IDC_GAL_DEFPUSH = 1002;
constexpr int IDC_GAL_CHECK = 1003;
constexpr int IDC_GAL_AUTOCHECK = 1004;
constexpr int IDC_GAL_RADIO1 = 1005;
constexpr int IDC_GAL_RADIO2 = 1006;
constexpr int IDC_GAL_OWNERDRAW = 1007;
constexpr int IDC_GAL_GROUP = 1008;
constexpr int IDC_GAL_EDIT = 1010;
constexpr int IDC_GAL_PASSWORD = 1011;
constexpr int IDC_GAL_READONLY = 1012;
constexpr int IDC_GAL_NUMBER = 1013;
constexpr int IDC_GAL_SPIN = 1014;
constexpr int IDC_GAL_MULTILINE = 1015;
constexpr int IDC_GAL_LISTBOX = 1020;
constexpr int IDC_GAL_COMBO = 1021;
constexpr int IDC_GAL_COMBOLIST = 1022;
constexpr int IDC_GAL_LIST = 1023;
constexpr int IDC_GAL_TREE = 1024;
constexpr int IDC_GAL_TAB = 1030;
constexpr int IDC_GAL_PROGRESS = 1031;
constexpr int IDC_GAL_SLIDER = 1032;
constexpr int IDC_GAL_DATETIME = 1033;
constexpr int IDC_GAL_RICHEDIT = 1034;
constexpr int IDC_GAL_ICON = 1035;
constexpr int IDC_GAL_FRAME = 1036;
constexpr int IDC_GAL_TEXT = 1037;
constexpr int IDC_GAL_SCROLLBAR = 1038;

namespace uitest {

// The gallery's template table, which the window tests add at start-up.
std::span<const tagDIALOG_RES> GalleryDialogs();

}  // namespace uitest
