// A table file as found on disk: opened (set aside when damaged), every key read every way, then
// new records written to a new key and to the first key must read back, also after a
// compaction and a reopen.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "FuzzEntries.h"
#include "storage/RawLayout.h"
#include "storage/RawStorage.h"
#include "storage/TSStorage.h"
#include "storage/TableKind.h"

namespace {

// Checks on keyed tables read from this key on, which leaves lower keys of the input out of the
// comparison.
constexpr ULONGLONG kFirstNewKey = 0x7000000000000000ull;

std::unique_ptr<stg::CStorage> MakeTable(BYTE kind)
{
    if (kind == stg::kRawBasicDataKind || kind == stg::kRawBlockKind) return std::make_unique<stg::CRawStorage>();
    return std::make_unique<stg::CTSStorage>();
}

bool OpenTable(stg::CStorage& table, const std::string& path, BYTE kind)
{
    return table.Open(path, "TW", kind, 0, true, true);
}

// Records of the table's size with increasing keys from first and nothing else, which every
// codec keeps; empty for variable records.
stg::ByteString NewRecords(stg::CStorage& table, ULONGLONG first, size_t count)
{
    const stg::tagTableKind* row = stg::FindTableKind(table.GetKind());
    const UINT size = row ? row->wRecordSize : 0;
    stg::ByteString records(size * count, 0);
    for (size_t i = 0; i < count && size > 0; ++i) {
        const ULONGLONG key = first + i;
        // The key fills the first eight bytes of its record and the rest stays zero: three records
        // from 0x7000000000000000 get keys ending in 0, 1 and 2 at offsets 0, size and 2 * size.
        std::memcpy(records.data() + i * size, &key, sizeof key);
    }
    return records;
}

// The results of the reads are dropped: bytes of the input may fail to decode, and that alone is
// no failure.
void ReadEveryKey(stg::CStorage& table)
{
    std::vector<stg::struKeyEntry> keys;
    table.GetDirectory(keys);
    for (const stg::struKeyEntry& entry : keys) {
        // The name may fill the whole field without a terminating zero, so the field's size bounds
        // its length.
        const std::string name(entry.szName, strnlen(entry.szName, sizeof entry.szName));
        if (name.empty()) continue;
        stg::ByteString out;
        table.ReadRange(name, out, 0, stg::kAllKeys);
        table.ReadLast(name, out, 3);
        ULONGLONG lastKey = 0, stamp = 0;
        table.ReadChanges(name, out, lastKey, stamp);
    }
}

std::string FirstKey(stg::CStorage& table)
{
    std::vector<stg::struKeyEntry> keys;
    table.GetDirectory(keys);
    for (const stg::struKeyEntry& entry : keys)
        if (entry.szName[0] != 0) return std::string(entry.szName, strnlen(entry.szName, sizeof entry.szName));
    return {};
}

bool Holds(stg::CStorage& table, const std::string& key, const stg::ByteString& records, bool raw)
{
    stg::ByteString out;
    if (!table.ReadRange(key, out, raw ? 0 : kFirstNewKey, stg::kAllKeys)) return false;
    // Raw data has to match as a whole, while a keyed table may already hold other records from
    // kFirstNewKey on, so there the new ones need only appear as one unbroken run.
    return raw ? out == records : std::search(out.begin(), out.end(), records.begin(), records.end()) != out.end();
}

}  // namespace

int FuzzTableReader(const std::uint8_t* data, std::size_t size)
{
    const std::string path = FuzzFolder() + "/table.qdb";
    for (const char* side : {"", ".err", ".bak", ".~", ".replica"}) std::filesystem::remove(path + side);
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the table is opened.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const BYTE kind = size > 6 ? data[6] : 4;
    const bool raw = kind == stg::kRawBasicDataKind || kind == stg::kRawBlockKind;

    std::map<std::string, stg::ByteString> written;
    {
        std::unique_ptr<stg::CStorage> table = MakeTable(kind);
        if (!OpenTable(*table, path, kind)) return 0;
        ReadEveryKey(*table);
        const stg::ByteString records = raw ? stg::ByteString(40, 7) : NewRecords(*table, kFirstNewKey, 3);
        if (records.empty()) return 0;
        // FirstKey runs while this list is built, before the first write, so it names a key of the
        // input, or is empty when the directory has no named key.
        for (const std::string& key : {std::string("FUZZ"), FirstKey(*table)}) {
            if (key.empty()) continue;
            const stg::EWriteResult result =
                table->Write(key, 0, records.data(), static_cast<DWORD>(records.size()), false, true);
            // A refused write is allowed; only one reported as stored has to read back.
            if (result != stg::EWriteResult::stored) continue;
            FuzzCheck(Holds(*table, key, records, raw), "a stored write does not read back");
            written[key] = records;
        }
        table->Commit(true, true);
        table->Compact(false, [](std::string_view key) { return key == "FUZZ"; }, {}, {}, false);
    }
    // The first table was destroyed with the block above, so this one has just the file to read
    // from.
    std::unique_ptr<stg::CStorage> table = MakeTable(kind);
    FuzzCheck(OpenTable(*table, path, kind), "a table that was written does not open again");
    const auto found = written.find("FUZZ");
    // Only "FUZZ" is looked up, the one key for which the compaction's predicate returns true.
    if (found != written.end())
        FuzzCheck(Holds(*table, found->first, found->second, raw), "a committed write is gone after the reopen");
    return 0;
}
