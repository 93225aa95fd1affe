/*
 * Finds controls on a page by id to fill, show, enable or read them; an id with no control behind
 * it is passed over, and reads as choice 0.
 */
#include "screening/backtest/dialogs/TradeTestPageControls.h"

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/Dialog.h"

void FillChoiceList(CWnd& page, int id, std::span<const char* const> texts)
{
    // The cast is not checked at run time, so the id has to belong to a combo box.
    auto* combo = static_cast<CComboBox*>(page.GetDlgItem(id));
    if (combo == nullptr) return;
    combo->ResetContent();
    for (const char* text : texts) combo->AddString(text);
}

void ShowPageItem(CWnd& page, int id, bool show)
{
    if (CWnd* item = page.GetDlgItem(id)) item->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void EnablePageItem(CWnd& page, int id, bool enable)
{
    if (CWnd* item = page.GetDlgItem(id)) item->EnableWindow(enable ? TRUE : FALSE);
}

int ChoiceOf(const CWnd& page, int id)
{
    const auto* combo = static_cast<const CComboBox*>(page.GetDlgItem(id));
    const int choice = combo != nullptr ? combo->GetCurSel() : 0;
    // GetCurSel gives -1 when nothing is selected, which would be no valid index.
    return choice < 0 ? 0 : choice;
}

bool IsPageItemChecked(const CDialog& page, int id) { return page.IsDlgButtonChecked(id) == BST_CHECKED; }
