// CSelfDataImportDlg: "匯入自定義數據", a thin layer over CSelfDataImport: the file's first
// lines, the set's name and value type, and the import mode with its description. "匯入"
// reads the file into the set, tells the count and, when values were taken, has the views
// reload their formulas. A file that cannot be read leaves the dialog open and the set as it
// was. The import holds the program's self-defined data lock. User-interface thread only.
#pragma once

#include <string>

#include "datamanager/SelfDataImport.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/Dialog.h"

class CSelfDataDefine;

class CSelfDataImportDlg : public CDialog {
public:
    CSelfDataImportDlg(const std::string& path, CSelfDataDefine& set, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The values taken by the last import; -1 before one ran.
    int GetCount() const { return m_nCount; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    DECLARE_MESSAGE_MAP()

    void OnModeChange();

    CSelfDataImport m_import;
    CSelfDataDefine& m_set;
    CComboBox m_name;
    CComboBox m_mode;
    CComboBox m_type;
    int m_nCount = -1;
};
