// CSelfDataManageDlg: "自定義數據管理" (dialog 1505): every self-defined set of the program's
// CSelfDataManage with its kind, source, description and update switch, and the commands that
// create, define, update, edit, import, export, clear, reorder and remove sets. The set list is
// edited in place and written on "存檔、離開" only after a change. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"

class CSelfDataDefine;
class CSelfDataManage;

class CSelfDataManageDlg : public CDialog {
public:
    // A "系統數據" series is fixed after this time (2011-11-14 09:44:59 UTC).
    static constexpr time32_t kSystemFixedAfter = 1321263899;
    static constexpr int kKindImage = 70;

    explicit CSelfDataManageDlg(CSelfDataManage& sets, CWnd* pParentWnd = nullptr);

    bool IsChanged() const { return m_bChanged; }
    // The sets listed, in list order.
    const std::vector<CSelfDataDefine*>& Shown() const { return m_shown; }
    std::string CellText(int row, int column) const;

    BOOL OnInitDialog() override;
    void OnOK() override;
    // Closing the window keeps what was done, as "存檔、離開" does: removed sets' files are gone.
    void OnCancel() override { OnOK(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnNew();
    void OnRemove();
    void OnDefine();
    void OnUpdate();
    void OnUpdateAll();
    void OnAutoUpdate();
    void OnEdit();
    void OnImport();
    void OnExport();
    void OnClear();
    void OnUp();
    void OnDown();
    void OnRange();
    void OnHideSystem();
    void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);

private:
    DECLARE_MESSAGE_MAP()

    void Refresh();
    std::vector<int> SelectedRows() const;
    CSelfDataDefine* SelectedSet() const;
    // A system series after its fixed time: the refusal shown, true.
    bool RefuseSystem(const CSelfDataDefine& set) const;
    // A name changed in the definition: checked as a new name (the old one kept when refused),
    // the value files moved with it.
    void Rename(CSelfDataDefine& set, const std::string& oldName);
    bool UpdateSet(CSelfDataDefine& set);
    void Move(int step);
    void Reload() const;

    CSelfDataManage& m_sets;
    std::vector<CSelfDataDefine*> m_shown;
    bool m_bChanged = false;
    bool m_bHideSystem = false;
    CListCtrl m_list;
    CDateTimeCtrl m_from;
    CDateTimeCtrl m_to;
};
