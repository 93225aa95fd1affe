// COptParamDlg: the modal parameter guide "選擇優化參數指引類型" in list mode: one row per record of
// the last run's evaluation table (each security and the combined one) with its annual return;
// OK saves the table as the formula's parameter file. The dialog owns the table and frees it
// when its window goes. User-interface thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"
#include "screening/backtest/TradeTestEvlTbl.h"

class COptParamDlg : public CDialog {
public:
    explicit COptParamDlg(CWnd* pParent);

    void SetTable(std::unique_ptr<CTradeTestEvlTbl> table) { m_pTable = std::move(table); }
    void SetListMode(bool on) { m_bListMode = on; }
    const CTradeTestEvlTbl* GetTable() const { return m_pTable.get(); }
    CListCtrl& GetList() { return m_list; }
    // "%s 年收益 %+7.2f%%", or "全部綜合" for the record without a security.
    static std::string RowText(const SYSTRADE_EVL_ABS& record);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

protected:
    void OnSelectAll();
    void OnDestroy();

private:
    DECLARE_MESSAGE_MAP()

    std::unique_ptr<CTradeTestEvlTbl> m_pTable;
    bool m_bListMode = true;
    CListCtrl m_list;
};
