// Exports and imports of the stored history (docs/formats/history-exchange.md): bars of one
// period kind (8 day, 4 five-minute, 3 one-minute) in the binary exchange file and as texts in
// the text formats, the extended day data and the daily tables (kinds 21 to 24). They run on
// the user-interface thread, step the shared progress bar per security or block, let waiting
// messages through and stop once the shared stop flag is raised (HisExchangeProgress.h). from
// and to: 0 and 0 for everything, else the first and the last day taken. Imports hand what they
// read to SaveHisData (mode 0 overwrite, 1 add what is missing, 2 overwrite from .. to only)
// and count what it took; a file error shows the file message and ends a run with what it
// counted. 0 when a file cannot be opened.
#pragma once

#include <string>

#include "BaseObject/HisData.h"
#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"

class CStk;
class CStkHisData;
struct tagHIS_TEXT_REPORT;
struct tagTXTDATA_FORMAT;

// How the text lines of an export are laid out: the separator, the date form, the time of
// minute bars and, in one-file texts, the code (with the market code) and the name in front.
struct tagHIS_TEXT_LAYOUT {
    std::string separator = " ";
    int nDateFormat = 0;
    bool bTime = false;
    bool bPrefix = false;
    bool bName = false;
    bool bMarketLabel = false;
};
tagHIS_TEXT_LAYOUT MakeHisTextLayout(const tagTXTDATA_FORMAT& format, int kind, bool oneFile);

// Bars written to the exchange file; securities without bars in the range are left out.
int ExportHisDataFile(const StkArray& stks, int kind, const std::string& path, time32_t from, time32_t to);
// Lines written in the export text format: one file (path) for all securities, or one file per
// security in the folder path ("<label>.<ext>"). Bars without a date are not written. enabled
// must be 1.
int ExportHisText(const StkArray& stks, int kind, const std::string& path, time32_t from, time32_t to,
                  bool adjustRights, bool append, int enabled);
std::string FormatHisTextLine(const CStk& stk, const tagHISDATA& bar, const tagHIS_TEXT_LAYOUT& layout);
// A security's text file; a write error ends it quietly with the lines written.
int WriteHisTextFile(const std::string& path, const CStk& stk, const tagHISDATA* bars, int count, bool append,
                     const tagHIS_TEXT_LAYOUT& layout);
// Records written with their first `values` (1 to 13) extended values.
int ExportExtDataFile(const StkArray& stks, const std::string& path, int values, time32_t from, time32_t to);
int ExportDailyTables(const StkArray& stks, int kind, const std::string& path, time32_t from, time32_t to);

// A bar exchange file of any of the three kinds (its head says which). A day file creates the
// securities it names that a known market lacks; report: "匯入 %d 個股票" when it did.
int ImportHisDataFile(const std::string& path, int mode, time32_t from, time32_t to, bool report);
// Text imports read lines of real calendar days (1970 .. 2030) with numbers in their value
// fields and a positive close; every other line, a line of a time the text already gave, and a
// security the store cannot write to are refused, and said so in the report when one is given.

// A one-file text of many securities in the import format, as a bar exchange file of the kind
// in binaryPath, which must not exist. 1 when converted, 0 otherwise.
int ConvertHisTextToFile(int kind, const std::string& textPath, const std::string& binaryPath);
// The import page's one-file text: converted into a new "quote-<process id>.tmp" of the
// program's private folder, imported as ImportHisDataFile does and removed; "數據有誤，匯入中止" when it cannot be
// converted. The lines of a security the import could not store are refused before anything is
// written.
int ImportMultiStkText(int kind, const std::string& textPath, int mode, time32_t from, time32_t to,
                       tagHIS_TEXT_REPORT* report = nullptr);
// Each security's text file "<folder>\<label>.<ext>" in the import format. enabled must be 1. A
// security the store cannot write to is refused before its file is read.
int ImportHisTextFiles(const StkArray& stks, int kind, const std::string& folder, int mode, time32_t from,
                       time32_t to, int enabled, tagHIS_TEXT_REPORT* report = nullptr);
// The bars of a security's text file.
int ReadHisTextFile(int kind, CStkHisData& bars, const std::string& path, tagHIS_TEXT_REPORT* report = nullptr);
// Why bars of the kind (8, 4, 3) cannot be imported into the security, naming it: its market's
// tables hold its bars, or its market has no block files; empty when they can.
std::string HisImportRefusal(const CStk& stk, int kind);
// Merges each record's values 1 .. N into the stored extended day data of its day.
int ImportExtDataFile(const std::string& path, int mode, time32_t from, time32_t to);
int ImportDailyTables(const std::string& path, int mode, time32_t from, time32_t to);
// Ascending by time.
void SortHisBars(CStkHisData& bars);
