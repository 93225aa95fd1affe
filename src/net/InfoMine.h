// CInfoMine: the information-mine store of one security: the information items of the
// information folder and the user notes of the note folder, all in memory sorted by their
// information time, each change written straight back to the side's index and text files and
// the store then loaded again from them (entry pointers live only until the next change).
// Shared stores are made, counted and deleted by CInfoMineManage. User-interface thread.
#pragma once

#include <string>
#include <vector>

#include "net/InfoMineEntry.h"
#include "net/InfoMineSide.h"
#include "platform/base/Clock.h"
#include "platform/base/WinTypes.h"

class CInfoMineManage;

class CInfoMine {
public:
    explicit CInfoMine(CInfoMineManage* pOwner = nullptr);
    CInfoMine(const CInfoMine&) = delete;
    CInfoMine& operator=(const CInfoMine&) = delete;

    // Either may be null and is then left as it is; one trailing backslash is dropped. Open
    // files stay open.
    void SetRoots(const char* pszInfoRoot, const char* pszNoteRoot);
    // Loads the label's items of the sides (MINE_INFO, MINE_USER_NOTE bits). TRUE exactly when
    // the information text file opened. A label that is no file name opens nothing.
    BOOL Open(const std::string& label, int nSides);

    const std::string& GetLabel() const { return m_strLabel; }
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    int GetInfoCount() const { return m_nInfoCount; }
    int GetNoteCount() const { return m_nNoteCount; }
    const tagINFOMINE_ENTRY* GetEntries() const { return m_entries.data(); }
    const tagINFOMINE_ENTRY& GetEntry(int i) const { return m_entries[static_cast<size_t>(i)]; }

    // The entry's text into the text buffer; FALSE with an empty buffer when it cannot be read.
    BOOL ReadText(const tagINFOMINE_ENTRY* pEntry);
    BOOL ReadTextAt(int nIndex);
    // The text read last (UTF-8); the driver link also puts a message's text here.
    const std::string& GetText() const { return m_strText; }
    void SetText(std::string text) { m_strText = std::move(text); }

    // Adds the entry (its kind byte chooses the side) with its text (UTF-8). FALSE, nothing
    // kept, when the side's files cannot be created; write errors raise CFileException.
    BOOL AddItem(const tagINFOMINE_ENTRY& entry, const std::string& text);
    // Gives the entry the new entry's times, title, category and type texts and the new text,
    // moving it to the end of its side's files. Invalid indexes do nothing; write errors raise
    // CFileException (the files then stay as they were).
    void ModifyItem(int nIndex, const tagINFOMINE_ENTRY& newEntry, const std::string& text);
    void DeleteItem(int nIndex);
    // A pointer that is no entry of the store does nothing.
    void DeleteEntry(const tagINFOMINE_ENTRY* pEntry);
    // Removes the entries of the kind (MINE_INFO or MINE_USER_NOTE) whose local calendar day
    // lies from the day of tFrom to the day of tTo.
    void DeleteByDate(time32_t tFrom, time32_t tTo, int nKind);

    // A new user note's entry: kind, entry time now, the information time, "用戶備註", " ", the
    // title and the label; every other byte 0.
    static tagINFOMINE_ENTRY NewNote(time32_t tInfo, const std::string& title, const std::string& label);
    // Whether a label may name files: 2 to 18 ASCII letters, digits, '+', '-' or '_'.
    static bool IsFileLabel(const std::string& label);

private:
    friend class CInfoMineManage;

    CInfoMineSide& SideOf(BYTE kind) { return (kind & MINE_INFO) ? m_info : m_note; }
    void OpenInfoSide(const std::string& label);
    void LoadEntries();
    void SortEntries();
    // Rewrites the side, then loads the store again from its files, also after a failure.
    void RewriteAndReload(BYTE kind, const CInfoMineSide::DropRule& drop, const CInfoMineSide::tagSTORED* pAppend);
    void Reload();

    std::string m_strInfoRoot;
    std::string m_strNoteRoot;
    CInfoMineSide m_info;
    CInfoMineSide m_note;
    int m_nInfoCount = 0;
    int m_nNoteCount = 0;
    int m_nSides = 0;
    std::string m_strLabel;
    std::string m_strOpenLabel;  // as Open was given it
    std::vector<tagINFOMINE_ENTRY> m_entries;
    std::string m_strText;
    CInfoMineManage* m_pOwner = nullptr;
    int m_nRefs = 1;
};
