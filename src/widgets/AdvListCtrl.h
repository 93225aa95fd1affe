// CAdvListCtrl: a report list that keeps the column layout the user arranged (count, widths and
// order) in the registry profile, under "NewFrameSettings\CAdvListCtrl\" and the path of control
// ids from the outermost child window to the list, and that keeps a check state per row itself, so
// that lists filled through display callbacks (virtual ones too) can offer check boxes: it answers
// image requests with the row's check as state image 1 or 2 and toggles a row clicked in front of
// its icon and label. The owning dialog loads the layout after inserting its columns and saves it
// when destroyed. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ListCtrl.h"

class CAdvListCtrl : public CListCtrl {
public:
    static constexpr const char* kSectionPrefix = "NewFrameSettings\\CAdvListCtrl\\";

    // FALSE, the default layout kept, when the saved one is missing or has another column count.
    BOOL LoadColumnSettings();
    // TRUE without writing for a list without columns; FALSE when the count could not be written.
    BOOL SaveColumnSettings();
    // The registry section of this list: the prefix and the control path ("0_1001_").
    std::string GetSettingsSection() const;

    // 0 for a negative row.
    int GetCheck(int nRow);
    void SetCheck(int nRow, int nState);
    // Answers a display request of an owner-data list with the row's check (its owner calls it last).
    void FillCheckState(NMLVDISPINFO* pInfo, BOOL bChecked) const;
    int GetLastClickedItem() const { return m_nLastItem; }
    int GetLastClickedSubItem() const { return m_nLastSubItem; }

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void OnClick(const NMITEMACTIVATE& click);
    int ColumnCount() const;

    std::vector<int> m_checks;
    int m_nLastSubItem = -1;
    int m_nLastItem = -1;
};
