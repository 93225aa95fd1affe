// CLayoutlArray: every saved window layout of the User folder (CLayout elements, owned), in
// file-name order, and the pop-up entries that apply them. User-interface thread only.
#pragma once

#include "foundation/BaseArray.h"

class CLayout;
class CMenu;

constexpr UINT ID_LAYOUT_FIRST = 6200;  // the entry of layout i sends ID_LAYOUT_FIRST + i
constexpr UINT ID_LAYOUT_LAST = 6399;

class CLayoutlArray : public CBaseArray {
    DECLARE_DYNAMIC(CLayoutlArray)
public:
    CLayoutlArray() = default;

    // Empties the list and loads every ".lyt" file of the program's User folder (CAppPaths);
    // files that do not load are left out. The number of layouts.
    int LoadAll();
    // One "title (鍵盤: code)" entry per layout, a new column every 20 entries. Only layouts
    // with a command of their own get one.
    void AppendMenuItems(CMenu* menu) const;

    // Null outside the list.
    CLayout* GetLayout(int index) const;
};

// The program's list, filled at start-up and after every save.
CLayoutlArray& GetLayoutList();
