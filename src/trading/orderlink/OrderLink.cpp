#include "trading/orderlink/OrderLink.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "foundation/BCGPRegImpl.h"
#include "foundation/CipherDll.h"
#include "foundation/FileHelpers.h"
#include "foundation/ProgramObject.h"
#include "platform/base/File.h"
#include "platform/base/PathMap.h"
#include "platform/sys/UiService.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TrustData.h"

namespace {

constexpr const char* kNoCipherMessage = "系統檔案不全，請重新安裝";
constexpr const char* kNoPushKeyMessage = "沒有設定委託連線的推送金鑰，無法連線委託伺服器";
constexpr std::size_t kPushKeyLength = 8;

struct tagORDER_LINKS {
    std::array<std::unique_ptr<COrderSocket>, kOrderLinkSlots> links;
    tagCONNECTOR_PROXY proxy;
    std::map<int, LinkStateListener> listeners;
    int nNextListener = 1;
};

tagORDER_LINKS& Links()
{
    static tagORDER_LINKS links;
    return links;
}

bool IsSlot(int nSlot)
{
    return nSlot >= 0 && nSlot < kOrderLinkSlots;
}

std::unique_ptr<COrderSocket>& LinkOf(int nSlot)
{
    return Links().links[static_cast<std::size_t>(nSlot)];
}

// LoadCipherDll tells of a module that cannot be loaded; a missing one is told here.
bool LoadCipher()
{
    const std::string folder = MapPath(GetAppDir());
    if (LoadCipherDll(folder))
        return true;
    if (!CFile::Exists(folder + "/" + kCipherModuleName))
        AfxMessageBox(kNoCipherMessage, MB_OK | MB_ICONERROR);
    return false;
}

CTrustAccount* AccountOf(int nSlot)
{
    const CTrustData* pData = CProgramObject<CTrustData>::Get();
    return pData != nullptr ? pData->GetAccount(nSlot) : nullptr;
}

void ApplySettings(COrderSocket& link, CTrustAccount* pAccount, const std::string& strPushKey)
{
    link.SetProxy(Links().proxy);
    link.SetReconnectPolicy(CConnector::kHostRoundRobin, CConnector::kNoLimit);
    link.SetIdleTimeout(kOrderLinkIdleSeconds);
    link.SetReconnectInterval(kOrderLinkRetrySeconds);
    link.SetAccount(pAccount);
    link.SetPushKey(strPushKey);
}

// A slot whose server was never chosen uses slot 0's.
void TakeFirstAccountsServer(CTrustAccount& account)
{
    const CTrustAccount* pFirst = AccountOf(0);
    if (!account.addr.empty() || account.GetSlot() == 0 || pFirst == nullptr)
        return;
    account.addr = pFirst->addr;
    account.port = pFirst->port;
    account.addr1 = pFirst->addr1;
    account.port1 = pFirst->port1;
}

}  // namespace

bool ReadPushKey(std::string& rKey)
{
    CBCGPRegImpl registry;
    std::string key;
    if (!registry.Open(kOrderLinkKey, FALSE) || !registry.ReadString(kPushKeyValue, key))
        return false;
    if (key.size() != kPushKeyLength || !std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    rKey = key;
    return true;
}

bool OpenOrderLink(int nSlot)
{
    if (!IsSlot(nSlot) || !LoadCipher())
        return false;
    std::string pushKey;
    if (!ReadPushKey(pushKey)) {
        AfxMessageBox(kNoPushKeyMessage, MB_OK | MB_ICONERROR);
        return false;
    }
    CTrustAccount* pAccount = AccountOf(nSlot);
    if (pAccount == nullptr)
        return false;
    std::unique_ptr<COrderSocket>& link = LinkOf(nSlot);
    if (link == nullptr) {
        link = std::make_unique<COrderSocket>(nSlot);
    } else {
        link->Disconnect();
        link->SetConnecting(false);
    }
    ApplySettings(*link, pAccount, pushKey);
    link->SetConnecting(true);
    TakeFirstAccountsServer(*pAccount);
    if (pAccount->addr.empty())
        return false;
    link->ClearHosts();
    link->AddHost(pAccount->addr, pAccount->port);
    link->AddHost(pAccount->addr1, pAccount->port1);
    return link->StartConnection();
}

int CheckOrderLink(int nSlot, bool bConnect)
{
    if (!IsSlot(nSlot))
        return 0;
    COrderSocket* pLink = LinkOf(nSlot).get();
    if (pLink != nullptr && pLink->IsConnected())
        return 1;
    if (!bConnect)
        return 0;
    if (pLink == nullptr)
        OpenOrderLink(nSlot);
    else
        pLink->StartConnection();
    return 0;
}

void CloseOrderLink(int nSlot)
{
    if (!IsSlot(nSlot) || LinkOf(nSlot) == nullptr || LinkOf(nSlot)->IsConnecting())
        return;
    LinkOf(nSlot)->Disconnect();
    LinkOf(nSlot).reset();
}

void ReleaseOrderLinks()
{
    for (auto& link : Links().links)
        link.reset();
}

COrderSocket* GetOrderLink(int nSlot)
{
    return IsSlot(nSlot) ? LinkOf(nSlot).get() : nullptr;
}

void ReloginOrderLink(int nSlot)
{
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    const CTrustAccount* account = data != nullptr ? data->GetAccount(nSlot) : nullptr;
    COrderSocket* link = GetOrderLink(nSlot);
    if (account != nullptr && link != nullptr && !account->password.empty())
        link->Login(account->companyID, account->clientID, account->password);
}

void SetOrderLinkProxy(const tagCONNECTOR_PROXY& proxy)
{
    Links().proxy = proxy;
}

int AddLinkStateListener(LinkStateListener listener)
{
    const int id = Links().nNextListener++;
    Links().listeners.emplace(id, std::move(listener));
    return id;
}

void RemoveLinkStateListener(int nId)
{
    Links().listeners.erase(nId);
}

void NotifyLinkState(bool bConnected, int nSlot)
{
    for (const auto& [id, listener] : Links().listeners)
        listener(bConnected, nSlot);
}
