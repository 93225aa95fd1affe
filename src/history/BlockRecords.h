// The record access of the block history files: an entry's records lie in numbered blocks of R
// records each; blocks are handed out from the header's counter and never given back. The file
// is the caller's (open); not locked.
#pragma once

#include <string>
#include <vector>

#include "history/HisFileHead.h"

class CDiskIO;

// An entry's record count (clamped to 0..B x R) and its B block numbers; false on a read error.
bool ReadHisEntry(CDiskIO& file, const tagHISFILE_HEAD& head, LONGLONG entryOffset, int* count,
                  std::vector<WORD>* blocks);
// Records [start, start + want) of an entry holding total (start -1: the last want) into out,
// which holds want records; the number read, 0 on a file error.
int ReadBlockRecords(CDiskIO& file, const tagHISFILE_HEAD& head, const WORD* blocks, void* out,
                     int recordSize, int total, int want, int start);
// Writes writeCount records at index start, makes the count newTotal and assigns blocks as
// needed (append: room only for the records written past oldCount). blocks (B numbers) is
// updated in place. The number written; 0 when the entry or the file has no room.
int WriteBlockRecords(CDiskIO& file, const tagHISFILE_HEAD& head, LONGLONG entryOffset, WORD* blocks,
                      const void* data, int recordSize, int oldCount, int start, int newTotal,
                      int writeCount, bool append);

// Empties the open file and writes a new header of the type and 16384 empty entries.
bool WriteEmptyHisFile(CDiskIO& file, int type);
// Renames a damaged file to "<path>.err" (or "<path>.<n>.err") and says so in a message.
void SetAsideHisFile(const std::string& path);
