// CPageDrawProp2: the parameters page of the drawing settings: the ratios of a ratio kind (one
// row each, its check box enabling it, the ratio edited in place), the two option switches named by kind, pen style, width
// and colour, kind 12's period count, and "存為預設參數" to make the values the kind's default.
// A colour chosen here goes into the drawing at once (a later Cancel keeps it). OK writes the
// rest into the drawing. User-interface thread only.
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/GridListCtrl.h"
#include "platform/ui/PropertyPage.h"
#include "widgets/PenStyleCB.h"
#include "widgets/PenThickCB.h"

class CDrawObject;
class CInPlaceEdit;
class CStkDrawObjects;

class CPageDrawProp2 : public CPropertyPage {
public:
    CPageDrawProp2();

    void SetDrawObject(CDrawObject* drawing) { m_pDraw = drawing; }
    // The store whose default of the kind "存為預設參數" sets.
    void SetStore(CStkDrawObjects* store) { m_pStore = store; }

    BOOL OnInitDialog() override;
    BOOL OnApply() override;

    CDrawObject* m_pDraw = nullptr;
    int m_bOption[2] = {};
    CGridListCtrl m_listRatio;
    UINT m_nRatios = 0;
    int m_bSaveDefault = 0;
    CButton m_btnColor;
    CPenStyleCB m_cbStyle;
    CPenThickCB m_cbWidth;
    UINT m_nCycles = 0;
    CInPlaceEdit* m_pEdit = nullptr;  // the ratio cell being edited; the list owns it

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnColor();
    void OnCountChange();
    void OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void FillCombos();
    void AddRatioRow(int row);
    void ShowKindControls();
    void Show(int id, bool show);

    CStkDrawObjects* m_pStore = nullptr;
    bool m_bFilling = false;
};
