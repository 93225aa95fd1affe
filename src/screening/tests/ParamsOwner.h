// A window standing in for a chart view: it keeps the 16 values of every WM_SET_GROUP_PARAMS.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "platform/ui/Wnd.h"
#include "platform/ui/WndStyles.h"
#include "screening/ScreeningMessages.h"

class CParamsOwner : public CWnd {
public:
    CParamsOwner() { CreateEx(0, nullptr, "owner", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SET_GROUP_PARAMS) {
            std::array<float, 16> values{};
            std::copy_n(reinterpret_cast<const float*>(lParam), 16, values.begin());
            received.push_back(values);
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<std::array<float, 16>> received;
};
