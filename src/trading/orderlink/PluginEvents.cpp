// The events trade plug-ins send the main frame (WM_PLUGIN_EVENT): close me, show a list, a
// block, a chart, company texts or news, reset a security, log in to or out of the quote server,
// reload a market, a message for the order client.
#include <cstring>
#include <string>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "app/QuoteLogin.h"
#include "app/WindowOpeners.h"
#include "foundation/ProgramObject.h"
#include "platform/base/Clock.h"
#include "platform/sys/MessageApi.h"
#include "platform/ui/View.h"
#include "quotelist/QuoteListMessages.h"
#include "trading/orderlink/PlugAutoTrade.h"
#include "trading/orderlink/PlugBlocks.h"
#include "trading/orderlink/PluginCalls.h"
#include "trading/orderlink/PluginHost.h"
#include "trading/orderlink/PluginLoader.h"

namespace {

constexpr UINT kConnectCommand = 32949;
constexpr UINT kDisconnectCommand = 33178;
// Events 1003, 1005 and 1007 end their texts one byte before the fields do.
constexpr size_t kStkTextBytes = sizeof(PLUG_EVENT::szText) - 1;
constexpr size_t kBlockTextBytes = sizeof(PLUG_EVENT::szBlock) - 1;

CStkData* Store()
{
    CPluginHost* host = GetPluginHost();
    return host ? host->GetStore() : nullptr;
}

void PostFrameCommand(UINT command)
{
    if (CPluginHost* host = GetPluginHost()) ::PostMessage(host->GetMainFrame(), WM_COMMAND, command, 0);
}

void Broadcast(CWindowOpeners& openers)
{
    openers.BroadcastListReload();
    openers.BroadcastReload(false, nullptr);
}

void OnClose(LPARAM identity)
{
    if (PLUG_ST* plugin = FindPluginByIdentity(static_cast<DWORD>(identity))) ClosePlugin(*plugin);
}

void OnShowBlock(CWindowOpeners& openers, const PLUG_EVENT& event)
{
    CStkData* store = Store();
    CStkBlock* block = store ? store->FindBlockByName(ReadPluginText(event.szText, sizeof event.szText)) : nullptr;
    if (!block) return;
    if (CView* list = openers.FindQuoteListView()) list->SendMessage(WM_SHOW_BLOCK, 0, reinterpret_cast<LPARAM>(block));
    openers.ActivateQuoteList();
}

// The security of the record, and its block (null when none has that name).
StkHandle EventStk(const PLUG_EVENT& event, CStkBlock** block)
{
    CStkData* store = Store();
    if (!store) return nullptr;
    if (block) *block = store->FindBlockByName(ReadPluginText(event.szBlock, kBlockTextBytes));
    return store->FindStkById(ReadPluginText(event.szText, kStkTextBytes));
}

void OnOpenChart(CWindowOpeners& openers, const PLUG_EVENT& event)
{
    tagCHART_REQUEST request;
    request.pStk = EventStk(event, &request.pBlock);
    if (!request.pStk) return;
    request.nNewWindow = event.nNewWindow;
    request.nPeriod = event.nPeriod;
    openers.OpenChartWindow(std::move(request));
}

void OnOpenF10(CWindowOpeners& openers, const PLUG_EVENT& event)
{
    CStkBlock* block = nullptr;
    if (const StkHandle stk = EventStk(event, &block)) openers.OpenF10Window(stk, block, nullptr);
}

void OnResetStk(CWindowOpeners& openers, const PLUG_EVENT& event)
{
    const StkHandle stk = EventStk(event, nullptr);
    if (!stk) return;
    stk->ResetQuote(false, false);
    stk->ResetQuote(false, true);
    stk->FreePeriodData(PERIOD_DAY);
    stk->FreePeriodData(PERIOD_MIN5);
    Broadcast(openers);
}

void OnQuoteLogin(const PLUG_EVENT_LOGIN& event)
{
    PostFrameCommand(kConnectCommand);
    if (CQuoteLogin* login = CProgramObject<CQuoteLogin>::Get())
        login->SetLogin(ReadPluginText(event.szUser, sizeof event.szUser),
                        ReadPluginText(event.szPassword, sizeof event.szPassword));
}

void OnMarketReload(CWindowOpeners& openers, const PLUG_EVENT* event)
{
    CStkData* store = Store();
    CStkMarket* market = event && store ? store->FindMarket(ReadPluginText(event->szText, sizeof event->szText)) : nullptr;
    if (market) market->SetTradeDate(Time32Now());
    Broadcast(openers);
}

void OnClientMessage(LPARAM text)
{
    PLUG_AUTOTRADE* manager = PLUG_AUTOTRADE::GetInstance();
    if (manager && text) manager->OnClientMessage(reinterpret_cast<const char*>(text));
}

template <class Record>
const Record* RecordOf(LPARAM lParam)
{
    return reinterpret_cast<const Record*>(lParam);
}

void Dispatch(CWindowOpeners& openers, int code, LPARAM lParam)
{
    const PLUG_EVENT* event = RecordOf<PLUG_EVENT>(lParam);
    switch (code) {
    case 1001: openers.ActivateQuoteList(); break;
    case 1002: if (event) OnShowBlock(openers, *event); break;
    case 1003: if (event) OnOpenChart(openers, *event); break;
    case 1004: openers.OpenNewsWindow(); break;
    case 1005: if (event) OnOpenF10(openers, *event); break;
    case 1007: if (event) OnResetStk(openers, *event); break;
    case 1008: if (lParam) OnQuoteLogin(*RecordOf<PLUG_EVENT_LOGIN>(lParam)); break;
    case 1009: PostFrameCommand(kDisconnectCommand); break;
    case 2001: OnMarketReload(openers, event); break;
    default: break;
    }
}

}  // namespace

LRESULT OnPluginEvent(int code, LPARAM lParam)
{
    if (code == 1) {
        OnClose(lParam);
    } else if (code == 2004) {
        OnClientMessage(lParam);
    } else if (CWindowOpeners* openers = CWindowOpeners::Get()) {
        Dispatch(*openers, code, lParam);
    }
    return 0;
}
