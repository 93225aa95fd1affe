// The order protocol's function codes (one code names a request and its answer; pushes have
// their own) and the names the order log gives them.
#pragma once

#include <string>

enum EOrderFunction : short {
    kFunctionSessionKey = 100,
    kFunctionParameterPush = 101,
    kFunctionLogOff = 104,
    kFunctionLogin = 6011,
    kFunctionFunds = 6012,
    kFunctionHistory = 6013,
    kFunctionPositions = 6014,
    kFunctionFundFlow = 6016,
    kFunctionVarieties = 6018,
    kFunctionOrders = 6019,
    kFunctionOrderStatus = 6020,
    kFunctionPlaceOrder = 6021,
    kFunctionCancelOrder = 6022,
    kFunctionTradePassword = 6023,
    kFunctionFundsPassword = 6024,
    kFunctionSysDate = 6030,
    kFunctionClientCode = 6040,
    kFunctionMaxOpen = 6044,
    kFunctionStoredHistory = 6053,
    kFunctionMaxClose = 6068,
    kFunctionConfirmStatement = 6071,
    kFunctionStatement = 6072,
    kFunctionOrderPush = 8002,
    kFunctionCancelPush = 8003,
    kFunctionFillPush = 8008,
};

// The name of a function code; any other code gives "未定義代碼:" and the code in decimal.
std::string GetOrderFunctionName(int nCode);
