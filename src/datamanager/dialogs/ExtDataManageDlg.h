// CExtDataManageDlg: "擴展數據設定" (dialog 444), the list of the program's extended-data items of
// one mode (the fixed items: "擴展數據管理"; the horizontal statistics: "橫向統計數據管理") with
// the buttons of CExtDataManageModel, which does the work. Run modally; the set is saved on
// closing after a change. User-interface thread only.
#pragma once

#include <vector>

#include "datamanager/dialogs/ExtDataManageModel.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"

class CExtDataManageDlg : public CDialog {
public:
    static constexpr COLORREF kReservedColor = 0xE0FFFF;
    static constexpr int kRowImage = 22;

    CExtDataManageDlg(CExtDataManage& set, bool extended, tagEXTDATA_ACTIONS actions, CWnd* pParent = nullptr);

    CExtDataManageModel& Model() { return m_model; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override { OnOK(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnRenameOrAdd();
    void OnModify();
    void OnRemove();
    void OnUpdate();
    void OnUpdateAll();
    void OnReserve();
    void OnSync();
    void OnOnlyAfter();
    void OnDateChange(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);

private:
    DECLARE_MESSAGE_MAP()

    std::vector<int> SelectedRows() const;
    int SelectedRow() const;
    void Deselect(const std::vector<int>& rows);
    void Refresh();
    void ReadOnlyAfter();

    CExtDataManageModel m_model;
    CListCtrl m_list;
    CDateTimeCtrl m_date;
};
