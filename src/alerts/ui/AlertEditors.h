// The editors the alert manager opens: the condition editor (new or change mode), the settings
// every trend-line alert shares and the alert analysis window. The program installs its own
// (ProgramAlertEditors) before the manager's window is made; the manager's buttons for a
// missing one stay grey. User-interface thread only.
#pragma once

#include <functional>

class CAlertCondition;
class CWnd;

struct tagALERT_EDITORS {
    // Edits the condition in place; true on OK.
    std::function<bool(CWnd* parent, CAlertCondition& condition, bool isNew)> editCondition;
    std::function<bool(CWnd* parent, CAlertCondition& lineTemplate)> editLineSettings;
    std::function<void(CWnd* parent)> openAnalysis;
};

void SetAlertEditors(tagALERT_EDITORS editors);
const tagALERT_EDITORS& GetAlertEditors();
// CAlertEditDlg, CAlertLineDlg and CAlertFilterDlg on the program's alert set.
tagALERT_EDITORS ProgramAlertEditors();
