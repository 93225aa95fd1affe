// CCustomIndexOpener: opens the custom index editor for the block tree's "新建板塊指數" (the
// program's CCustomIndexEditor) and the quote list's "修改指數定義". User-interface thread only.
#pragma once

#include "BaseObject/CustomIndexEditor.h"

class CCustomIndexBase;

class CCustomIndexOpener : public CCustomIndexEditor {
public:
    // A new user index with the next free code; the store lists it after OK.
    bool EditNewIndex() override;
    // An account index is refused; an index that follows a block takes its members first.
    // True after OK.
    static bool EditIndex(CCustomIndexBase& index);
};
