/*
 * Runs one check pass and tells the windows of its start and end by posted messages, so the worker
 * does not wait for them. The pass parameter is lent to the alert set for the length of Check and
 * withdrawn before the manager hears of the end.
 */
#include "alerts/AlertWorker.h"

#include "alerts/Alert.h"
#include "alerts/AlertMessages.h"
#include "app/ShellMessages.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/MessageApi.h"

UINT AlertWorkerProc(LPVOID parameter)
{
    auto* param = static_cast<tagALERT_PASS_PARAM*>(parameter);
    CAlert* alerts = CProgramObject<CAlert>::Get();
    if (param != nullptr && alerts != nullptr) RunAlertPass(*alerts, *param);
    return 0;
}

void RunAlertPass(CAlert& alerts, tagALERT_PASS_PARAM& param)
{
    alerts.SetPassParam(&param);
    alerts.m_nPassStartRecordCount = alerts.GetRecords().GetSize();
    // With no records yet this is -1.
    alerts.m_nLastRecordIndex = alerts.m_nPassStartRecordCount - 1;
    if (param.hMainFrame != nullptr) ::PostMessage(param.hMainFrame, WM_ALERT_INDICATOR_TOGGLE, 0, 0);
    alerts.Check();
    if (param.hMainFrame != nullptr) ::PostMessage(param.hMainFrame, WM_ALERT_INDICATOR_RESET, 0, 0);
    alerts.SetPassParam(nullptr);
    // Cleared before the posts below, so that neither message can reach the manager while the flag
    // still marks this pass.
    if (param.pRunning != nullptr) param.pRunning->store(0);
    if (param.hManager != nullptr) {
        ::PostMessage(param.hManager, WM_WORK_DONE, 0, 0);
        ::PostMessage(param.hManager, WM_ALERT_CHECKING, 0, 0);
    }
}
