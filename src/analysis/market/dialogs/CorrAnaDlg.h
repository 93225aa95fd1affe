// CCorrAnaDlg: the modeless "相關分析": the securities, the base security, the period and date,
// the indicator columns ("相關計算") or the one cross indicator ("交叉分析"), a computation that
// the same button stops, sorting, copying, adding rows to a block and saving correlation tables.
// One object for the run (Open); the model lives while the window does and is saved to
// "Default.CRA" when it changed. While a computation runs nothing may change the model: its
// buttons are disabled and the menu commands and tab changes refused; closing the window then
// stops the run, and the model is saved and released once the computation has returned.
// User-interface thread only.
#pragma once

#include <memory>

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "widgets/ComboBoxPeriod.h"
#include "widgets/ModelessDialog.h"

class CCorrAna;
class CCondition;

class CCorrAnaDlg : public CModelessDialog {
public:
    static constexpr int kMaxCrossStks = 300;

    explicit CCorrAnaDlg(CWnd* pOwner);
    ~CCorrAnaDlg() override;

    // The program's one, made on first use, with the security (the frame's current one), its
    // window made when missing and shown restored; null when it cannot be made.
    static CCorrAnaDlg* Open(CWnd* pOwner, const StkHandle& stk);
    static CCorrAnaDlg* GetInstance();
    static void ReleaseInstance();

    // Becomes the model's base security when the window is made.
    void SetStk(const StkHandle& stk) { m_spStk = stk; }
    // Null while the window does not exist.
    CCorrAna* GetModel() const { return m_pModel.get(); }
    int GetMode() const { return m_nMode; }
    CListCtrl& GetList() { return m_list; }
    CTabCtrl& GetTab() { return m_tab; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCalc();
    void OnStks();
    void OnBase();
    void OnCopy();
    void OnColumnButton();
    void OnSaveTbl();
    void OnUseDate();
    void OnSetColumn();
    void OnNewColumn();
    void OnRemoveColumn();
    void OnAddToBlock();
    void OnSelChangingTab(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSelChangeTab(NMHDR* pNMHDR, LRESULT* pResult);
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnRClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();

private:
    DECLARE_MESSAGE_MAP()

    void RebuildView();
    void InsertCrossColumns();
    void InsertValueColumns();
    void UpdateTitle();
    void UpdateEnable();
    void RunCalc();
    bool CheckCanCalc();
    bool IsRunning() const;
    // The formula picker for indicators; true after OK, with its condition.
    bool PickCondition(const CCondition* pStart, CCondition& chosen);
    void InsertValueColumn(int nColumn, const CCondition& condition);
    int ColumnAtCursor();
    StkHandle RowStk(int row) const;
    void ReleaseModel();

    StkHandle m_spStk;
    std::unique_ptr<CCorrAna> m_pModel;
    int m_nMode = 0;
    int m_nClickedColumn = -1;
    int m_bChanged = 0;
    int m_bExRights = 1;
    int m_bUseDate = 0;
    time32_t m_tDate = 0;
    // The window went while a computation ran: the model goes when the computation returns.
    bool m_bReleaseAfterRun = false;

    CTabCtrl m_tab;
    CComboBoxPeriod m_period;
    CDateTimeCtrl m_date;
    CListCtrl m_list;
    CProgressCtrl m_progress;
};
