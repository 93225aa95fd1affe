// The program's information-mine manager for one test, over empty folders of its own, and a
// way to add items through a store as the program does.
#pragma once

#include <filesystem>
#include <string>

#include "foundation/ProgramObject.h"
#include "net/InfoMine.h"
#include "net/InfoMineManage.h"
#include "platform/base/CodePage.h"
#include "platform/base/tests/TempDir.h"

class CInfoMineTestRoots {
public:
    CInfoMineTestRoots()
    {
        std::filesystem::create_directories(InfoRoot());
        std::filesystem::create_directories(NoteRoot());
        m_manager->SetRoots(InfoRoot().c_str(), NoteRoot().c_str());
    }
    CInfoMineTestRoots(const CInfoMineTestRoots&) = delete;
    CInfoMineTestRoots& operator=(const CInfoMineTestRoots&) = delete;

    std::string InfoRoot() const { return m_dir / "StkInfo"; }
    std::string NoteRoot() const { return m_dir / "Memo"; }
    CInfoMineManage& Manager() { return *m_manager; }

    // An item of the kind (MINE_INFO or MINE_USER_NOTE) at the time, written to its files.
    static bool Add(CInfoMine* mine, BYTE kind, time32_t t, const std::string& title, const std::string& text = "text")
    {
        tagINFOMINE_ENTRY entry = CInfoMine::NewNote(t, title, mine->GetLabel());
        entry.nKind = kind;
        return mine->AddItem(entry, text) != FALSE;
    }

private:
    CTempDir m_dir;
    CInstalledObject<CInfoMineManage> m_manager;
};
