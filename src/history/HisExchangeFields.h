// What the exports and imports of the history store share: the file kinds of the bar files, the
// name field, the choice of a time range and the loading of a security's bars.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "BaseObject/StkHisData.h"
#include "BaseObject/StkArray.h"
#include "foundation/FileTypes.h"

class CExportFile;
class CHisDataBuf;
class CStk;
class CStkData;
struct tagHIS_EXCHANGE_BLOCK;

// The file kind of bars of period kind 8, 4 or 3; null for another kind.
const tagFILE_TYPE* BarFileType(int kind);
// The period kind of a bar file's code; 0 for another code.
int BarKindOfFileCode(int code);
// The code page 950 form of the name cut at a character boundary to the field, zero-padded; a
// name that fills the field has no terminator.
void WriteNameField(char* field, size_t width, const std::string& name);
// The stored bars of the kind (wall-clock times); null when there are none.
std::unique_ptr<CStkHisData> LoadExchangeBars(CStk& stk, int kind);
// first .. last of the bars or records in the days from .. to (both 0: all); false when none.
bool SelectBarRange(const CStkHisData& bars, int kind, time32_t from, time32_t to, int& first, int& last);
bool SelectRecordRange(const CHisDataBuf& records, time32_t from, time32_t to, int& first, int& last);
// Why ImportHisDataFile would store none of a bar block's bars (kind 8, 4 or 3): no security by
// its label that a day file could create, or one the import cannot write to; empty when it can.
std::string HisBlockRefusal(const CStkData& store, const tagHIS_EXCHANGE_BLOCK& block, int kind);
// Writes each security's block with writeBlock (which returns its records, 0 for no block),
// stepping the shared progress, then the number of blocks at countAt. Returns the records.
int ExportBlocks(CExportFile& file, const StkArray& stks, ULONGLONG countAt, const std::function<int(CStk&)>& writeBlock);
