#include "trading/orderlink/TrustTexts.h"

#include <cstdlib>
#include <iterator>

namespace {

template <std::size_t N>
std::string TextAt(const char* const (&texts)[N], int code)
{
    return code >= 0 && code < static_cast<int>(N) ? texts[code] : "";
}

constexpr const char* kBuySell[] = {"買入", "賣出"};
constexpr const char* kOpenClose[] = {"開倉", "平倉", "平今"};
constexpr const char* kHedge[] = {"投機", "保值"};

}  // namespace

std::string GetOrderStateText(int state)
{
    switch (state) {
    case 'a': return "已經報入";
    case 'c': return "全部成交";
    case 'd': return "已經撤銷";
    case 'f': return "正在撤銷";
    case 'm':
    case 'q': return "系統撤銷";
    case 'n': return "正在申報";
    case 'p': return "部分成交";
    default: return "";
    }
}

std::string GetBuySellText(int code) { return TextAt(kBuySell, code); }
std::string GetOpenCloseText(int code) { return TextAt(kOpenClose, code); }
std::string GetHedgeText(int code) { return TextAt(kHedge, code); }

std::string GetOrderStateTextOf(const std::string& state)
{
    return state.empty() ? "" : GetOrderStateText(static_cast<unsigned char>(state[0]));
}

std::string GetBuySellTextOf(const std::string& code) { return GetBuySellText(std::atoi(code.c_str())); }
std::string GetOpenCloseTextOf(const std::string& code) { return GetOpenCloseText(std::atoi(code.c_str())); }
std::string GetHedgeTextOf(const std::string& code) { return GetHedgeText(std::atoi(code.c_str())); }
