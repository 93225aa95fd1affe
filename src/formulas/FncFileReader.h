// CFncFileReader: parses the older binary formula files (".fnc") held in memory into new
// formula objects. Every read is bounds-checked: a record whose offsets or lengths point
// outside the file, or that claims more than the record can hold, makes the file damaged.
// One object per file; not thread-safe.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "formulas/Formula.h"

class CFncFileReader {
public:
    enum class Result { Read, Skipped, Damaged };

    explicit CFncFileReader(std::vector<BYTE> data) : m_data(std::move(data)) {}

    // The record count and the offsets of the records to read (at most kFncMaxRecords);
    // false when the head or the offset table is damaged.
    bool ReadHead(std::vector<int>& offsets) const;
    // Reads the record at a file offset; Skipped for an unknown kind code.
    Result ReadRecord(int offset, std::unique_ptr<CFormula>& formula) const;

private:
    struct Cursor;
    static void ReadKindArea(Cursor& in, CFormula& f, int kindCode);
    static void ReadTail(Cursor& in, CFormula& f);

    std::vector<BYTE> m_data;
};
