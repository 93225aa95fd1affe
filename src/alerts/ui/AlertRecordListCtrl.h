// CAlertRecordListCtrl: the list of fired alerts, one row per record of the alert set (the row's
// item data; the set owns the records). No text is kept in the control: cells and colours come
// from the record and the security's current price whenever a row is drawn, so a repaint is all
// it takes to follow the quotes. In analysis mode the 5-, 10- and 20-day results are shown too.
// User-interface thread only.
#pragma once

#include <set>
#include <string>

#include "BaseObject/StkArray.h"
#include "platform/ui/ListCtrl.h"

class CAlertRecord;

class CAlertRecordListCtrl : public CListCtrl {
public:
    static constexpr int kRecordImage = 15;
    static constexpr const char* kTextTitle = "預警記錄\r\n";
    static constexpr const char* kTextHeader = "品種代碼\t品種名稱\t預警條件\t預警時間\t預警價格\t現價\t盈虧\r\n";

    CAlertRecordListCtrl() = default;

    void SetAnalysisMode(bool analysis) { m_bAnalysis = analysis; }
    bool IsAnalysisMode() const { return m_bAnalysis; }
    // Styles, the shared small images and the columns for the control's present width.
    void SetupColumns();
    void AddRecord(CAlertRecord* record);
    CAlertRecord* GetRecord(int row) const;
    // The title, the header and each row's record line, in row order.
    void GetText(std::string& text) const;
    bool CopyToClipboard() const;
    // Adds the securities of the rows on screen (top row to top + rows per page, within the
    // list) to the set.
    void UpdateVisibleRows(std::set<StkHandle>& visible) const;

protected:
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);

private:
    DECLARE_MESSAGE_MAP()

    bool m_bAnalysis = false;
};
