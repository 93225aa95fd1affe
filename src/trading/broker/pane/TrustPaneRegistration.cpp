// The order panes join the frame: the frame makes the order pane and, hidden, the
// orders-and-fills pane docked at its bottom when it is created, and "券商下單(&O)" (Ctrl+E)
// shows the order pane, or hides it when it shows; the item is checked while it shows. Each pane
// is the program's (CProgramObject) while the frame keeps it.
#include <memory>

#include "app/WindowRegistry.h"
#include "foundation/ProgramObject.h"
#include "res/TrustPaneRes.h"
#include "trading/broker/pane/TrustDlg.h"
#include "trading/broker/pane/WtcjDlg.h"

namespace {

// The pane the frame made and keeps, installed for the life of its window.
class CProgramTrustDlg : public CTrustDlg {
public:
    CProgramTrustDlg() { CProgramObject<CTrustDlg>::Install(this); }
    ~CProgramTrustDlg() override { CProgramObject<CTrustDlg>::Remove(this); }
};

class CProgramWtcjDlg : public CWtcjDlg {
public:
    CProgramWtcjDlg() { CProgramObject<CWtcjDlg>::Install(this); }
    ~CProgramWtcjDlg() override { CProgramObject<CWtcjDlg>::Remove(this); }
};

CTrustDlg* Pane()
{
    CTrustDlg* pane = CProgramObject<CTrustDlg>::Get();
    return pane != nullptr && pane->GetSafeHwnd() != nullptr ? pane : nullptr;
}

bool Register()
{
    CWindowRegistry::RegisterFramePane(EFramePane::orders, [](CWnd& frame) -> std::unique_ptr<CDockablePane> {
        auto pane = std::make_unique<CProgramTrustDlg>();
        if (!pane->CreatePane(&frame))
            return nullptr;
        return pane;
    });
    CWindowRegistry::RegisterFramePane(EFramePane::ordersAndFills, [](CWnd& frame) -> std::unique_ptr<CDockablePane> {
        auto pane = std::make_unique<CProgramWtcjDlg>();
        if (!pane->CreatePane(&frame))
            return nullptr;
        return pane;
    });
    tagREGISTERED_COMMAND command;
    command.run = [](CWnd&) {
        if (CTrustDlg* pane = Pane())
            pane->ShowPane(!pane->IsWindowVisible(), FALSE, TRUE);
    };
    command.enabled = [] { return Pane() != nullptr; };
    command.checked = [] { return Pane() != nullptr && Pane()->IsWindowVisible(); };
    CWindowRegistry::RegisterCommand(ID_VIEW_TRUST_PANE, std::move(command));
    return true;
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_trust_pane_registration = Register();
