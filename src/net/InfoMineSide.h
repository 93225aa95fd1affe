// CInfoMineSide: the index and text files of one side of an information-mine store (the
// information items or the user notes of one security), named by their path without the
// extension ("<folder>\<label>"). The files stay open while the store shows them; changes that
// rewrite the side lock its index file, read it again and replace both files by renaming, so
// other writers' items and the old files survive a failure. User-interface thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "net/InfoMineRecord.h"
#include "platform/base/File.h"

class CInfoMineSide {
public:
    // A record with its text (code page 950 bytes) as a rewrite handles them.
    struct tagSTORED {
        tagINFOMINE_RECORD rec;
        std::string strText;
    };
    using DropRule = std::function<bool(const tagINFOMINE_RECORD& rec)>;

    static constexpr int kMaxText = 1 << 20;  // longer texts read as empty

    CInfoMineSide() = default;
    CInfoMineSide(const CInfoMineSide&) = delete;
    CInfoMineSide& operator=(const CInfoMineSide&) = delete;

    // Opens "<base>.lst" and, when it opened, "<base>.dat" (the side then works without it
    // when that fails). Never creates them.
    bool Open(const std::string& base);
    void Close();
    bool IsOpen() const { return m_index.IsOpen(); }
    bool HasText() const { return m_text.IsOpen(); }
    const std::string& GetBase() const { return m_strBase; }
    // Whole records in the index file; a shorter tail is ignored.
    int GetRecordCount() const;
    // Reads the first n records into dest (n × 128 bytes).
    void ReadRecords(void* dest, int n);
    // The record's text (code page 950); false with an empty text when it cannot be read. A
    // record pointing outside the text file gives false without an exception.
    bool ReadText(const tagINFOMINE_RECORD& rec, std::string& text);

    // Appends a text and its record (offset and length set here) to the side's files as they
    // are now, creating them at "<base>.lst"/".dat" when the side has none; the index's short
    // tail is cut. false when the files cannot be created; write errors raise CFileException.
    bool Append(const std::string& base, tagINFOMINE_RECORD rec, const std::string& text);
    // Rewrites the side from its files as they are now: drops the records the rule chooses,
    // packs the rest in text order and puts pAppend (when given) last; no record left removes
    // both files. Raises CFileException, the old files untouched, when any step fails. The
    // side's files are closed afterwards; the store reopens them.
    void Rewrite(const DropRule& drop, const tagSTORED* pAppend);

private:
    std::string IndexPath() const { return m_strBase + ".lst"; }
    std::string TextPath() const { return m_strBase + ".dat"; }
    std::vector<tagSTORED> ReadStored();
    void WriteReplacing(const std::vector<tagSTORED>& items);
    void RemoveFiles();
    bool ValidText(const tagINFOMINE_RECORD& rec) const;

    std::string m_strBase;
    CFile m_index;
    CFile m_text;
    bool m_bBadTextLogged = false;
};
