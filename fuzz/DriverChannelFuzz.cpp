// The bytes a peer writes on the driver channel's socket: heads and payloads as the receiver
// frames them. Every complete payload before the first broken head reaches the handler whole and
// in order; nothing else does.
#include <sys/socket.h>

#include <cstring>
#include <mutex>
#include <vector>

#include "FuzzEntries.h"
#include "platform/sys/CopyDataServer.h"
#include "platform/sys/UnixSocket.h"

namespace {

constexpr DWORD kWaitMs = 5000;

// The receiver, serving one socket of the fuzz folder for the whole run.
struct CChannelWorld {
    CChannelWorld() : path(FuzzFolder() + "/channel.sock")
    {
        server.SetSilenceTimeout(kWaitMs);
        FuzzCheck(server.Start(path,
                               [this](DWORD, WPARAM, const COPYDATASTRUCT& cds, LRESULT& result) {
                                   const auto* bytes = static_cast<const std::uint8_t*>(cds.lpData);
                                   std::lock_guard guard(lock);
                                   payloads.emplace_back(bytes, bytes + cds.cbData);
                                   result = 1;
                                   return true;
                               }),
                  "the channel's socket cannot be served");
    }
    ~CChannelWorld() { server.Stop(); }

    std::string path;
    CCopyDataServer server;
    std::mutex lock;
    std::vector<std::vector<std::uint8_t>> payloads;
};

bool IsSoundHead(const tagCOPYDATAHEAD& head)
{
    return head.dwMagic == kCopyDataHeadMagic && head.dwReserved == 0 && head.cbData <= kCopyDataMaxBytes;
}

}  // namespace

int FuzzDriverChannel(const std::uint8_t* data, std::size_t size)
{
    static CChannelWorld world;
    {
        std::lock_guard guard(world.lock);
        world.payloads.clear();
    }
    CUnixSocket peer;
    FuzzCheck(peer.Connect(world.path), "the channel's socket cannot be reached");
    peer.SendAll(data, size, CUnixSocket::DeadlineAfter(kWaitMs));
    ::shutdown(peer.Fd(), SHUT_WR);
    // The receiver closes once it has read everything and the peer said no more.
    const CUnixSocket::Deadline deadline = CUnixSocket::DeadlineAfter(kWaitMs);
    std::uint8_t replies[4096];
    while (peer.ReadSome(replies, sizeof replies) >= 0) FuzzCheck(std::chrono::steady_clock::now() < deadline, "the receiver never closed");

    std::lock_guard guard(world.lock);
    std::size_t at = 0;
    for (const std::vector<std::uint8_t>& payload : world.payloads) {
        tagCOPYDATAHEAD head{};
        FuzzCheck(at + sizeof head <= size, "a payload was handed over without its head");
        std::memcpy(&head, data + at, sizeof head);
        at += sizeof head;
        FuzzCheck(IsSoundHead(head) && head.cbData == payload.size() && at + payload.size() <= size &&
                      (payload.empty() || std::memcmp(data + at, payload.data(), payload.size()) == 0),
                  "a payload was handed over otherwise than it was sent");
        at += payload.size();
    }
    tagCOPYDATAHEAD next{};
    if (at + sizeof next <= size) {
        std::memcpy(&next, data + at, sizeof next);
        FuzzCheck(!IsSoundHead(next) || at + sizeof next + next.cbData > size, "a complete payload was not handed over");
    }
    return 0;
}
