// CCalcOptionDlg: "期權小算盤", the modeless option calculator. Its first page prices one option
// from its inputs (or a contract of the chain) into value, greeks, intrinsic and time value, or
// turns a market price into its implied volatility; its second builds a position of one or two
// strategies over the same market inputs, with its break-evens, and lays it onto the active
// chart's information panel. A value out of range is refused with a message naming the field,
// and the page keeps its last result. The typed inputs are kept in the profile across runs.
// Deleting the object destroys its window and detaches its position. User-interface thread.
#pragma once

#include <limits>
#include <string>

#include "options/dialogs/OptionPosition.h"
#include "options/dialogs/OptionPriceCalc.h"
#include "platform/ui/TabCtrl.h"
#include "widgets/ModelessDialog.h"

class CStk;
class CStkChartView;

class CCalcOptionDlg : public CModelessDialog {
public:
    enum { PAGE_SINGLE = 0, PAGE_POSITION = 1 };

    explicit CCalcOptionDlg(CWnd* pParent);
    ~CCalcOptionDlg() override;

    // The program's one, made on first use with that parent, its window made when there is none,
    // shown restored.
    static CCalcOptionDlg* Open(CWnd* pParent);
    static CCalcOptionDlg* GetInstance();
    // Deletes the program's one (the main frame's end).
    static void ReleaseInstance();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void ShowPage(int page);
    int GetPage() const { return m_nPage; }
    // The first page's fields from a contract of the run's option chain, the contract field its
    // code; false (fields kept) when the chain does not price it.
    bool FillFromContract(const CStk& contract);
    // A contract picked on the options board: the first page shown, filled and priced, or a
    // message when the chain does not price it.
    void PickContract(const CStk& contract);
    // The last results, as computed before they were formatted.
    const tagOPTION_FIGURES& GetFigures() const { return m_figures; }
    double GetImpliedVolatility() const { return m_fImplied; }
    const COptionPosition& GetPosition() const { return m_position; }
    bool HasPosition() const { return m_bHasPosition; }

protected:
    void OnTabSelChange(NMHDR* pNMHDR, LRESULT* pResult);
    void OnFill();
    void OnCalc();
    void OnImplied();
    void OnPosition();
    void OnShow();
    void OnDestroy();
    // The chart view the position is shown on: the active MDI child's.
    virtual CStkChartView* FindActiveChartView() const;

    DECLARE_MESSAGE_MAP()

private:
    // The first page's inputs; false after telling the user which field is wrong.
    bool ReadInputs(tagOPTION_INPUTS& in);
    // A strategy's fields at offset 0 (the first) or IDC_COC_SECOND_OFFSET.
    bool ReadStrategy(UINT offset, tagOPTION_STRATEGY& strategy);
    double ReadNumber(UINT id) const;
    void Refuse(const std::string& message);
    void ShowFigures();
    void ShowPosition();
    // Takes the position off the panel it was shown on, when that chart is still there.
    void Detach();
    void LoadFields();
    void SaveFields();

    COptionPriceCalc m_calc;
    COptionPosition m_position;
    tagOPTION_FIGURES m_figures;
    double m_fImplied = std::numeric_limits<double>::quiet_NaN();  // none asked yet: "--"
    bool m_bHasPosition = false;
    int m_nPage = PAGE_SINGLE;
    HWND m_hChartView = nullptr;  // where the position is shown
    CTabCtrl m_tab;
};
