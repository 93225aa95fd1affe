#include "platform/sys/HostLookup.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>
#include <mutex>
#include <thread>

#include "platform/sys/MessageApi.h"
#include "platform/sys/SocketErrors.h"

struct CHostLookup::tagSTATE {
    std::mutex lock;
    int nError = 0;
    std::vector<tagSOCKET_ADDRESS> addresses;
};

namespace {

// Workers still looking up when the program ends must not post into a torn-down window table:
// the mark's destructor sets the flag at exit, under the lock a worker posts under. The flag
// itself is never freed, since a worker may outlive every static.
struct tagLOOKUP_EXIT {
    std::mutex lock;
    bool bEnded = false;
};

struct tagLOOKUP_EXIT_MARK {
    tagLOOKUP_EXIT* pExit;
    ~tagLOOKUP_EXIT_MARK()
    {
        const std::lock_guard<std::mutex> guard(pExit->lock);
        pExit->bEnded = true;
    }
};

tagLOOKUP_EXIT& LookupExit()
{
    static tagLOOKUP_EXIT* const s_pExit = new tagLOOKUP_EXIT;
    static const tagLOOKUP_EXIT_MARK s_mark{s_pExit};
    return *s_pExit;
}

std::vector<tagSOCKET_ADDRESS> CopyAddresses(const addrinfo* list)
{
    std::vector<tagSOCKET_ADDRESS> addresses;
    for (const addrinfo* item = list; item != nullptr; item = item->ai_next) {
        tagSOCKET_ADDRESS address;
        if (item->ai_family == AF_INET) {
            const auto* in = reinterpret_cast<const sockaddr_in*>(item->ai_addr);
            std::memcpy(address.bytes, &in->sin_addr, 4);
        } else if (item->ai_family == AF_INET6) {
            const auto* in6 = reinterpret_cast<const sockaddr_in6*>(item->ai_addr);
            std::memcpy(address.bytes, &in6->sin6_addr, 16);
            address.bIPv6 = true;
        } else {
            continue;
        }
        addresses.push_back(address);
    }
    return addresses;
}

}  // namespace

CHostLookup::CHostLookup(const std::string& strHost, bool bIPv4Only, HWND hWnd, UINT message,
                         WPARAM wParam)
    : m_pState(std::make_shared<tagSTATE>())
{
    tagLOOKUP_EXIT& exit = LookupExit();
    std::thread([state = m_pState, strHost, bIPv4Only, hWnd, message, wParam, &exit] {
        addrinfo hints{};
        hints.ai_family = bIPv4Only ? AF_INET : AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* list = nullptr;
        const int result = getaddrinfo(strHost.c_str(), nullptr, &hints, &list);
        {
            const std::lock_guard<std::mutex> guard(state->lock);
            state->nError = WsaErrorFromLookup(result);
            if (result == 0)
                state->addresses = CopyAddresses(list);
            if (state->nError == 0 && state->addresses.empty())
                state->nError = WSANO_DATA;
        }
        if (list != nullptr)
            freeaddrinfo(list);
        const std::lock_guard<std::mutex> guard(exit.lock);
        if (!exit.bEnded)
            ::PostMessage(hWnd, message, wParam, 0);
    }).detach();
}

CHostLookup::~CHostLookup() = default;

int CHostLookup::Error() const
{
    const std::lock_guard<std::mutex> guard(m_pState->lock);
    return m_pState->nError;
}

std::vector<tagSOCKET_ADDRESS> CHostLookup::Addresses() const
{
    const std::lock_guard<std::mutex> guard(m_pState->lock);
    return m_pState->addresses;
}
