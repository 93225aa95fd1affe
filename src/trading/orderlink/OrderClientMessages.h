// The XML order messages between the program and the order client. Every outgoing message is
// one of these fixed templates with its values filled; a text value is XML-escaped, so the
// template stays as it is and a value cannot add markup. Texts are UTF-8 here; the channel
// carries them in CP950.
#pragma once

#include <array>
#include <map>
#include <string>

// The channel codes: a message of the client, an XML message to it, the quit notice.
constexpr int kClientMessageCode = 1001;
constexpr int kToClientCode = 10001;
constexpr int kQuitCode = 10003;
inline constexpr const char* kQuitText = "quit msg!";

// One received message: the attributes of the first Order under the root WISPTRADER.
class COrderClientMessage {
public:
    // False when the text is no XML or holds no such Order.
    bool Parse(const std::string& text);
    const std::string& GetAction() const { return m_strAction; }
    // The attribute of that exact name; empty when it is missing.
    std::string Get(const char* name) const;
    int GetInt(const char* name) const;

private:
    std::string m_strAction;
    std::map<std::string, std::string> m_attributes;
};

std::string XmlEscape(const std::string& text);

std::string FormatLookStrategyConnAnswer(const std::string& id, const std::string& strategyName,
                                         const std::string& posName, const std::string& label, bool found);
std::string FormatCmbPriceAnswer(const std::string& label, const std::string& price, const std::string& info);
std::string FormatAutolstPriceAnswer(const std::string& action, const std::string& label, const std::string& price,
                                     const std::string& id);
std::string FormatDelStrategyConnEcho(int id, const std::string& oper);
std::string FormatCloseAllStrategyConnNotice();
std::string FormatSendPosVal(int id, int number, float value);
std::string FormatUserInfo(const std::string& name, const std::string& password);
std::string FormatTimeZone(int hours);
std::string FormatRightLevel(int level);
// The months in the order of kContractMonthKeys.
std::string FormatCurMonth(const std::array<int, 8>& months);
// Before the driver reported its months: 4 for every near contract, 5 for every next one.
std::string DefaultCurMonth();
std::string FormatTradeTime(int begin, int end);
std::string FormatSpiritShow();
std::string FormatSendPrice(const std::string& marketLabel, const std::string& label, const std::string& price);
