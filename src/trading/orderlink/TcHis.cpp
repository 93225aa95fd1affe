/*
 * Supplies the runtime class data that ties CTcHis to CTradeCommand.
 */
#include "trading/orderlink/TcHis.h"

IMPLEMENT_DYNAMIC(CTcHis, CTradeCommand)
