// What the data manager's dialog tests share: the message boxes shown so far, and a dialog run
// modally with the test's work on it while the dialogs it opens get the answer (Cancel without
// one).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/Dialog.h"

namespace dmtest {

inline std::vector<std::string> Boxes()
{
    std::vector<std::string> texts;
    for (const auto& call : GetRecordingUiSink().Calls())
        if (call.kind == CRecordingUiSink::Kind::MessageBox)
            texts.push_back(call.text);
    return texts;
}

inline INT_PTR RunAnswered(CDialog& dialog, const std::function<void(CDialog&)>& work,
                           const std::function<void(CDialog&)>& answer)
{
    CDialog::SetModalHook([&](CDialog& shown) {
        if (&shown == &dialog)
            work(dialog);
        else if (answer)
            answer(shown);
        else
            shown.EndDialog(IDCANCEL);
    });
    const INT_PTR result = dialog.DoModal();
    CDialog::SetModalHook({});
    return result;
}

inline bool Shown(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowVisible() != FALSE; }

}  // namespace dmtest
