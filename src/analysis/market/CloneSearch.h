// CCloneSearch: the program's set of K-line pattern templates (CCloneItem), owned, in the order
// of the template folder's file names after LoadAll and with new ones in front. Each template
// keeps its own file; the set itself is never stored. Names are not kept unique here: the
// similarity search refuses a name in use. The formula functions TPLDATACOUNT and CORRTPL read
// it through GetColumn. Start-up installs the one set (CProgramObject<CCloneSearch>) and the
// formula engine's pattern source over it. User-interface thread only, as the formula runs that
// read it are.
#pragma once

#include <string>
#include <vector>

#include "foundation/BaseArray.h"
#include "foundation/ProgramObject.h"

class CCloneItem;

class CCloneSearch : public CBaseArray {
public:
    // Empties the set and reads every "*.KTP" of the template folder; a file that does not give
    // a template with a known security and bars is left out (and left on disk). Returns 1.
    int LoadAll();
    // The first template of exactly that name (case-sensitive), or null.
    CCloneItem* FindItem(const std::string& name) const;
    // Deletes the file of that name in the template folder; nothing for a missing file or a
    // name that is no plain file name.
    void DeleteItemFile(const std::string& name) const;
    CCloneItem* GetItem(int index) const;
    // Column nField (CCloneItem's field codes) of every bar of the named template, oldest first;
    // false when there is no such template or it has no bars.
    bool GetColumn(const std::string& name, int nField, std::vector<float>& values) const;
    // This set becomes the formula engine's pattern source until StopServingFormulas, which must
    // come before the set goes.
    void ServeFormulas();
    static void StopServingFormulas();

    // The installed set, or null.
    static CCloneSearch* Get() { return CProgramObject<CCloneSearch>::Get(); }
};
