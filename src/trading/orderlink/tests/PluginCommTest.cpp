#include "trading/orderlink/PluginComm.h"

#include <gtest/gtest.h>

#include <cstring>

#include "trading/orderlink/OrderClientMessages.h"

namespace {

std::string Head(int code, int length)
{
    tagORDER_CLIENT_HEAD head{};
    head.nCode = code;
    head.nLength = length;
    return std::string(reinterpret_cast<const char*>(&head), sizeof head);
}

// Code at 0, nothing at 4, the length at 8, the text at 12, then 300 slack bytes.
TEST(PluginComm, AnOutgoingPayloadIsItsHeadItsTextAndThreeHundredSlackBytes)
{
    for (const std::string& text : {std::string(), std::string("quit msg!"), std::string(299, 'x')}) {
        const std::string payload = CPluginComm::MakePayload(kQuitCode, text);
        ASSERT_EQ(payload.size(), text.size() + 312) << text.size();
        const char length[4] = {static_cast<char>(text.size() & 0xFF), static_cast<char>(text.size() >> 8), 0, 0};
        EXPECT_EQ(payload, std::string("\x13\x27\0\0", 4) + std::string(4, '\0') + std::string(length, 4) + text +
                               std::string(300, '\0'))
            << text.size();
    }
}

TEST(PluginComm, OnlyAClientMessageThatFitsItsPayloadAndStaysUnderThreeHundredBytesIsTaken)
{
    struct {
        const char* name;
        std::string payload;
        bool taken;
        std::size_t textBytes;
    } const cases[] = {
        {"299 bytes", Head(kClientMessageCode, 299) + std::string(299, 'a'), true, 299},
        {"300 bytes", Head(kClientMessageCode, 300) + std::string(300, 'a'), false, 0},
        {"empty", Head(kClientMessageCode, 0), true, 0},
        {"with slack", Head(kClientMessageCode, 3) + "abc" + std::string(300, '\0'), true, 3},
        {"shorter than declared", Head(kClientMessageCode, 10) + "abc", false, 0},
        {"shorter than its head", Head(kClientMessageCode, 0).substr(0, 11), false, 0},
        {"negative length", Head(kClientMessageCode, -1) + "abc", false, 0},
        {"another code", Head(kToClientCode, 3) + "abc", false, 0},
    };
    for (const auto& c : cases) {
        std::string text = "left over";
        EXPECT_EQ(CPluginComm::ReadPayload(c.payload.data(), static_cast<int>(c.payload.size()), text), c.taken)
            << c.name;
        if (c.taken)
            EXPECT_EQ(text, c.payload.substr(12, c.textBytes)) << c.name;
    }
}

}  // namespace
