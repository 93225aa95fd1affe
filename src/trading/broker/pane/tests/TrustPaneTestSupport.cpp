/*
 * Builds the surroundings the pane tests share and reads back what the panes did. The frame makes
 * both panes through the window registry while it is being created, and its creation fails when
 * either is missing. The watcher records a pop-up as it is about to open, then ends it from a
 * timer. Message boxes are read from the one shared recording sink, so a test that wants only its
 * own boxes clears the sink first.
 */
#include "trading/broker/pane/tests/TrustPaneTestSupport.h"

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "app/WindowRegistry.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "trading/orderlink/TrustData.h"
#include "trading/orderlink/VarietyInfo.h"
#include "trading/orderlink/tests/OrderLinkFixture.h"

BEGIN_MESSAGE_MAP(CPaneFrame, CFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

int CPaneFrame::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CFrameWnd::OnCreate(lpcs) == -1)
        return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    orders = Make(static_cast<int>(EFramePane::orders));
    reports = Make(static_cast<int>(EFramePane::ordersAndFills));
    return orders && reports ? 0 : -1;
}

std::unique_ptr<CDockablePane> CPaneFrame::Make(int kind)
{
    std::unique_ptr<CDockablePane> pane = CWindowRegistry::FindFramePane(static_cast<EFramePane>(kind))(*this);
    if (!pane)
        return nullptr;
    pane->EnableDocking(CBRS_ALIGN_ANY);
    pane->DockToFrameWindow(CBRS_ALIGN_BOTTOM);
    // The registry gets a bare pointer while the frame keeps ownership, so the entry has to be
    // reset once the frame is gone.
    CWindowRegistry::SetMadeFramePane(static_cast<EFramePane>(kind), pane.get());
    return pane;
}

BEGIN_MESSAGE_MAP(CMenuWatcher, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

void CMenuWatcher::OnHookedMessage(CWnd*, UINT message, WPARAM wParam, LPARAM)
{
    if (message != WM_INITMENUPOPUP)
        return;
    CMenu* popup = CMenu::FromHandle(reinterpret_cast<HMENU>(wParam));
    std::vector<std::string> texts;
    std::vector<bool> grey;
    // Texts and grey flags are read by position, so items[n][i] and greyed[n][i] describe the same
    // menu item.
    for (int i = 0; i < popup->GetMenuItemCount(); ++i) {
        std::string text;
        popup->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        texts.push_back(text);
        grey.push_back((popup->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) != 0);
    }
    // An empty menu still adds an entry, which keeps the three vectors at one element per pop-up.
    firstItems.push_back(texts.empty() ? std::string() : texts.front());
    items.push_back(texts);
    greyed.push_back(grey);
    // WM_INITMENUPOPUP arrives before the pop-up is shown, so closing it is left to the timer.
    SetTimer(1, 10, nullptr);
}

void CMenuWatcher::OnTimer(UINT_PTR)
{
    KillTimer(1);
    CDialog::EndModalLoops();
}

void AddFuturesContract(CTrustData& data, CStkData& store, const std::shared_ptr<CStk>& stk)
{
    CVarietyInfo contract;
    contract.Jysdm = "TF";
    contract.Label = "TXF1";
    contract.wispLabel = "TXF1Q";
    data.AddContract(contract);
    CStkMarket* market = store.AddMarket(std::make_unique<CStkMarket>(store));
    market->SetCode("TF");
    stk->SetCode("TXF1Q");
    // The stk needs the market's index, so the market joins the store first.
    stk->SetMarketIndex(market->GetMarketIndex());
    store.InsertStk(stk, *market);
}

std::string LastMessageBox()
{
    std::string text;
    for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
        if (call.kind == CRecordingUiSink::Kind::MessageBox)
            text = call.text;
    return text;
}

std::string RequestFields(const tagSERVER_REQUEST& request)
{
    const std::string head = "|C1|pw|";
    const size_t at = request.strText.find(head);
    // A request without the head comes back whole, so a failed comparison shows its full text.
    return at == std::string::npos ? request.strText : request.strText.substr(at + head.size());
}
