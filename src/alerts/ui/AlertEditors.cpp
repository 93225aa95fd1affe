/*
 * Keeps one program-wide set of editor callbacks and builds the program's own set.
 * ProgramAlertEditors makes the callbacks; each creates its dialog on the stack, runs it modally
 * and drops it. The condition editor is loaded before DoModal and stored by the callback after OK,
 * while the line settings dialog writes its own result back.
 */
#include "alerts/ui/AlertEditors.h"

#include "alerts/Alert.h"
#include "alerts/ui/AlertEditDlg.h"
#include "alerts/ui/AlertFilterDlg.h"
#include "alerts/ui/AlertLineDlg.h"
#include "alerts/ui/AlertManagerWindow.h"
#include "foundation/ProgramObject.h"

namespace {

// The set is made on first use, so a call during static initialisation works too. Until
// SetAlertEditors runs, its callbacks are empty and must be tested before a call.
tagALERT_EDITORS& Installed()
{
    static tagALERT_EDITORS editors;
    return editors;
}

}  // namespace

void SetAlertEditors(tagALERT_EDITORS editors)
{
    Installed() = std::move(editors);
}

const tagALERT_EDITORS& GetAlertEditors()
{
    return Installed();
}

tagALERT_EDITORS ProgramAlertEditors()
{
    tagALERT_EDITORS editors;
    editors.editCondition = [](CWnd* parent, CAlertCondition& condition, bool isNew) {
        CAlertEditDlg editor(parent, isNew ? TRUE : FALSE, CProgramObject<CAlert>::Get());
        editor.LoadCondition(condition);
        if (editor.DoModal() != IDOK) return false;
        editor.StoreCondition(condition);
        return true;
    };
    editors.editLineSettings = [](CWnd* parent, CAlertCondition& lineTemplate) {
        CAlertLineDlg settings(parent);
        settings.LoadSettings(lineTemplate);
        return settings.DoModal() == IDOK;
    };
    editors.openAnalysis = [](CWnd* parent) {
        // Without an alert set the button does nothing, since CAlertFilterDlg needs a reference to
        // one.
        if (CAlert* alerts = CProgramObject<CAlert>::Get()) {
            CAlertFilterDlg analysis(parent, *alerts, ProgramAlertWindowEntries().openChart);
            analysis.DoModal();
        }
    };
    return editors;
}
