// CSelfDataEditDlg: "自定義數據" (dialog 1507): one self-defined set's values in an editable list
// (a security's number or text, or the dated records of a series; for a per-security series
// those of the current security, which "選擇股票" switches) with add, remove, import and
// export. The values are saved on closing only when one changed, and the views then reload.
// User-interface thread only.
#pragma once

#include <string>

#include "BaseObject/StkArray.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/GridListCtrl.h"

class CSelfDataDefine;

class CSelfDataEditDlg : public CDialog {
public:
    explicit CSelfDataEditDlg(CSelfDataDefine& set, CWnd* pParentWnd = nullptr);

    // Before DoModal: the values a text data source collected are shown, not edited or loaded;
    // OK ("存檔") means store them, which the source does itself. caption: the source's name
    // when no set receives the values, else empty.
    void SetReadOnly(const std::string& sourceCaption);

    bool IsChanged() const { return m_bChanged; }
    CGridListCtrl& GetList() { return m_list; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnAdd();
    void OnRemove();
    void OnImport();
    void OnExport();
    void OnChooseStock();
    void OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);

private:
    DECLARE_MESSAGE_MAP()

    bool IsBySecurity() const;
    int RowCount() const;
    std::string CellText(int row, int column) const;
    // The edited cell's text into the row's value: true when it changed.
    bool TakeCell(int row, const std::string& text);
    // A security's number or text set or added (the numbers kept in security order): its row.
    int StoreStockValue(const StkHandle& stk, const std::string& text);
    void ShowCaption();
    void FillRows();
    void SelectRow(int row);

    CSelfDataDefine& m_set;
    CGridListCtrl m_list;
    bool m_bChanged = false;
    bool m_bReadOnly = false;
    std::string m_strSourceCaption;
};
