#include "trading/orderlink/OrderClientMessages.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <pugixml.hpp>

namespace {

// printf into a text; every value given is one the caller has escaped already.
std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 0) + 1);
    std::vsnprintf(text.data(), text.size(), format, again);
    va_end(again);
    return std::string(text.data(), static_cast<std::size_t>(length > 0 ? length : 0));
}

const char* E(const std::string& escaped) { return escaped.c_str(); }

}  // namespace

bool COrderClientMessage::Parse(const std::string& text)
{
    m_strAction.clear();
    m_attributes.clear();
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size()))
        return false;
    const pugi::xml_node order = document.child("WISPTRADER").child("Order");
    if (!order)
        return false;
    for (const pugi::xml_attribute& attribute : order.attributes())
        m_attributes.emplace(attribute.name(), attribute.value());
    m_strAction = Get("action");
    return true;
}

std::string COrderClientMessage::Get(const char* name) const
{
    const auto found = m_attributes.find(name);
    return found == m_attributes.end() ? std::string() : found->second;
}

int COrderClientMessage::GetInt(const char* name) const
{
    return std::atoi(Get(name).c_str());
}

std::string XmlEscape(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&apos;"; break;
        default: escaped += c; break;
        }
    }
    return escaped;
}

std::string FormatLookStrategyConnAnswer(const std::string& id, const std::string& strategyName,
                                         const std::string& posName, const std::string& label, bool found)
{
    return Format("<WISPTRADER><Order action = \"LookStrategyConn\" ID = \"%s\" strategyname = \"%s\" posname = \"%s\" "
                  "stkLabel = \"%s\" return = \"%s\" /></WISPTRADER>",
                  E(XmlEscape(id)), E(XmlEscape(strategyName)), E(XmlEscape(posName)), E(XmlEscape(label)),
                  found ? "1" : "0");
}

std::string FormatCmbPriceAnswer(const std::string& label, const std::string& price, const std::string& info)
{
    return Format("<WISPTRADER><Order action = \"GetCMBPrice\" stkLabel = \"%s\" price = \"%s\" Info = \"%s\"/></WISPTRADER>",
                  E(XmlEscape(label)), E(XmlEscape(price)), E(XmlEscape(info)));
}

std::string FormatAutolstPriceAnswer(const std::string& action, const std::string& label, const std::string& price,
                                     const std::string& id)
{
    return Format("<WISPTRADER><Order action = \"%s\" stkLabel = \"%s\" price = \"%s\" ID = \"%s\" /></WISPTRADER>",
                  E(XmlEscape(action)), E(XmlEscape(label)), E(XmlEscape(price)), E(XmlEscape(id)));
}

std::string FormatDelStrategyConnEcho(int id, const std::string& oper)
{
    return Format("<WISPTRADER><Order action = \"DelStrategyConn\" ID = \"%d\" Oper = \"%s\" /></WISPTRADER>", id,
                  E(XmlEscape(oper)));
}

std::string FormatCloseAllStrategyConnNotice()
{
    return "<WISPTRADER><Order action = \"CloseAllStrategyConn\"/></WISPTRADER>";
}

std::string FormatSendPosVal(int id, int number, float value)
{
    return Format("<WISPTRADER><Order action = \"SendPosVal\" ID = \"%d\" posID = \"%d\" posval = \"%.2f\" /></WISPTRADER>",
                  id, number, static_cast<double>(value));
}

std::string FormatUserInfo(const std::string& name, const std::string& password)
{
    return Format("<Order action = \"UserInfo\" name = \"%s\" password = \"%s\" />", E(XmlEscape(name)),
                  E(XmlEscape(password)));
}

std::string FormatTimeZone(int hours)
{
    return Format("<WISPTRADER><Order action = \"TimeZone\" value = \"%d\" /></WISPTRADER>", hours);
}

std::string FormatRightLevel(int level)
{
    return Format("<WISPTRADER><Order action = \"QX\" value = \"%d\" /></WISPTRADER>", level);
}

std::string FormatCurMonth(const std::array<int, 8>& m)
{
    return Format("<WISPTRADER><Order action = \"CurMonth\" FITX1 = \"%d\" FITX2 = \"%d\" FIMTX1 = \"%d\" "
                  "FIMTX2 = \"%d\"  FITE1 = \"%d\" FITE2 = \"%d\" FITF1 = \"%d\" FITF2 = \"%d\" /> </WISPTRADER>",
                  m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7]);
}

std::string DefaultCurMonth()
{
    return FormatCurMonth({4, 5, 4, 5, 4, 5, 4, 5}) + " ";
}

std::string FormatTradeTime(int begin, int end)
{
    return Format("<WISPTRADER><Order action = \"TradeTime\" Begin = \"%d\", End = \"%d\" /></WISPTRADER>", begin, end);
}

std::string FormatSpiritShow()
{
    return "<WISPTRADER><Order action = \"SpiritShow\" /></WISPTRADER>";
}

std::string FormatSendPrice(const std::string& marketLabel, const std::string& label, const std::string& price)
{
    return Format("<WISPTRADER><Order action = \"SendPrice\" Mkt=\"%s\" stkLabel = \"%s\" price = \"%s\" /></WISPTRADER>",
                  E(XmlEscape(marketLabel)), E(XmlEscape(label)), E(XmlEscape(price)));
}
