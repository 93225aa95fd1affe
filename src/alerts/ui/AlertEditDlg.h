// CAlertEditDlg: the condition editor (dialog 284): what an alert of kinds 1 to 5 tests (a
// screening or trading-system formula, a combined condition, or the built-in price and change
// alerts, chosen in the formula tree), its parameters in the formula's own guide (CParamDlg),
// the securities it watches (picked one by one or a whole block), its reactions, its daily time
// window and its name. The editor works on its own copies: the condition changes only in
// StoreCondition, which the manager calls after OK. Modal, user-interface thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "alerts/AlertCondition.h"
#include "alerts/AlertStk.h"
#include "formulas/Formula.h"
#include "formulas/FmlTreeWnd.h"
#include "platform/base/Clock.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"
#include "screening/ParamDlg.h"
#include "widgets/ComboBoxPeriod.h"
#include "widgets/MyButton.h"

class CAlert;
class CAlertCondition;
class CCombineCondition;
class CStkBlock;

class CAlertEditDlg : public CDialog {
public:
    static constexpr int kStockImage = 16;
    static constexpr int kBuiltInImage = 21;
    static constexpr size_t kNameBytes = 30;  // of the name's code page 950 form
    static constexpr float kPriceMax = 99999;
    static constexpr float kChangeMax = 10;

    // alerts: the set whose names a new condition must not repeat.
    CAlertEditDlg(CWnd* pParent, BOOL bNew, const CAlert* alerts);
    ~CAlertEditDlg() override;

    void LoadCondition(CAlertCondition& condition);
    void StoreCondition(CAlertCondition& condition);

    int GetKind() const { return m_nKind; }
    int GetPeriod() const { return m_nPeriod; }
    const std::string& GetName() const { return m_strName; }
    CFmlTreeWnd& GetTree() { return m_tree; }
    CParamDlg& GetPanel() { return m_panel; }
    CListCtrl& GetStockList() { return m_stockList; }
    CComboBoxPeriod& GetPeriodBox() { return m_period; }
    HTREEITEM GetPriceItem() const { return m_hPriceItem; }
    HTREEITEM GetChangeItem() const { return m_hChangeItem; }
    CFormula& GetPriceFormula() { return m_priceFormula; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT OnTreeSelect(WPARAM wParam, LPARAM lParam);
    void OnUsage();
    void OnAddStocks();
    void OnRemoveStocks();
    void OnClearStocks();
    void OnFollowBlock();
    void OnBlockChange();
    void OnPickSound();
    void OnOutputCheck();
    void OnSoundCheck();
    void OnTimeWindowCheck();

private:
    DECLARE_MESSAGE_MAP()

    void InitBuiltInFormulas();
    void SelectCurrentChoice();
    void FillBlockBoxes();
    void EnableBlockControls();
    void EnableByChecks();
    void AddStock(const StkHandle& stk);
    int FindStock(const CStk* stk) const;
    void ClearStocks();
    void FillFromBlock();
    void ShowStocks();
    void ShowChoiceControls();
    bool Refuse(UINT message);

    CParamDlg m_panel;
    CAlertCondition* m_pCondition = nullptr;
    const CAlert* m_pAlerts;
    std::vector<std::unique_ptr<CAlertStk>> m_stocks;
    CMyButton m_buttons[7];
    CListCtrl m_stockList;
    CFmlTreeWnd m_tree;
    CComboBoxPeriod m_period;
    CComboBox m_blockBox;
    CComboBox m_outputBox;

    std::string m_strName;
    std::string m_strSoundFile;
    std::string m_strBlockName;
    std::string m_strOutputBlockName;
    int m_bSound = 0;
    int m_bFollowBlock = 0;
    int m_bRepeat = 0;
    int m_bPopUp = 0;
    int m_bOutput = 0;
    int m_bDisabled = 0;
    int m_bTimeWindow = 0;
    int m_bContinuous = 0;
    int m_bLog = 0;
    BOOL m_bNew;
    time32_t m_tStart;
    time32_t m_tEnd;
    float* m_pValues = nullptr;

    int m_nKind = 0;
    CFormula* m_pFormula = nullptr;
    CFormula* m_pConditionFormula = nullptr;  // the edited condition's own, whose values it keeps
    std::shared_ptr<CCombineCondition> m_spCombined;
    int m_nPeriod = CComboBoxPeriod::kDay;
    CStkBlock* m_pOutputBlock = nullptr;

    CFormula m_priceFormula;
    CFormula m_changeFormula;
    HTREEITEM m_hPriceItem = nullptr;
    HTREEITEM m_hChangeItem = nullptr;
    float m_fConditionValues[kAlertValueSlots] = {};
};
