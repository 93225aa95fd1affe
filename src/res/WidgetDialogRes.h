// The widgets' own dialogs, with their control ids: the program's message box (IDD_MYMSGBOX),
// the question that answers yes by itself (IDD_TIMEOUT) and the consent to the quote terms
// (IDD_WARNING).
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_MYMSGBOX = 455;
constexpr UINT IDD_TIMEOUT = 1476;
constexpr UINT IDD_WARNING = 597;

constexpr int IDC_MSGBOX_TEXT = 1165;
constexpr int IDC_MSGBOX_ICON = 1248;
constexpr int IDC_MSGBOX_EDIT = 1711;

constexpr int IDC_TIMEOUT_QUESTION = 1901;
constexpr int IDC_TIMEOUT_COUNT = 1902;
