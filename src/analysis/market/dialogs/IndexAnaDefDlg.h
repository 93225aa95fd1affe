// CIndexAnaDefDlg: the modal "指定指數成分股板塊" that picks one index definition's index security
// and the block of its constituents; OK only with both. User-interface thread only.
#pragma once

#include "BaseObject/StkArray.h"
#include "platform/ui/Dialog.h"

class CStkBlock;

class CIndexAnaDefDlg : public CDialog {
public:
    explicit CIndexAnaDefDlg(CWnd* pParent);

    // Set before the dialog opens; read after OK.
    StkHandle m_pIndex;
    CStkBlock* m_pBlock = nullptr;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void OnPickIndex();
    void OnPickBlock();

private:
    DECLARE_MESSAGE_MAP()
};
