// CHisFileMarket: what the history files need of their market: its code, its securities and
// the per-security entry offsets of the block files. The market implements it; the history
// files call it on the user-interface thread only.
#pragma once

#include <string>
#include <vector>

class CHisFileMarket {
public:
    virtual ~CHisFileMarket() = default;
    virtual std::string GetMarketCode() const = 0;
    // The codes of the market's securities in the market's order (by code).
    virtual std::vector<std::string> GetStkCodes() const = 0;
    virtual bool HasStk(const std::string& code) const = 0;
    // False when no security of the market has the code.
    virtual bool SetEntryOffset(const std::string& code, int file, int offset) = 0;
    virtual void ClearEntryOffsets(int file) = 0;
    // A directory entry whose code names no security: kept under market code + code (an
    // existing label is not replaced).
    virtual void AddOrphanEntry(int file, const std::string& label, int offset) = 0;
};
