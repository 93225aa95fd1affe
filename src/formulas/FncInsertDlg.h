// CFncInsertDlg: "插入函數", the function reference (dialog 190): the built-in functions by
// category with their descriptions; OK gives the text to insert into a formula (empty without a
// selection). The caller may ask for the functions' Chinese titles in place of their names.
// User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "formulas/FncReference.h"
#include "platform/ui/ListCtrl.h"
#include "widgets/OkCancelDlg.h"

class CFncInsertDlg : public COkCancelDlg {
public:
    explicit CFncInsertDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    const std::string& GetResult() const { return m_strResult; }
    // The selected entry's row; null without one.
    const tagINNER_FNC* GetSelectedRow() const { return m_pSelRow; }

    std::string m_strResult;
    int m_bChineseNames = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCategoryChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnFunctionChanged(NMHDR* pNMHDR, LRESULT* pResult);

private:
    DECLARE_MESSAGE_MAP()

    void FillFunctionList(int category);
    const tagFNC_ENTRY* SelectedEntry() const;

    CListCtrl m_categories;
    CListCtrl m_functions;
    std::vector<tagFNC_ENTRY> m_entries;  // the function list's rows
    const tagINNER_FNC* m_pSelRow = nullptr;
};
