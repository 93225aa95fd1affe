// CCustomIndexEditor: the editor of a new custom composite index, which data management installs
// (CProgramObject<CCustomIndexEditor>); while none is installed "新建板塊指數" stays grey.
// User-interface thread only.
#pragma once

#include "foundation/ProgramObject.h"

class CCustomIndexEditor {
public:
    virtual ~CCustomIndexEditor() = default;

    // Makes a new index in its modal dialog; true when the user kept it (OK).
    virtual bool EditNewIndex() = 0;

    static CCustomIndexEditor* Get() { return CProgramObject<CCustomIndexEditor>::Get(); }
};
