// tagTC_TRADING_VIEW: what the conditional-order engine knows of the trading data, handed to it
// by value from the user-interface thread whenever the contracts or the ready accounts change:
// the broker contract label of each quote label, each contract's security (null when the store
// has none), the client ids logged in with their order link up, and the order pane's window,
// which hears of what the engine fires (null: none, and then nothing fires).
#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include "BaseObject/StkArray.h"
#include "platform/sys/WndHandle.h"

struct tagTC_TRADING_VIEW {
    std::unordered_map<std::string, std::string> contractOf;  // quote label -> contract label
    std::unordered_map<std::string, StkHandle> securityOf;    // contract label -> security
    std::set<std::string> readyClients;
    HWND hPane = nullptr;
};
