// The data kinds a formula run reads besides its bars, in the driver link's request numbering, so
// that a chart can ask the driver for what its formulas use: bit k of a run's word stands for
// kind k.
#pragma once

enum : int {
    FNC_DATA_QUOTE = 1,          // the live quote, its book and the day's ticks
    FNC_DATA_FINANCE = 9,        // the finance figures
    FNC_DATA_ORDER_STATS = 26,   // the exchange's order statistics
};

// The word of the data kinds built-in function id reads (0: its bars only).
int DataKindsOfFunc(int id);
