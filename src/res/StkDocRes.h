// The shared document's commands and its day picker (IDD_RECALL_HIS) with its control ids. The
// command prompts are the string table's texts of the same ids.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT ID_STK_SYNC = 32711;        // "同步股票顯示(&B)"
constexpr UINT ID_RECALL_OPEN = 32952;     // "開啟歷史回憶(&A)", Shift+H
constexpr UINT ID_RECALL_CLOSE = 32953;    // "關閉歷史回憶(&C)"
constexpr UINT ID_RECALL_DISPLAY = 32954;  // "即時/歷史切換(&H)\tCtrl+H", Ctrl+H
constexpr UINT ID_RECALL_PREV = 33082;     // "回憶前一天(&Q)", Alt+Left
constexpr UINT ID_RECALL_NEXT = 33083;     // "回憶後一天(&N)", Alt+Right
constexpr UINT ID_RUZOZIDE = 33310;        // the command list's "TP RuzoZide"

constexpr UINT IDD_RECALL_HIS = 1512;
constexpr int IDC_RECALL_DAYS = 1513;  // the recorded days, one a row
