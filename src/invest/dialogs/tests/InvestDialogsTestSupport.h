// What the account book dialog tests share: the accounts' market and folder, a dialog run
// modally through the test hook, and working its controls as the user does.
#pragma once

#include <functional>
#include <string>

#include "invest/tests/InvestFixture.h"
#include "platform/res/ResString.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/TabCtrl.h"

namespace invtest {

inline INT_PTR RunModal(CDialog& dialog, const std::function<void(CDialog&)>& work)
{
    CDialog::SetModalHook(work);
    const INT_PTR result = dialog.DoModal();
    CDialog::SetModalHook({});
    return result;
}

inline void Click(CDialog& dialog, int id) { dialog.GetDlgItem(id)->SendMessage(BM_CLICK); }

inline std::string Text(const CDialog& dialog, int id)
{
    std::string text;
    dialog.GetDlgItemText(id, text);
    return text;
}

// As the user picks from a drop list.
inline void Choose(CDialog& dialog, int id, int row)
{
    CWnd* combo = dialog.GetDlgItem(id);
    combo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(row));
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
}

inline CTabCtrl& Tabs(CDialog& dialog, int id) { return *dynamic_cast<CTabCtrl*>(dialog.GetDlgItem(id)); }

inline std::string TabText(CDialog& dialog, int id, int tab)
{
    char text[64] = {};
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    Tabs(dialog, id).GetItem(tab, &item);
    return text;
}

inline bool IsShown(const CDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowVisible() != FALSE; }

// The dialog is still running: OK was refused.
inline bool StaysOpen(const CDialog& dialog) { return CDialog::GetInnermostModal() == &dialog; }

inline std::string LastMessage()
{
    const std::vector<std::string> shown = ShownMessages();
    return shown.empty() ? std::string() : shown.back();
}

}  // namespace invtest
