// CInfoMineManage: the program's information-mine stores. Shared stores (one per security
// label) are counted: OpenMine adds a reference, ReleaseMine drops one and deletes the store at
// the last; a private store is deleted by its one release. The manager owns every store it made
// and deletes them all with itself. The program's one manager is CProgramObject's, made at
// start-up and given the information folder and the note folder. User-interface thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/WinTypes.h"
#include "platform/sys/WndHandle.h"

class CInfoMine;
struct tagINFOMINE_ENTRY;

class CInfoMineManage {
public:
    static constexpr size_t kMaxFolder = 260;  // a folder this long or longer is not taken

    CInfoMineManage();
    virtual ~CInfoMineManage();
    CInfoMineManage(const CInfoMineManage&) = delete;
    CInfoMineManage& operator=(const CInfoMineManage&) = delete;

    // Null leaves a folder as it is; one trailing backslash is dropped. Every shared store takes
    // both folders. The number of shared stores.
    int SetRoots(const char* pszInfoRoot, const char* pszNoteRoot);
    const std::string& GetInfoRoot() const { return m_strInfoRoot; }
    const std::string& GetNoteRoot() const { return m_strNoteRoot; }

    // The shared store of the label (its sides are then both, MINE_INFO | MINE_USER_NOTE, and an
    // open one is handed out again whatever nSides says), or a new private store of the sides.
    // Never null.
    CInfoMine* OpenMine(const std::string& label, int nSides, BOOL bShared);
    // Always TRUE; a store the manager does not hold (null, or released too often) is ignored.
    BOOL ReleaseMine(CInfoMine* pMine);
    BOOL AddItem(CInfoMine* pMine, const tagINFOMINE_ENTRY& entry, const std::string& text);
    // The shared store of the label without a new reference, or null.
    CInfoMine* FindMine(const std::string& label) const;
    BOOL ReleaseByLabel(const std::string& label);
    // Removes the items of every security of the chosen folders (MINE_INFO, MINE_USER_NOTE bits)
    // whose local day lies from tFrom's to tTo's. hProgress, when given, is a progress bar that
    // steps once per index file.
    void PurgeByDate(time32_t tFrom, time32_t tTo, HWND hProgress, int nSides);

    int GetOpenCount() const { return static_cast<int>(m_shared.size()); }

    // The program manager's shared store of the label with both sides (null without a
    // manager), and its release; what charts, lists and the driver link use.
    static CInfoMine* OpenShared(const std::string& label);
    static void ReleaseShared(CInfoMine* pMine);

private:
    void Delete(std::vector<std::unique_ptr<CInfoMine>>& list, size_t at);
    std::vector<std::string> IndexLabels(const std::string& folder) const;
    void PurgeFolder(const std::string& folder, time32_t tFrom, time32_t tTo, HWND hProgress, int nKind);

    std::vector<std::unique_ptr<CInfoMine>> m_shared;
    std::vector<std::unique_ptr<CInfoMine>> m_private;
    std::string m_strInfoRoot;
    std::string m_strNoteRoot;
};
