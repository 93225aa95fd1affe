// CComboBoxPeriod: the drop-down of the period kinds a formula or test runs on (2 tick to 14
// multi-second; 1, real time, is never offered), each item showing the kind's name and carrying
// the kind as item data; it can offer only the kinds a formula allows. A box made by code fills
// itself; one bound to a template is filled by its dialog. User-interface thread only.
#pragma once

#include "platform/ui/ComboBox.h"

class CComboBoxPeriod : public CComboBox {
public:
    static constexpr int kFirstKind = 2;
    static constexpr int kLastKind = 14;
    static constexpr int kDay = 8;
    static constexpr UINT kNameBase = 63110;  // the string of kind k is kNameBase + k

    CComboBoxPeriod() = default;

    // Appends the kinds of the range without emptying the box first.
    BOOL FillRange();
    // Every kind, with kind selected.
    void FillAll(int nKind);
    // The kinds whose bit (1 << kind) is clear in wMask; nothing selected.
    void FillMasked(WORD wMask);
    // The kinds the formula allows (its excluded-period mask), then its default period when asked.
    template <class Formula>
    void FillForFormula(const Formula* pFormula, BOOL bSelect)
    {
        FillMasked(pFormula->m_wExcludedPeriods);
        if (bSelect)
            SetCurPeriod(pFormula->m_nDefaultPeriod);
    }
    // The selected kind, the day kind when nothing is selected; kept as the current kind.
    int GetCurPeriod();
    // Selects the last item of that kind; none of it leaves the selection alone.
    void SetCurPeriod(int nKind);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);

private:
    DECLARE_MESSAGE_MAP()

    // FALSE when the box has no room for it.
    BOOL AddKind(int nKind);

    int m_nLowest = kFirstKind;
    int m_nHighest = kLastKind;
    BOOL m_bFilled = FALSE;
    int m_nCurrent = kDay;
};
