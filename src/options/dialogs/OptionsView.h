// COptionsView: the options board "選擇權報價", the view of the options template (433) on the
// shared document. Its price pane fills it; it follows the market as the main frame's dispatch
// tells it (the contracts and underlyings of the series shown, the selected contract), selects the
// contract another window points at, rebuilds its series when the contracts or the rates change,
// and keeps its three column sets in window layouts and in its own column file "optlyt.dat" (the
// User folder), written when it closes and read when it opens. The program's option data and chain
// values are read when it is made. User-interface thread only.
#pragma once

#include <string>

#include "BaseObject/StkArray.h"
#include "BaseObject/dialogs/OptionsBoardBase.h"
#include "options/dialogs/OptionsMMPView.h"
#include "widgets/MyView.h"

class COptionChainCalc;
class COptionsData;
class COptionSeries;

class COptionsView : public CMyView, public COptionsBoardBase {
    DECLARE_DYNCREATE(COptionsView)

public:
    static constexpr UINT kPaneId = 1800;
    static constexpr const char* kColumnFile = "optlyt.dat";

    COptionsView() = default;

    COptionsMMPView& GetPane() { return m_pane; }
    const StkHandle& GetSelectedContract() const { return m_pSelected; }

    void OnInitialUpdate() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    ULONGLONG GetLastRefreshTick() const override { return m_nLastRefresh; }
    bool IsReferenceStock(const CStk& stk) const override;
    bool IsSelectedContract(const CStk& stk) const override;
    bool IsBoardContract(const CStk& stk) const override;
    void CollectStks(StkSet& shown, StkSet& used) const override;
    // Sets 7 to 9: the three lists' columns; applying refreshes the list shown.
    void SaveLayoutFields(CLayoutItem& item) const override;
    void ApplyLayoutFields(const CLayoutItem& item) override;

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    // Posted (0, a ticket): the security's cells; sent (0, 0): every quote.
    LRESULT OnStkDataChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnBoardShowStk(WPARAM wParam, LPARAM lParam);
    LRESULT OnMktCfgChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnOptionRatesLoaded(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    struct tagSHOWN_SERIES {
        int nMonth = 0;
        bool bAdjusted = false;
    };

    const COptionSeries* GetShownSeries() const;
    const COptionSeries* FindSeriesOf(const CStk& contract) const;
    bool SelectContract(const StkHandle& contract);
    void ShowProduct(const std::string& product);
    // The series again from the option data, the month shown and the selected contract kept.
    void Reload(const tagSHOWN_SERIES& shown);
    tagSHOWN_SERIES GetShownKey() const;
    void RefreshQuotes();
    void Refreshed();
    // Digits and letters go to the keyboard wizard (layouts only).
    bool OfferToWizard(UINT nChar, UINT nRepCnt, UINT nFlags);
    std::string ColumnFilePath() const;
    void LoadColumnFile();
    void SaveColumnFile() const;

    COptionsMMPView m_pane;
    COptionsData* m_pOptions = nullptr;
    COptionChainCalc* m_pCalc = nullptr;
    HWND m_hFrame = nullptr;  // the frame the option data tells of reloaded rates
    StkHandle m_pSelected;
    ULONGLONG m_nLastRefresh = 0;
};
