// CRadarListCtrl: one list of the strength-tracking window: a virtual, owner-drawn report
// without headers, four equal columns (code, name, price, value), rows coloured by the sign of
// the security's change and the price cell marked at the limits. It shows a strength tracker
// list (kinds 0..2) or a security array (kinds 3..5); both stay their owner's.
// User-interface thread only.
#pragma once

#include <string>

#include "BaseObject/StkArray.h"
#include "alerts/RadarMini.h"
#include "platform/ui/ListCtrl.h"

class CRadarListCtrl : public CListCtrl {
public:
    static constexpr int kKinds = 6;
    static constexpr int kFirstIndexKind = 3;  // leading, in step, lagging

    void Bind(int nListKind, const CRadarMini::ItemList* pItems, const StkArray* pStks);
    int GetListKind() const { return m_nListKind; }
    // The number of rows its source has.
    int SourceSize() const;
    // The row's security and the value of its fourth cell.
    StkHandle RowStk(int nRow) const;
    std::string RowText(int nRow) const;
    void SetRowHeight(int nHeight);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

private:
    const CRadarItem* TrackerItem(int nRow) const;
    std::string PriceText(const CStk& stk) const;
    std::string ValueText(int nRow, const CStk& stk) const;
    void DrawPriceCell(CDC& dc, const CRect& cell, const CStk& stk) const;

    const CRadarMini::ItemList* m_pItems = nullptr;
    const StkArray* m_pStks = nullptr;
    int m_nListKind = 0;
    int m_nRowHeight = 0;
};
