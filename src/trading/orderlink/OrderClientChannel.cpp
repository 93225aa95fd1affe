#include "trading/orderlink/OrderClientChannel.h"

#include <cstring>

#include "foundation/DataWnd.h"
#include "foundation/ProgramObject.h"
#include "trading/orderlink/OrderClientMessages.h"
#include "quotedriver/ProcessTable.h"
#include "trading/orderlink/PlugAutoTrade.h"

COrderClientChannel::~COrderClientChannel()
{
    MyRelease();
}

bool COrderClientChannel::SendPriceToOrderClient(const std::string& label, float price, int side)
{
    COrderClientChannel* channel = CProgramObject<COrderClientChannel>::Get();
    return channel != nullptr && channel->OnPrice(label, price, side);
}

bool COrderClientChannel::Open(DWORD pid)
{
    if (IsUp())
        return true;
    return MyInit(ProcessTableName(pid), ProcessLockName(pid), kPluginChannelSlot) == 1;
}

std::string COrderClientChannel::MakePayload(int code, const std::string& cp950)
{
    std::string payload(sizeof(tagORDER_CLIENT_HEAD) + cp950.size() + kSlackBytes, '\0');
    tagORDER_CLIENT_HEAD head{};
    head.nCode = code;
    head.nLength = static_cast<std::int32_t>(cp950.size());
    std::memcpy(payload.data(), &head, sizeof head);
    std::memcpy(payload.data() + sizeof head, cp950.data(), cp950.size());
    return payload;
}

bool COrderClientChannel::ReadPayload(const void* data, int length, std::string& cp950)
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

void COrderClientChannel::OnData(const void* data, int length, int)
{
    std::string cp950;
    if (m_pReceiver && ReadPayload(data, length, cp950))
        m_pReceiver->SendData(kClientMessageCode, static_cast<int>(cp950.size()), cp950.data());
}

bool COrderClientChannel::OnPrice(const std::string& label, float price, int)
{
    PLUG_AUTOTRADE* manager = PLUG_AUTOTRADE::GetInstance();
    return manager != nullptr && manager->SendPriceToOrderClient(label, price) == 0;
}
