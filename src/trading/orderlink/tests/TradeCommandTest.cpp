#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "BaseObject/Stk.h"
#include "BaseObject/StkReport.h"
#include "trading/orderlink/TradeCommand.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct TriggerCase {
    const char* what;
    int stat;
    int cmpDirect;
    int dynaIndex;
    float trigerPrice;
    float quote;  // the value of quote field dynaIndex (when it is one)
    bool fires;
};

TEST(TradeCommand, IsTriggeredOnlyWhenArmedAndTheQuotedPriceCrosses)
{
    const TriggerCase cases[] = {
        {"equal, at or above", 3, 0, 7, 17500, 17500, true},
        {"equal, at or below", 3, 1, 7, 17500, 17500, true},
        {"above", 3, 0, 7, 17500, 17501, true},
        {"not yet above", 3, 0, 7, 17500, 17499, false},
        {"below", 3, 1, 7, 17500, 17499, true},
        {"not yet below", 3, 1, 7, 17500, 17501, false},
        {"best bid", 3, 0, 28, 98, 98.5f, true},
        {"best ask", 3, 1, 34, 99, 98.5f, true},
        {"waiting", 0, 0, 7, 100, 200, false},
        {"paused", 1, 0, 7, 100, 200, false},
        {"removed", 2, 0, 7, 100, 200, false},
        {"fired", 4, 0, 7, 100, 200, false},
        {"pair fired", 5, 0, 7, 100, 200, false},
        {"refused", 6, 0, 7, 100, 200, false},
        {"invalid state", 7, 0, 7, 100, 200, false},
        {"follow-fill", 3, 2, 7, 100, 200, false},
        {"invalid comparison", 3, 3, 7, 100, 200, false},
        {"no bid yet, trigger 0", 3, 1, 28, 0, 0, false},
        {"no bid yet, trigger above", 3, 1, 28, 100, 0, false},
        {"negative quote", 3, 1, 7, 100, -1, false},
        {"quote not a number", 3, 1, 7, 100, kNaN, false},
        {"trigger not a number", 3, 0, 7, kNaN, 100, false},
        {"no quote field", 3, 0, 59, 100, 200, false},
        {"negative field", 3, 0, -1, 100, 200, false},
        {"time field", 3, 0, 2, 100, 200, false},
    };
    for (const TriggerCase& c : cases) {
        auto stk = std::make_shared<CStk>();
        SetReportFloat(stk->GetReport(), c.dynaIndex, c.quote);
        CTradeCommand command;
        command.stat = c.stat;
        command.cmpDirect = c.cmpDirect;
        command.dynaIndex = c.dynaIndex;
        command.trigerPrice = c.trigerPrice;
        EXPECT_EQ(command.IsTriggered(stk), c.fires) << c.what;
    }
}

TEST(TradeCommand, IsTriggeredWithoutSecurityNeverFires)
{
    CTradeCommand command;
    command.stat = 3;
    command.dynaIndex = 7;
    EXPECT_FALSE(command.IsTriggered(nullptr));
}

}  // namespace
