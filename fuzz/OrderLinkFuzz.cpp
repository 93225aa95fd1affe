// The order server's side of the order link and the order client's messages. The first byte
// picks: 0, the bytes of the order socket's stream as they come (cut into packets, inflated,
// deciphered, dispatched); 1, an answer: a 16-bit function code and its text, framed and
// enciphered as the project's order server frames them behind the connection-key push, then
// handed to an account of the trading data; 2, a message of the order client to the automatic
// trading manager.
#include <cstring>
#include <filesystem>
#include <memory>

#include "../tools/orderserver/OrderServerCodec.h"
#include "FuzzEntries.h"
#include "foundation/CipherDll.h"
#include "foundation/FileHelpers.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/RegistryStore.h"
#include "trading/orderlink/OrderFunctionName.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/PlugAutoTrade.h"
#include "trading/orderlink/TrustAccount.h"
#include "trading/orderlink/TrustData.h"

namespace {

constexpr const char* kPushKey = "20240315";
constexpr const char* kSessionKey = "session-key-1";

// The link of slot 0 with the stream handed to it straight, as its connection would.
class CFuzzOrderSocket : public COrderSocket {
public:
    CFuzzOrderSocket() : COrderSocket(0) { SetPushKey(kPushKey); }
    using COrderSocket::OnReceiveData;
};

// An installation with the stand-in cipher module, the trading data and the server's codec,
// made once.
struct COrderWorld {
    COrderWorld() : folder(FuzzFolder() + "/orderlink")
    {
        std::filesystem::create_directories(folder);
        std::error_code ec;
        std::filesystem::copy_file(LANWISP_FUZZ_CIPHER, folder + "/RoRorir2.so",
                                   std::filesystem::copy_options::overwrite_existing, ec);
        LoadCipherDll(folder);
        std::string error;
        FuzzCheck(codec.Load(folder, error), "the order server's codec cannot load the cipher");
    }
    std::string folder;
    COrderServerCodec codec;
    CInstalledObject<CTrustData> data;
};

COrderWorld& World()
{
    static COrderWorld world;
    return world;
}

void Feed(CFuzzOrderSocket& link, const std::string& bytes)
{
    if (!bytes.empty()) link.OnReceiveData(bytes.data(), static_cast<int>(bytes.size()));
}

void Answer(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return;
    std::int16_t function = 0;
    std::memcpy(&function, data, sizeof function);
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    COrderWorld& world = World();
    CTrustAccount* account = (*world.data).GetAccount(0);
    account->Reset();
    account->loggedIn = true;
    CFuzzOrderSocket link;
    link.SetAccount(account);
    Feed(link, world.codec.Encode(kFunctionSessionKey, 0, kSessionKey, kPushKey));
    Feed(link, world.codec.Encode(function, 7, text, kSessionKey));
}

}  // namespace

std::string FuzzOrderPacket(std::int16_t function, const std::string& text)
{
    const char* key = function == kFunctionSessionKey ? kPushKey : kSessionKey;
    return World().codec.Encode(function, 7, text, key);
}

int FuzzOrderLink(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    SetAppDir(World().folder);
    if (data[0] == 0) {
        CFuzzOrderSocket link;
        link.SetAccount((*World().data).GetAccount(0));
        Feed(link, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    } else if (data[0] == 1) {
        Answer(data + 1, size - 1);
    } else if (data[0] == 2) {
        PLUG_AUTOTRADE manager;
        manager.OnClientMessage(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    }
    SetAppDir("");
    ForgetUiCalls();
    return 0;
}
