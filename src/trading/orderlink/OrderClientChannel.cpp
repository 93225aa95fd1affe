#include "trading/orderlink/OrderClientChannel.h"

#include "foundation/ProgramObject.h"
#include "trading/orderlink/PlugAutoTrade.h"

bool COrderClientChannel::SendPriceToOrderClient(const std::string& label, float price, int side)
{
    COrderClientChannel* channel = CProgramObject<COrderClientChannel>::Get();
    return channel != nullptr && channel->OnPrice(label, price, side);
}

bool COrderClientChannel::OnPrice(const std::string& label, float price, int)
{
    PLUG_AUTOTRADE* manager = PLUG_AUTOTRADE::GetInstance();
    return manager != nullptr && manager->SendPriceToOrderClient(label, price) == 0;
}
