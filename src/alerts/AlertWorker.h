// AlertWorkerProc: the alert worker thread's procedure: one check pass of the program's alert
// set (CProgramObject<CAlert>) with the manager's parameter (tagALERT_PASS_PARAM, which must
// outlive the thread), announced to the main frame around it; at its end the manager's
// pass-running flag is cleared and the manager hears WM_WORK_DONE, then WM_ALERT_CHECKING 0.
#pragma once

#include "platform/base/WinTypes.h"

class CAlert;
struct tagALERT_PASS_PARAM;

UINT AlertWorkerProc(LPVOID parameter);
// The same on the given set.
void RunAlertPass(CAlert& alerts, tagALERT_PASS_PARAM& param);
