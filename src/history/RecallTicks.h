// A security's ticks of the day the windows show, and the recall files of every market that
// history recall reads them from: the dated quote files of the recalled day, opened when a day
// is recalled and closed when recall moves on or ends.
#pragma once

#include "BaseObject/StkArray.h"

class CStkData;
class CStkTickData;

// With recall, the recalled day's ticks from the security's market's recall file, until the
// recall time; otherwise today's from its market's tick store. The number loaded. Any thread:
// a recall file found damaged here is reported on the thread that opened the recall files, at
// once or at its next load.
int LoadStkTicks(const StkHandle& stk, CStkTickData& ticks, bool recall);
// Every market's recall file opened for the day (yyyymmdd), and each security's second quote
// record set to the quote recorded with its ticks (cleared first by the recall). User-interface
// thread; damaged files are reported and left as they are.
void OpenAllRecallFiles(CStkData& store, int day);
// Every market's recall file (recall) or quote file closed, the securities' offsets cleared.
void CloseAllRecallFiles(CStkData& store, bool recall);
