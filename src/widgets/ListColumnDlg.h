// CListColumnDlg: the column chooser "列表欄目管理" (dialog 132): the columns a list may show on the
// left, those it shows on the right in their order; entries move between the lists (the
// buttons or a double click) into id order, and the shown ones move up and down one at a time.
// Each entry carries its column id. Derived dialogs fill the lists and take the result on OK.
// User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ListBox.h"
#include "widgets/OkCancelDlg.h"

class CListColumnDlg : public COkCancelDlg {
public:
    explicit CListColumnDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;

    // The ids of the lists, top to bottom.
    std::vector<int> GetAvailableIds() const { return IdsOf(m_listAvailable); }
    std::vector<int> GetAppliedIds() const { return IdsOf(m_listApplied); }
    // Selects the entries (by index) of one list, the others unselected, and updates the buttons.
    void SelectAvailable(const std::vector<int>& rows);
    void SelectApplied(const std::vector<int>& rows);

    void OnAdd();
    void OnRemove();
    void OnUp();
    void OnDown();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Fills the lists with AddAvailable and AddApplied.
    virtual void FillLists() = 0;
    void AddAvailable(const std::string& caption, int id);
    void AddApplied(const std::string& caption, int id);

    void OnAvailableSelChange();
    void OnAppliedSelChange();

private:
    DECLARE_MESSAGE_MAP()

    static std::vector<int> IdsOf(const CListBox& list);
    static std::vector<int> SelectedRows(const CListBox& list);
    static void Select(CListBox& list, const std::vector<int>& rows);
    // The selected entries of one list into the other, each before the first entry of a greater id.
    void MoveSelected(CListBox& from, CListBox& to);
    void MoveApplied(int step);

    CListBox m_listAvailable;
    CListBox m_listApplied;
};
