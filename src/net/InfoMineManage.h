// CInfoMineManage: the process-wide information-mine stores, one per security label, each
// shared by reference count: OpenMine adds one, ReleaseMine drops one and deletes the store at
// the last. The two root folders are where the network clients keep the mine files.
// User-interface thread.
#pragma once

#include <string>

class CInfoMine;

class CInfoMineManage {
public:
    // The store of the label, made empty when none is open; mode and flag are the caller's
    // access kind (the charts open with 3, 1). Null for an empty label.
    static CInfoMine* OpenMine(const std::string& label, int nMode, int nFlag);
    static void ReleaseMine(CInfoMine* pMine);
    static void SetRoots(const std::string& root, const std::string& root2);
    static const std::string& GetRoot(int i);
    // Open stores (for the tests and the information browser).
    static int GetOpenCount();
};
