// CBackupDlg: "數據備份/恢復" (dialog 1494): copies the ticked parts of the installation into the
// backup folder and, after asking, back (CDataBackup). The folder starts as the settings'
// "BackupPath", else the installation's "BACKUP"; the dialog does not store it back.
// User-interface thread only.
#pragma once

#include <string>

#include "app/DataBackup.h"
#include "platform/ui/Dialog.h"

class CBackupDlg : public CDialog {
public:
    explicit CBackupDlg(CWnd* pParent = nullptr);

    const std::string& GetBackupPath() const { return m_strBackupPath; }
    // The ticked boxes, in their order.
    CDataBackup::Items GetItems() const;

    BOOL OnInitDialog() override;

protected:
    void OnChoose();
    void OnBackup();
    void OnRestore();
    DECLARE_MESSAGE_MAP()

private:
    void Report(const char* done, const CDataBackup::tagRESULT& result);

    std::string m_strBackupPath;
};
