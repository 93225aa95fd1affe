// The order protocol's function codes (one code names a request and its answer; pushes have
// their own) and the names the order log gives them.
#pragma once

#include <string>

enum EOrderFunction : short {
    kFunctionSessionKey = 100,
    kFunctionOrderPush = 8002,
    kFunctionCancelPush = 8003,
    kFunctionFillPush = 8008,
};

// The name of a function code; any other code gives "未定義代碼:" and the code in decimal.
std::string GetOrderFunctionName(int nCode);
