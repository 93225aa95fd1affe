// CInetServerDlg: edits one internet quote server: its interface type, name, address, port,
// user and password. The caller fills m_item before DoModal and reads it after IDOK; Cancel and
// a refused OK leave it untouched. User-interface thread only.
#pragma once

#include <string>

#include "net/dialogs/ServerItem.h"
#include "widgets/OkCancelDlg.h"

class CInetServerDlg : public COkCancelDlg {
public:
    explicit CInetServerDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    tagServerItem m_item;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    tagServerItem m_edited;
};
