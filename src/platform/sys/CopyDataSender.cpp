#include "platform/sys/CopyDataSender.h"

#include <map>
#include <memory>
#include <mutex>
#include <unistd.h>

#include "platform/sys/CopyDataFrame.h"
#include "platform/sys/CopyDataReceiver.h"
#include "platform/sys/UnixSocket.h"

namespace {

// Idle connections beyond this many are dropped once they are found stale.
constexpr std::size_t kKeptConnections = 32;

struct tagLINK {
    std::mutex lock;
    CUnixSocket socket;
    DWORD seq = 0;
};

std::mutex g_linksLock;
std::map<std::string, std::shared_ptr<tagLINK>> g_links;

std::shared_ptr<tagLINK> LinkFor(const std::string& path)
{
    std::lock_guard guard(g_linksLock);
    if (g_links.size() >= kKeptConnections) {
        std::erase_if(g_links, [](const auto& entry) {
            std::unique_lock linkGuard(entry.second->lock, std::try_to_lock);
            return linkGuard.owns_lock() && (!entry.second->socket.IsValid() || entry.second->socket.IsStale());
        });
    }
    auto& link = g_links[path];
    if (!link)
        link = std::make_shared<tagLINK>();
    return link;
}

bool IsServedBy(const CUnixSocket& socket, DWORD pid)
{
    DWORD peerPid = 0;
    DWORD peerUid = 0;
    return socket.GetPeer(peerPid, peerUid) && peerUid == geteuid() && (pid == 0 || peerPid == pid);
}

bool EnsureConnected(tagLINK& link, const std::string& path, DWORD pid)
{
    if (link.socket.IsValid() && !link.socket.IsStale())
        return true;
    if (link.socket.Connect(path) && IsServedBy(link.socket, pid))
        return true;
    link.socket.Close();
    return false;
}

bool Exchange(tagLINK& link, WPARAM wParam, const COPYDATASTRUCT& cds, DWORD timeoutMs, LRESULT* result)
{
    auto deadline = CUnixSocket::DeadlineAfter(timeoutMs);
    tagCOPYDATAHEAD head {kCopyDataHeadMagic, ++link.seq, wParam, cds.dwData, cds.cbData, 0};
    tagCOPYDATAREPLY reply {};
    bool sent = link.socket.SendAll(&head, sizeof head, deadline) &&
                link.socket.SendAll(cds.lpData, cds.cbData, deadline);
    if (!sent || !link.socket.RecvAll(&reply, sizeof reply, deadline) ||
        reply.dwMagic != kCopyDataReplyMagic || reply.dwSeq != head.dwSeq) {
        // Whatever this connection still carries belongs to the failed payload.
        link.socket.Close();
        return false;
    }
    if (reply.dwStatus != COPYDATA_HANDLED)
        return false;
    if (result)
        *result = static_cast<LRESULT>(reply.lResult);
    return true;
}

}  // namespace

bool CCopyDataSender::Send(DWORD pid, HWND hWnd, WPARAM wParam, const COPYDATASTRUCT& cds, DWORD timeoutMs,
                           LRESULT* result)
{
    std::string path = CCopyDataReceiver::SocketPath(pid, hWnd);
    return pid != 0 && !path.empty() && SendTo(path, pid, wParam, cds, timeoutMs, result);
}

bool CCopyDataSender::SendTo(const std::string& path, DWORD pid, WPARAM wParam, const COPYDATASTRUCT& cds,
                             DWORD timeoutMs, LRESULT* result)
{
    if (cds.cbData > kCopyDataMaxBytes || (cds.cbData > 0 && !cds.lpData))
        return false;
    std::shared_ptr<tagLINK> link = LinkFor(path);
    std::lock_guard guard(link->lock);
    return EnsureConnected(*link, path, pid) && Exchange(*link, wParam, cds, timeoutMs, result);
}

void CCopyDataSender::CloseAll()
{
    std::lock_guard guard(g_linksLock);
    g_links.clear();
}
