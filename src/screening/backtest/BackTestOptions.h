// The system options a back-test reads: the bars loaded per security and the success-rate
// test's target (bars, percent), which the back-test's signal statistics share. Read on the
// run's thread; the option blocks are only written from the option sheet between runs.
#pragma once

// "TestBars": 0 loads every bar.
int BackTestBarCount();
int BackTestTargetPeriod();
float BackTestTargetProfit();
