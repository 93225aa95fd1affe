// CPageDrawProp1: the anchors page of the drawing settings: each anchor's bar number (from 1)
// and price, and with two anchors the slope between them (typing a slope moves the second
// price). A bar number shows its bar's date, or that it lies past the bars. OK puts the anchors
// back into the drawing, bar numbers cut to 1 .. bars + 1000 (anchors may lie in the future).
// The page keeps its own copy of the chart's bars. User-interface thread only.
#pragma once

#include <memory>

#include "BaseObject/StkHisData.h"
#include "drawing/DrawKinds.h"
#include "platform/ui/PropertyPage.h"

class CDrawObject;

class CPageDrawProp1 : public CPropertyPage {
public:
    CPageDrawProp1();

    void SetDrawObject(CDrawObject* drawing) { m_pDraw = drawing; }
    void SetHisData(const CStkHisData& bars);

    BOOL OnInitDialog() override;
    BOOL OnApply() override;

    CDrawObject* m_pDraw = nullptr;
    std::unique_ptr<CStkHisData> m_pHisData;
    time32_t m_tAnchor = 0;
    int m_nBar[kMaxDrawPoints] = {};
    float m_fValue[kMaxDrawPoints] = {};
    int m_nCount = 0;
    float m_fSlope = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnAnchorChange(UINT nID);
    void OnSlopeChange();
    DECLARE_MESSAGE_MAP()

private:
    int BarCount() const { return m_pHisData ? m_pHisData->GetCount() : 0; }
    void ReadFields();
    void ComputeSlope();
    void ShowSlope();
    void ShowAnchorTime(int bar);
    void WriteText(int id, const std::string& text);

    bool m_bWriting = false;  // the page's own writing into an edit is no user change
};
