// The keyboard wizard window "鍵盤精靈": its template and controls.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_KEYBOARD = 148;

constexpr int IDC_KBD_LIST = 1701;  // owner data, list mode, one selection
constexpr int IDC_KBD_EDIT = 1711;  // the typed text, upper case
