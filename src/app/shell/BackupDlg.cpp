#include "app/shell/BackupDlg.h"

#include <string>

#include "foundation/FileHelpers.h"
#include "platform/base/PathMap.h"
#include "platform/res/ResString.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/PathDialog.h"
#include "res/ShellDialogRes.h"
#include "settings/SystemOptions.h"

BEGIN_MESSAGE_MAP(CBackupDlg, CDialog)
    ON_BN_CLICKED(IDC_BACKUP_CHOOSE, OnChoose)
    ON_BN_CLICKED(IDC_BACKUP_SAVE, OnBackup)
    ON_BN_CLICKED(IDC_BACKUP_RESTORE, OnRestore)
END_MESSAGE_MAP()

CBackupDlg::CBackupDlg(CWnd* pParent) : CDialog(IDD_BACKUP, pParent)
{
    m_strBackupPath = g_Options.System.strBackupPath;
    if (m_strBackupPath.empty()) m_strBackupPath = GetAppDir() + "\\BACKUP";
}

BOOL CBackupDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_BACKUP_PATH, m_strBackupPath.c_str());
    return TRUE;
}

CDataBackup::Items CBackupDlg::GetItems() const
{
    CDataBackup::Items items{};
    for (size_t i = 0; i < items.size(); ++i)
        items[i] = IsDlgButtonChecked(IDC_BACKUP_FIRST_OPTION + static_cast<int>(i)) == BST_CHECKED;
    return items;
}

void CBackupDlg::OnChoose()
{
    GetDlgItemText(IDC_BACKUP_PATH, m_strBackupPath);
    CPathDialog chooser(nullptr, "請選擇數據備份路徑:", m_strBackupPath.c_str(), this);
    if (chooser.DoModal() != IDOK) return;
    m_strBackupPath = chooser.GetPathName();
    SetDlgItemText(IDC_BACKUP_PATH, m_strBackupPath.c_str());
}

void CBackupDlg::OnBackup()
{
    GetDlgItemText(IDC_BACKUP_PATH, m_strBackupPath);
    Report("備份", CDataBackup::Backup(MapPath(GetAppDir()), MapPath(m_strBackupPath), GetItems()));
}

void CBackupDlg::OnRestore()
{
    if (AfxMessageBox(LoadResString(IDS_BACKUP_RESTORE_ASK), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    GetDlgItemText(IDC_BACKUP_PATH, m_strBackupPath);
    Report("恢復", CDataBackup::Restore(MapPath(GetAppDir()), MapPath(m_strBackupPath), GetItems()));
}

void CBackupDlg::Report(const char* done, const CDataBackup::tagRESULT& result)
{
    std::string text = std::string(done) + "完成: " + std::to_string(result.nCopied) + " 個檔案";
    if (result.nFailed > 0) text += "，" + std::to_string(result.nFailed) + " 個檔案無法寫入";
    if (result.nStaged > 0) text += "\n其中 " + std::to_string(result.nStaged) + " 個檔案將於下次啟動時生效";
    AfxMessageBox(text, result.nFailed > 0 ? MB_ICONWARNING : MB_ICONINFORMATION);
}
