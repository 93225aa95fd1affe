// The daily quote file that the driver keeps beside the program, "System\cfg\whid-quote.txt":
// code page 950 text, one security's quote of one day per line, fields separated by ",":
// label (market code and code), name, date (year, month and day separated by "-" or "/"),
// previous close, open, high, low, close, and volume and amount on lines of exactly ten fields.
// Lines starting with ";" are comments; lines of fewer than eight fields are ignored. Stateless
// and thread-safe.
#pragma once

#include <string>
#include <vector>

// One line of the file.
struct tagDAILY_QUOTE {
    std::string strMarket;  // two letters
    std::string strCode;
    std::string strName;
    int nDate = 0;          // yyyymmdd; 0 when the date field is not three numbers of a date
    float fPrevClose = 0;
    float fOpen = 0;
    float fHigh = 0;
    float fLow = 0;
    float fClose = 0;
    float fVolume = 0;
    float fAmount = 0;
};

constexpr const char* kDailyQuoteFile = "cfg\\whid-quote.txt";  // in the System folder

// A line (UTF-8, without its line end) as an entry; false for a comment or a short line.
// Numbers that do not read are 0, whatever the program's locale.
bool ParseDailyQuoteLine(const std::string& line, tagDAILY_QUOTE& quote);
// Appends the file's entries; nothing when the file does not exist or cannot be read.
void ReadDailyQuoteFile(const std::string& path, std::vector<tagDAILY_QUOTE>& quotes);
