/*
 * Owns the one receiver window and ties it to a driver link. InetDrvInit creates the window, joins
 * the link's entries and opens whichever of the two connections is absent; the joined entries then
 * lead back to InetDrvQuit, InetDrvShow and the receiver's request method. InetDrvQuit undoes this
 * in the order sockets, entries, window.
 */
#include "net/dialogs/InetDrvEntries.h"

#include <cstring>
#include <memory>

#include "foundation/ProgramObject.h"
#include "net/GetHqData.h"
#include "net/dialogs/InetConnections.h"
#include "net/dialogs/InetStockdrvDlg.h"
#include "platform/ui/WndStyles.h"
#include "quotedriver/STKDRV.h"

namespace {

constexpr const char* kEntryName = "internet quotes: receiver";
constexpr int kEntryPlace = 0;
constexpr int kInternetSource = 2;

std::unique_ptr<CInetStockdrvDlg> g_pReceiver;
CSTKDRV* g_pJoinedLink = nullptr;

// The link's item with a Shenzhen index code in the server's numbering.
tagInetStockItem SourceItem(const tagDRV_INET_ITEM& item)
{
    tagInetStockItem source = {};
    source.bFlags = item.bFlags;
    std::memcpy(source.szCode, item.szCode, sizeof source.szCode);
    // An index is an item with no kind bit set. MapIndexCode then writes over the code copied
    // above; other items keep that copy.
    if ((item.bFlags & INET_MARKET_SZ) != 0 && (item.bFlags & INET_KIND_MASK) == 0)
        TheHqData().MapIndexCode(source.szCode, item.szCode, FALSE);
    return source;
}

void JoinLink(CSTKDRV& link)
{
    tagDRV_LINK_ENTRIES& entries = link.Entries();
    entries.stopInternetSource.Join(kEntryName, kEntryPlace, [] { InetDrvQuit(); });
    entries.showInternetReceiver.Join(kEntryName, kEntryPlace, [] { InetDrvShow(); });
    entries.requestInternetData.Join(kEntryName, kEntryPlace, [](const tagDRV_INET_ITEM& item, int kind, int count) {
        if (g_pReceiver)
            g_pReceiver->RequestFromDriver(SourceItem(item), kind, count);
    });
    // Remembered so that LeaveLink takes the entries back from the same link, whatever link a
    // later call names.
    g_pJoinedLink = &link;
}

void LeaveLink()
{
    if (g_pJoinedLink == nullptr)
        return;
    tagDRV_LINK_ENTRIES& entries = g_pJoinedLink->Entries();
    entries.stopInternetSource.Leave(kEntryName);
    entries.showInternetReceiver.Leave(kEntryName);
    entries.requestInternetData.Leave(kEntryName);
    g_pJoinedLink = nullptr;
}

std::unique_ptr<CClientSocket> Connect(bool bQuote, const tagInetServer& server, HWND hNotify)
{
    // The first argument runs opposite to bQuote: TRUE asks for the request socket. A null result
    // leaves the slot empty, and the next InetDrvInit tries again.
    std::unique_ptr<CClientSocket> socket = TheHqData().CreateSocket(bQuote ? FALSE : TRUE, server);
    if (socket)
        socket->GetReader().SetNotifyWnd(hNotify);
    return socket;
}

}  // namespace

BOOL InetDrvInit(HWND hWnd, UINT nMessage, int, CSTKDRV* pLink)
{
    CSTKDRV* link = pLink != nullptr ? pLink : CProgramObject<CSTKDRV>::Get();
    // A second call keeps the existing receiver, so its new hWnd and nMessage have no effect until
    // InetDrvQuit.
    if (!g_pReceiver)
        g_pReceiver = std::make_unique<CInetStockdrvDlg>(hWnd, nMessage, link != nullptr ? link->GetHost() : nullptr);
    if (!g_pReceiver->CreateModeless(FALSE)) {
        // Dropped so that a later call builds a new receiver.
        g_pReceiver.reset();
        return FALSE;
    }
    // The same link is not joined twice. For another link the old entries go first, because
    // LeaveLink clears the pointer JoinLink sets.
    if (link != nullptr && link != g_pJoinedLink) {
        LeaveLink();
        JoinLink(*link);
    }
    const tagInetServer server = CurrentInetServer();
    tagInetConnections& connections = TheInetConnections();
    const HWND receiver = g_pReceiver->GetSafeHwnd();
    if (!connections.pRequestSocket)
        connections.pRequestSocket = Connect(false, server, receiver);
    if (!connections.pQuoteSocket)
        connections.pQuoteSocket = Connect(true, server, receiver);
    return TRUE;
}

void InetDrvQuit()
{
    // The sockets go first, as they notify the receiver window that is destroyed last.
    TheInetConnections().DeleteSockets();
    LeaveLink();
    g_pReceiver.reset();
}

void InetDrvShow()
{
    if (!g_pReceiver || !::IsWindow(g_pReceiver->GetSafeHwnd()))
        return;
    g_pReceiver->ShowWindow(SW_RESTORE);
    g_pReceiver->CenterOnScreen();
    g_pReceiver->SetFocus();
}

int InetDrvGetInfo(int nType, std::string& text)
{
    switch (nType) {
    case 1: text = "網上行情接收系統"; return 1;
    // The answer is the return value itself here, and text is left as it was.
    case 2: return kInternetSource;
    case 3: text = "2.0201"; return 1;
    default: return 0;
    }
}

CInetStockdrvDlg* GetInetReceiver()
{
    return g_pReceiver.get();
}
