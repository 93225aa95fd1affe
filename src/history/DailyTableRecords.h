// The daily tables of the older block files (kind 20 extended day data, 21 margin trading, 22
// institutional investors, 23 foreign investors, 24 main-force holdings) read per security.
// User-interface thread, like the files.
#pragma once

class CHisDataBuf;
class CStk;

// The record size of a daily table kind; 0 for another kind.
int DailyTableRecordSize(int kind);
// Fills buffer with the security's records of the table; returns their number (0 when none).
// fixTimes: records without a date get 86400, reported once.
int LoadDailyTableRecords(CStk& stk, int kind, CHisDataBuf& buffer, bool fixTimes);
