// Opening tables for the storage tests.
#pragma once

#include <memory>
#include <string>

#include "storage/TSStorage.h"

namespace stg::test {

// Returns null when Open fails, so a test must assert the pointer before using the table.
inline std::unique_ptr<CTSStorage> OpenTable(const std::string& path, BYTE kind, DWORD keepUnits = 0,
                                             bool changeLog = true, CTSStorage::DiskIOFactory makeFile = {})
{
    auto table = std::make_unique<CTSStorage>(std::move(makeFile));
    if (!table->Open(path, "TW", kind, keepUnits, changeLog, true)) return nullptr;
    return table;
}

// The length goes to Write in bytes, not records, and has to fit a DWORD.
inline EWriteResult WriteRecords(CTSStorage& table, const std::string& key, const ByteString& records,
                                 DWORD unitRecords = 0, bool resend = false)
{
    return table.Write(key, unitRecords, records.data(), static_cast<DWORD>(records.size()), resend, true);
}

// What ReadRange reports is not passed on, so a test judges by the bytes alone.
inline ByteString ReadAll(CTSStorage& table, const std::string& key)
{
    ByteString out;
    table.ReadRange(key, out, 0, kAllKeys);
    return out;
}

}  // namespace stg::test
