// Reading Alert.alt defensively: counts are checked against the bytes the file holds, so a
// damaged count ends the load with its message instead of reading on for a long time.
#pragma once

class CArchive;

// The smallest stored CAlertStk record: version, a 12-byte key, one time.
constexpr int kAlertStkMinBytes = 4 + 12 + 4;
// The smallest stored CAlertRecord record.
constexpr int kAlertRecordMinBytes = 4 + 12 + 1 + 8 + 4 + 4 + 4 + 20;

// An int32 count of items of at least itemBytes each; a negative count, or one that the file's
// length cannot hold, raises the archive's bad-data exception.
int ReadAlertCount(CArchive& ar, int itemBytes);
[[noreturn]] void ThrowDamagedAlertFile(const CArchive& ar);
