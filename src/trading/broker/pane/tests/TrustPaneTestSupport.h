// The order pane's tests: the frame the program gives its panes and a watcher of the pop-up
// menus the pane opens.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/DockablePane.h"
#include "platform/ui/FrameWnd.h"

class CStk;
class CStkData;
class CTrustData;
struct tagSERVER_REQUEST;

// The futures contract TXF1 of exchange TF, quoted as stk "TXF1Q" of the store's market TF.
void AddFuturesContract(CTrustData& data, CStkData& store, const std::shared_ptr<CStk>& stk);
// The text of the last message box the recording sink answered; empty for none.
std::string LastMessageBox();
// A request's fields after the head's client id "C1" and password "pw".
std::string RequestFields(const tagSERVER_REQUEST& request);

// Makes the registered panes, the order pane and the orders-and-fills pane, docked at its
// bottom as the main frame does.
class CPaneFrame : public CFrameWnd {
public:
    std::unique_ptr<CDockablePane> orders;
    std::unique_ptr<CDockablePane> reports;

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    std::unique_ptr<CDockablePane> Make(int kind);
    DECLARE_MESSAGE_MAP()
};

// Sees the pop-ups the pane opens (the first item's and every item's text and whether it is
// grey) and closes each unchosen a moment later.
class CMenuWatcher : public CWnd {
public:
    std::vector<std::string> firstItems;
    std::vector<std::vector<std::string>> items;
    std::vector<std::vector<bool>> greyed;

protected:
    void OnHookedMessage(CWnd*, UINT message, WPARAM wParam, LPARAM) override;
    void OnTimer(UINT_PTR);
    DECLARE_MESSAGE_MAP()
};
