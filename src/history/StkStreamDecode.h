// The daily market tables of a security turned from stored records (64-bit keys and integers)
// into record buffers of an int32 time and floats in display units, and three small queries on
// the same tables. Stateless; the tables lock themselves, so any thread may call.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "storage/QdbLayout.h"
#include "storage/compress/RecFld.h"

class CHisDataBuf;
class CStkMarket;
class CStk;

// Reads the security's records of the file kind (count 0: all, n > 0: the last n) from the
// market's table and decodes them into buffer (made when null). fields: the table's field
// records, for kinds 51 and 52. Returns the records decoded; 0 leaves the buffer as it was,
// except that a kind without a decoding empties a given buffer.
int DecodeStkStream(CStkMarket* market, const std::string& code, int kind, std::unique_ptr<CHisDataBuf>& buffer,
                    int count, std::vector<stg::struRECFLD>* fields);
// The decoding of DecodeStkStream for every kind but 4, over the bytes a table read gave.
// Returns the records decoded; -1 for a kind without a decoding or a schema block that does
// not fit the bytes (the buffer is then untouched).
int DecodeStoredRecords(int kind, const stg::ByteString& bytes, CHisDataBuf& buffer,
                        std::vector<stg::struRECFLD>* fields);

// The key's last record key and change stamp (both 0 when the security has no entry); nothing
// is written when the table is not open.
void QueryStkStorage(CStkMarket* market, const std::string& code, int kind, ULONGLONG* lastKey, ULONGLONG* stamp);
void QueryStkStorageOfStk(const CStk& stk, int kind, ULONGLONG* lastKey, ULONGLONG* stamp);
// The user value of the table's header; -1 when the table is not open.
LONGLONG GetStorageUserValue(CStkMarket* market, int kind);
