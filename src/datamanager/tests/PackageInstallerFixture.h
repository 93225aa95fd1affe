// What the package installer tests share: a temporary installation with a download folder, live
// ex-rights and day tables of market TW that the installer finds, zips and change files made
// here, and the installer's notices and progress as they were given.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <zip.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "datamanager/DownloadImporter.h"
#include "datamanager/InstallProgress.h"
#include "datamanager/PackageChangeRecord.h"
#include "platform/base/CodePage.h"
#include "storage/TSStorage.h"

// Builds package data byte by byte and drives an installer against tables of a temporary root.
// Streams go into change records, records into a change file, and the file into a zip named after
// its request; Install then looks the table up through the callback in Settings. The installer,
// the live tables, the notices and the progress are shared through the fixture's members, so a
// test checks an install by reading those tables, the download folder and the log. An installer
// has to be started before it applies a file to its end.
constexpr int kSplitKind = 6;   // "SPT", 28-byte records led by their time key
constexpr int kDayKind = 4;     // "DAY"
constexpr unsigned kSplitSize = 28;

// Appends the value's raw bytes in the machine's own order and at the width of T. Callers name T
// where the width matters: a size() passed as it is would write eight bytes on a 64-bit build, not
// four.
template <class T>
void PutValue(std::string& out, T value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// A change stream adding split records with these keys (the table's "A" block, uncompressed).
inline std::string SplitAdditions(const std::vector<std::uint64_t>& keys)
{
    // Each record is the 8-byte key and 20 filler bytes holding the key's low byte, so key 10 is
    // followed by twenty bytes of 0x0A.
    std::string records;
    for (const std::uint64_t key : keys) {
        PutValue(records, key);
        records.append(kSplitSize - sizeof key, static_cast<char>(key));
    }
    // The stream's own head takes 10 bytes: the letter, a 4-byte record count, a zero byte and the
    // 4-byte length of the records. Two keys give 10 + 56 = 66 bytes.
    std::string stream(1, 'A');
    PutValue<std::uint32_t>(stream, static_cast<std::uint32_t>(keys.size()));
    stream.push_back('\0');
    PutValue<std::uint32_t>(stream, static_cast<std::uint32_t>(records.size()));
    return stream + records;
}

// One change-file record: the 40-byte head, L, the entry value and the stream.
inline std::string ChangeRecord(const std::string& key, const std::string& stream, std::int32_t entryValue = 0)
{
    // Zeroed first, because the key is copied without a terminator and a short one such as 2330
    // must be followed by zeros.
    tagPKG_CHANGE_HEAD head {};
    std::memcpy(head.szKey, key.data(), std::min(key.size(), sizeof head.szKey));
    head.llStamp = 7;
    std::string out(reinterpret_cast<const char*>(&head), sizeof head);
    // The length covers the 4-byte entry value as well as the stream, so a 66-byte stream is
    // stored with 70 and the whole record takes 40 + 4 + 70 = 114 bytes.
    PutValue<std::int32_t>(out, static_cast<std::int32_t>(stream.size() + 4));
    PutValue<std::int32_t>(out, entryValue);
    return out + stream;
}

// Nothing in the file counts its records, so a reader knows the end only by running out of bytes.
// An empty list gives the format word alone.
inline std::string ChangeFile(const std::vector<std::string>& records, std::int32_t format = kPackageChangeFormat)
{
    std::string out;
    PutValue(out, format);
    for (const std::string& record : records) out += record;
    return out;
}

// A file that does not exist reads as an empty string, so a search of the log finds nothing before
// the first line is written.
inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file when
// this returns.
inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A zip of the entries (name, bytes), names stored as they are.
inline bool MakeZip(const std::filesystem::path& path, const std::vector<std::pair<std::string, std::string>>& entries)
{
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return false;
    for (const auto& [name, bytes] : entries) {
        // The source points into the caller's bytes without copying them, and they are read only
        // by zip_close, so entries must stay alive until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        // A successful add hands the source to the archive. After a failed one it still belongs to
        // this function and is freed here, before the archive is discarded unwritten.
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_RAW) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

class PackageInstallerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X in place, so the string must be writable and is taken as the
        // root only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "lwpackages-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        m_root = pattern;
        m_download = m_root / "System" / "download";
        std::filesystem::create_directories(m_download);
        std::filesystem::create_directories(m_root / "DATA");
        OpenLive(kSplitKind);
        OpenLive(kDayKind);
    }
    void TearDown() override
    {
        // The installer goes first, since its callbacks use this fixture's tables and notices, and
        // the tables go before the folder that holds their files.
        m_importer.reset();
        m_live.clear();
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }

    // Opening a kind again puts a new table object over the same file into the map; a pointer a
    // test took earlier still refers to the old object.
    std::shared_ptr<stg::CTSStorage> OpenLive(int kind)
    {
        auto table = std::make_shared<stg::CTSStorage>();
        const std::string path = (m_root / "DATA" / ("live" + std::to_string(kind) + ".qdb")).string();
        EXPECT_TRUE(table->Open(path, "TW", static_cast<BYTE>(kind), 0, false, true));
        m_live[kind] = table;
        return table;
    }

    tagIMPORTER_SETTINGS Settings(int logLevel = 2)
    {
        tagIMPORTER_SETTINGS settings;
        settings.strFolder = m_download.string();
        settings.nLogLevel = logLevel;
        // Looks in the map at each call, so a table reopened after the installer was made is the
        // one found. Another market or an unopened kind gives null.
        settings.findStorage = [this](const std::string& market, int kind) -> std::shared_ptr<stg::CStorage> {
            const auto found = m_live.find(kind);
            return market == "TW" && found != m_live.end() ? found->second : nullptr;
        };
        settings.notify = [this](const std::string& market, int kind) { m_notices.emplace_back(market, kind); };
        settings.pProgress = &m_progress;
        settings.nUnzipRetryMs = 1;
        return settings;
    }

    // A started installer whose worker waits for nothing: tests call Install in its place.
    CDownloadImporter& Importer(tagIMPORTER_SETTINGS settings)
    {
        // Replaces the installer of an earlier call, so references to that one end here, and a
        // table it had blocked is open again for the new one.
        m_importer = std::make_unique<CDownloadImporter>(std::move(settings));
        m_importer->Start();
        return *m_importer;
    }
    CDownloadImporter& Importer() { return Importer(Settings()); }

    // With update false the package is a whole table, otherwise a change file. Complete marks the
    // last package of a series, the one that lets a whole table replace the live one.
    static tagIMPORT_REQUEST Request(int kind, std::int64_t stamp, bool update = true, bool complete = false)
    {
        tagIMPORT_REQUEST request;
        std::memcpy(request.szMarket, "TW", 3);
        request.nKind = kind;
        request.nStamp = stamp;
        request.bUpdate = update ? 1 : 0;
        request.bComplete = complete ? 1 : 0;
        return request;
    }

    // The package's zip holding its data file.
    std::filesystem::path PutPackage(const tagIMPORT_REQUEST& request, const std::string& data)
    {
        // Zip and data file both carry the request's key; the installer takes no other entry name
        // for the data.
        const std::filesystem::path zip = m_download / (request.RequestKey() + ".zip");
        EXPECT_TRUE(MakeZip(zip, {{request.RequestKey() + ".dat", data}}));
        return zip;
    }

    // The kind must be one that was opened, as the map would otherwise give a null table. An
    // unknown key counts as 0.
    DWORD CountOf(int kind, const std::string& key)
    {
        ULONGLONG last = 0, stamp = 0;
        DWORD count = 0;
        return m_live[kind]->GetKeyInfo(key, last, stamp, count) ? count : 0;
    }

    std::string Log() { return ReadBytes(m_download / "log.txt"); }
    // Lines of the log holding the text.
    size_t LogCount(const std::string& text) { return Count(Log(), Utf8ToCp950(text)); }
    // Counts without overlap: "aa" is found once in "aaa", because the search goes on behind each
    // match. The part must not be empty, or the search would never move on.
    static size_t Count(const std::string& text, const std::string& part)
    {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
        return n;
    }

    std::filesystem::path m_root;
    std::filesystem::path m_download;
    std::map<int, std::shared_ptr<stg::CTSStorage>> m_live;
    std::vector<std::pair<std::string, int>> m_notices;
    CInstallProgress m_progress;
    std::unique_ptr<CDownloadImporter> m_importer;
};
