// CAddPlugDlg: the plug-in list (dialog 134, "插件管理"): registers a trade plug-in under a
// unique name with its module's path and autorun flag, in the registry and in GetPlugins() at
// once, and removes selected ones (never the built-in "自動下單精靈"). Adding never loads a module;
// only a module directly in the installation's Plugins folder is taken. User-interface thread.
#pragma once

#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"
#include "widgets/MyButton.h"

class CAddPlugDlg : public CDialog {
public:
    explicit CAddPlugDlg(CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnRemove();
    void OnBrowse();
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    void RefreshList();
    bool IsInPluginsFolder(const std::string& path) const;

    CListCtrl m_list;
    CMyButton m_btnAdd, m_btnClose, m_btnRemove, m_btnBrowse;
};
