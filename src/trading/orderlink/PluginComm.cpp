#include "trading/orderlink/PluginComm.h"

#include <cstring>

#include "foundation/DataWnd.h"
#include "trading/orderlink/OrderClientMessages.h"
#include "quotedriver/ProcessTable.h"

CPluginComm::~CPluginComm()
{
    MyRelease();
}

bool CPluginComm::Open(DWORD pid)
{
    if (IsUp())
        return true;
    return MyInit(ProcessTableName(pid), ProcessLockName(pid), kPluginChannelSlot) == 1;
}

std::string CPluginComm::MakePayload(int code, const std::string& cp950)
{
    std::string payload(sizeof(tagORDER_CLIENT_HEAD) + cp950.size() + kSlackBytes, '\0');
    tagORDER_CLIENT_HEAD head{};
    head.nCode = code;
    head.nLength = static_cast<std::int32_t>(cp950.size());
    std::memcpy(payload.data(), &head, sizeof head);
    std::memcpy(payload.data() + sizeof head, cp950.data(), cp950.size());
    return payload;
}

bool CPluginComm::ReadPayload(const void* data, int length, std::string& cp950)
{
    tagORDER_CLIENT_HEAD head{};
    if (length < static_cast<int>(sizeof head))
        return false;
    std::memcpy(&head, data, sizeof head);
    if (head.nCode != kClientMessageCode || head.nLength < 0 || head.nLength >= kMaxTextBytes ||
        head.nLength > length - static_cast<int>(sizeof head))
        return false;
    cp950.assign(static_cast<const char*>(data) + sizeof head, static_cast<std::size_t>(head.nLength));
    return true;
}

void CPluginComm::OnData(const void* data, int length, int)
{
    std::string cp950;
    if (m_pReceiver && ReadPayload(data, length, cp950))
        m_pReceiver->SendData(kClientMessageCode, static_cast<int>(cp950.size()), cp950.data());
}
