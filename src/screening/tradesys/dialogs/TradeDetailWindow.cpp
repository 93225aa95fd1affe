/*
 * Keeps one process-wide detail window behind a function-local static and reuses it for each new
 * set of series. ShowTradeDetails stores the series before it creates the window, because creation
 * already fills the list, and ReleaseTradeDetails destroys the window before the object that
 * serves it.
 */
#include "screening/tradesys/dialogs/TradeDetailWindow.h"

#include <memory>

#include "platform/ui/WndStyles.h"
#include "screening/tradesys/dialogs/TradeDetailDlg.h"

namespace {

std::unique_ptr<CTradeDetailDlg>& Window()
{
    static std::unique_ptr<CTradeDetailDlg> dlg;
    return dlg;
}

}  // namespace

CTradeDetailDlg* ShowTradeDetails(std::vector<CTradeSeries*> series, int openTradeMode)
{
    std::unique_ptr<CTradeDetailDlg>& dlg = Window();
    if (!dlg) dlg = std::make_unique<CTradeDetailDlg>(nullptr);
    dlg->SetSeries(std::move(series), openTradeMode);
    if (!::IsWindow(dlg->GetSafeHwnd()) && !dlg->CreateModeless(TRUE)) return nullptr;
    dlg->Refresh();
    dlg->ShowWindow(SW_RESTORE);
    return dlg.get();
}

CTradeDetailDlg* GetTradeDetailWindow()
{
    return Window().get();
}

void ReleaseTradeDetails()
{
    std::unique_ptr<CTradeDetailDlg>& dlg = Window();
    if (dlg && ::IsWindow(dlg->GetSafeHwnd())) dlg->DestroyModeless();
    dlg.reset();
}
