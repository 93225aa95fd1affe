// Lays the values of a record buffer over a series of bars for the formula engine: each bar takes
// the value of the record in its period (or, with carry, the last earlier one). Stateless.
#pragma once

#include "BaseObject/HisData.h"

class CHisDataBuf;

// values: one float per bar; bars before *firstValid keep what they held. field -1 takes the
// record's date ((year - 1900) * 10000 + mmdd); offset other than -1 takes the float at byte
// 4 + offset. limit in (0, barCount) fills only the first limit bars.
void AlignBufToBars(float* values, int* firstValid, const tagHISDATA* bars, int barCount,
                    const CHisDataBuf* buf, int field, int limit, int carry, int cycle, int offset);
