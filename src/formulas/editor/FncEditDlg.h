// CFncEditDlg: the formula editor (dialog 292), in which one formula of any kind is written and
// set up, compiled with its first error selected in the text, tried on the charts and checked
// before it is kept. The library's formula (the target, borrowed) changes only on OK, on
// "套用於圖" and on Cancel's undo: every command edits a working copy, and a pristine copy taken
// by SetFormula is what Cancel restores. The library files are never written here (EditFormula
// does that). User-interface thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "formulas/FncEditFields.h"
#include "formulas/FncScriptEdit.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TabCtrl.h"
#include "widgets/ColorPickerCB.h"
#include "widgets/Label.h"
#include "widgets/MyButton.h"
#include "widgets/OkCancelDlg.h"

class CFormula;
class CFormulaTree;

class CFncEditDlg : public COkCancelDlg {
public:
    static constexpr int kPageRows = 4;
    static constexpr int kPages = kMaxFormulaParams / kPageRows;
    static constexpr int kMaxFastCalcBars = 10240;

    explicit CFncEditDlg(CWnd* pParent = nullptr);
    ~CFncEditDlg() override;

    // Before DoModal: the target, and the working and pristine copies of it.
    void SetFormula(CFormula* formula);
    // What "套用於圖" and Cancel's undo tell the views: the shell installs the broadcast of a
    // formula change; without one nothing is sent.
    static void SetFormulaChangeHook(std::function<void()> hook);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // Stores the fields into the working copy: a store result code (FncStoreResult).
    int StoreFields();
    // Stores and compiles the working copy; 0, a store result or the compiler's error code,
    // shown in the message line (a compile error with its line, its text selected).
    int Compile(BOOL showSuccess);
    const CFormula* GetWorkingCopy() const { return m_pWork.get(); }

    CFncEditFields m_fields;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCompile();
    void OnApply();
    void OnUsage();
    void OnParamGuide();
    void OnInsertFunction();
    void OnImport();
    void OnPeriods();
    void OnStops();
    void OnFastCalc();
    void OnChinese();
    void OnPasswordCheck();
    void OnOverlay();
    void OnNameChange();
    void OnPriceRuleChange();
    void OnSignalColorChange();
    void OnParamTabChanging(NMHDR* pNMHDR, LRESULT* pResult);
    void OnParamTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSignalTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSize(UINT nType, int cx, int cy);
    LRESULT OnDestroy(WPARAM wParam, LPARAM lParam);
    void OnIgnoredChange() {}

private:
    DECLARE_MESSAGE_MAP()

    void LoadFields();
    void ShowControls();
    void ShowParamPage(int page);
    void ShowSignal(int signal);
    void EnableDisplayChecks();
    void ShowMessage(const std::string& text);
    // Selects the source's bytes [start, end) in the script edit, counted as its characters.
    void SelectSourceBytes(int start, int end);
    void RestoreSystemFormula();
    void ImportFormula();
    static void BroadcastFormulaChange();
    static const CFormulaTree* Library();

    CFormula* m_pTarget = nullptr;
    std::unique_ptr<CFormula> m_pWork;
    std::unique_ptr<CFormula> m_pPristine;
    int m_bApplied = 0;
    int m_nKind = 0;
    int m_nPage = 0;  // the parameter page the grid shows

    CFncScriptEdit m_edit;
    CLabel m_message;
    CComboBox m_priceRule;
    CColorPickerCB m_signalColor;
    CTabCtrl m_paramTabs;
    CTabCtrl m_signalTabs;
    static constexpr int kCommandButtons = 9;
    CMyButton m_buttons[kCommandButtons];
};
