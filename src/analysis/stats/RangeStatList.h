// tagRANGE_STAT_LIST: the range statistics' list record, the program's one being
// CProgramObject<tagRANGE_STAT_LIST>, zeroed for the run. The statistics dialog computes its rows
// afresh each time, so the record has no field yet.
#pragma once

struct tagRANGE_STAT_LIST {};
