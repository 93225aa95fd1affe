// CConditionTree: the program's stored combined conditions (CCombineCondition), one file each in
// the User folder, in the order they were loaded or added, each held by a shared handle so that a
// window showing one never reaches freed memory after it is removed. The program's one is
// CProgramObject<CConditionTree>, loaded at start-up; it never saves itself: a condition is saved
// on its own when it is made or edited. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "foundation/HandleList.h"
#include "screening/CombineCondition.h"
#include "screening/ConditionLookups.h"

class CConditionTree : public CHandleList<CCombineCondition> {
public:
    // The condition of that name (exact), or null.
    CCombineCondition* Find(const std::string& name) const;
    // Adds the conditions of the folder's ".FCC" files in name order, letters compared
    // regardless of case (as Windows lists a folder), each bound through the look-ups and, for
    // combined-condition references, through the ones loaded before it. A file that fails is
    // left as it is and remembered. The folder becomes the tree's. Returns 1.
    int Load(const std::string& folder, const tagCONDITION_LOOKUPS& lookups);
    // The folder of the conditions' files, ending in a separator; empty before Load.
    const std::string& GetFolder() const { return m_strFolder; }
    // Writes the condition's file into the folder (a file of the name that failed to load is set
    // aside first); 0 without a folder or on a failed write.
    int SaveConditionFile(CCombineCondition& condition);
    // Deletes the file of that name from the folder; 0 for a name that is no bare file name, or
    // when nothing was deleted. The caller takes the object out of the tree.
    int DeleteConditionFile(const std::string& name) const;
    // Takes the object out of the tree; the conditions of the others that refer to it find
    // nothing from then on, as they would after the next load.
    bool Remove(const CCombineCondition* condition);

private:
    std::string m_strFolder;
    std::vector<std::string> m_failedNames;  // files that failed to load in this run
};
