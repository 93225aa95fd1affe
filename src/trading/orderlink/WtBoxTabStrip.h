// CWtBoxTabStrip: the row of tabs over the order pane's box entries, as CWtBoxTabs works it:
// the pane's tab control implements it. Tabs are numbered from 0, left to right.
#pragma once

#include <string>

class CWtBoxTabStrip {
public:
    virtual ~CWtBoxTabStrip() = default;

    // Inserts a tab before the one at the index (at the end for the count); the new tab's index.
    virtual int InsertTab(int index, const std::string& label) = 0;
    virtual int GetTabCount() const = 0;
    // -1 while no tab is selected.
    virtual int GetSelectedTab() const = 0;
    virtual void SelectTab(int index) = 0;
};
