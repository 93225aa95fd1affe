// The order panes join the frame: the frame makes the order pane and, hidden, the
// orders-and-fills pane docked at its bottom when it is created, and "券商下單(&O)" (Ctrl+E)
// shows the order pane, or hides it when it shows; the item is checked while it shows. Each pane
// is the program's (CProgramObject) while the frame keeps it.
#include <memory>
#include <utility>

#include "app/WindowRegistry.h"
#include "foundation/ProgramObject.h"
#include "res/FrameRes.h"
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

// The one-key keys: Ctrl+Insert, Ctrl+PageUp, Ctrl+PageDown, Ctrl+Delete send their own tab;
// the Ctrl+Alt function keys of the settings' hint send the tab of their side and open/close.
void RegisterOneKeyCommands()
{
    constexpr std::pair<UINT, int> kKeys[] = {
        {WTBOX_BUY_OPEN, WTBOX_BUY_OPEN},   {WTBOX_SELL_OPEN, WTBOX_SELL_OPEN},
        {WTBOX_BUY_CLOSE, WTBOX_BUY_CLOSE}, {WTBOX_SELL_CLOSE, WTBOX_SELL_CLOSE},
        {ID_ONE_KEY_F1, WTBOX_BUY_OPEN},    {ID_ONE_KEY_F2, WTBOX_SELL_CLOSE},
        {ID_ONE_KEY_F11, WTBOX_SELL_OPEN},  {ID_ONE_KEY_F12, WTBOX_BUY_CLOSE}};
    for (const auto& [id, kind] : kKeys) {
        tagREGISTERED_COMMAND command;
        command.run = [kind](CWnd&) {
            if (CTrustDlg* pane = Pane())
                pane->SendOneKeyTab(kind);
        };
        command.enabled = [] { return Pane() != nullptr; };
        CWindowRegistry::RegisterCommand(id, std::move(command));
    }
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
    RegisterOneKeyCommands();
    return true;
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_trust_pane_registration = Register();
