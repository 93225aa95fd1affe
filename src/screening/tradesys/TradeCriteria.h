// The measures a parameter sweep picks its best series by, and how the test window's criterion
// list maps onto them.
#pragma once

enum : int {
    BEST_TOTAL_PROFIT = 0,     // largest
    BEST_AVERAGE_PROFIT = 1,   // largest
    BEST_NO_LARGEST_WIN = 2,   // largest
    BEST_COEFFICIENT = 3,      // largest
    BEST_AVERAGE_WIN = 4,      // largest
    BEST_AVERAGE_LOSS = 5,     // smallest
    BEST_CRITERION_COUNT = 6,
};

// The list shows "總收益最大化", "平均收益最大化", "扣除最大盈利後收益最大化", "平均盈利最大化",
// "平均虧損最小化", "盈虧係數最大化": places 3 to 5 name the average win, the average loss and the
// coefficient, so each place maps to the criterion its label means. Out of range gives 0.
inline int CriterionOfListPlace(int place)
{
    constexpr int kCodes[BEST_CRITERION_COUNT] = {BEST_TOTAL_PROFIT,  BEST_AVERAGE_PROFIT, BEST_NO_LARGEST_WIN,
                                                  BEST_AVERAGE_WIN,   BEST_AVERAGE_LOSS,   BEST_COEFFICIENT};
    return place >= 0 && place < BEST_CRITERION_COUNT ? kCodes[place] : BEST_TOTAL_PROFIT;
}
