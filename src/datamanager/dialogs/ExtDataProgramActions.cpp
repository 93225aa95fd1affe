#include "datamanager/dialogs/ExtDataProgramActions.h"

#include "BaseObject/StkData.h"
#include "app/WindowOpeners.h"
#include "datamanager/dialogs/ExtDataDefineDlg.h"
#include "datamanager/startup/DocExtDataRecall.h"
#include "history/HisRebuild.h"
#include "settings/InputDlg.h"

tagEXTDATA_ACTIONS ProgramExtDataActions(CWnd* parent)
{
    tagEXTDATA_ACTIONS actions;
    actions.edit = [parent](CExtDataDefine& item, bool extended) {
        CExtDataDefineDlg dialog(parent);
        dialog.SetExtendedMode(extended);
        dialog.Exchange(item, false);
        if (dialog.DoModal() != IDOK)
            return false;
        dialog.Exchange(item, true);
        return true;
    };
    actions.compute = CDocExtDataRecall::ComputeItem;
    actions.resetFiles = [] {
        if (CStkData* store = GetStkData())
            ResetExtDataFiles(*store);
    };
    actions.reload = [] {
        if (CWindowOpeners* views = CWindowOpeners::Get())
            views->BroadcastReload(false, nullptr);
    };
    actions.input = [parent](const std::string& prompt, std::string& text) {
        CInputDlg dialog(FALSE, parent);
        dialog.SetPrompt(prompt);
        dialog.SetText(text);
        if (dialog.DoModal() != IDOK)
            return false;
        text = dialog.GetText();
        return true;
    };
    return actions;
}
