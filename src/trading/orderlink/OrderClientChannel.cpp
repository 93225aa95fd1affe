#include "trading/orderlink/OrderClientChannel.h"

#include "foundation/ProgramObject.h"

bool COrderClientChannel::SendPriceToOrderClient(const std::string& label, float price, int side)
{
    COrderClientChannel* channel = CProgramObject<COrderClientChannel>::Get();
    return channel != nullptr && channel->OnPrice(label, price, side);
}
