// CStkPickerList: the pickers' list of securities (code and name), a virtual list that asks
// only for the rows it paints, so a whole market's block scrolls freely. It shows a copy of the
// array it is given. User-interface thread only.
#pragma once

#include <vector>

#include "BaseObject/StkArray.h"
#include "platform/ui/ListCtrl.h"

class CStkPickerList : public CListCtrl {
public:
    // Once, after the window exists.
    void AddColumns();
    // The rows become these securities, none selected.
    void ShowStks(StkArray stks);
    const StkArray& GetStks() const { return m_stks; }
    // In list order.
    std::vector<int> GetSelectedRows() const;
    StkArray GetSelectedStks() const;

protected:
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);

private:
    DECLARE_MESSAGE_MAP()

    StkArray m_stks;
};
