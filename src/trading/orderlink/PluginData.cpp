#include "trading/orderlink/PluginData.h"

#include "platform/base/CodePage.h"
#include "trading/orderlink/PluginComm.h"
#include "trading/orderlink/OrderClientMessages.h"
#include "trading/orderlink/PlugAutoTrade.h"

int CPluginData::SendText(int code, const std::string& text)
{
    const std::string payload = CPluginComm::MakePayload(code, Utf8ToCp950(text));
    return m_manager.GetChannel().SendData(payload.data(), static_cast<int>(payload.size()),
                                           CPluginComm::kClientSlot);
}

void CPluginData::OnData(int code, int length, const void* data)
{
    if (code == kClientMessageCode)
        m_manager.OnClientMessage(Cp950ToUtf8(std::string_view(static_cast<const char*>(data), static_cast<size_t>(length))));
}
