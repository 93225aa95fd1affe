#include "net/dialogs/InfoSetupDlg.h"

#include <filesystem>
#include <system_error>

#include "net/InfoMineManage.h"
#include "platform/base/PathMap.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/PathDialog.h"
#include "res/InfoMineDialogRes.h"
#include "settings/SystemOptions.h"

BEGIN_MESSAGE_MAP(CInfoSetupDlg, CDialog)
    ON_BN_CLICKED(IDC_INFO_BROWSE, OnBrowse)
END_MESSAGE_MAP()

namespace {

constexpr const char* kFolderRefused = "訊息檔案安裝路徑不存在或過長，請重新選擇";

template <size_t N>
void TakeBits(std::array<int, N>& checks, int bits)
{
    for (size_t i = 0; i < N; ++i) checks[i] = (bits >> i) & 1;
}

template <size_t N>
int BitsOf(const std::array<int, N>& checks)
{
    int bits = 0;
    for (size_t i = 0; i < N; ++i)
        if (checks[i]) bits |= 1 << i;
    return bits;
}

}  // namespace

CInfoSetupDlg::CInfoSetupDlg(CWnd* pParent) : CDialog(IDD_INFO_SETUP, pParent)
{
    m_strFolder = g_Options.InfoMine.strInfoDir;
    TakeBits(m_show, g_Options.InfoMine.nShowOption);
    TakeBits(m_kinds, g_Options.InfoMine.nShowType);
}

void CInfoSetupDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnOk);
    for (int i = 0; i < kShowBits; ++i) DDX_Check(pDX, IDC_INFO_SHOW_FIRST + i, m_show[static_cast<size_t>(i)]);
    for (int i = 0; i < kKindBits; ++i) DDX_Check(pDX, IDC_INFO_KIND_FIRST + i, m_kinds[static_cast<size_t>(i)]);
    DDX_Text(pDX, IDC_INFO_FOLDER, m_strFolder);
}

void CInfoSetupDlg::OnBrowse()
{
    std::string start;
    GetDlgItemText(IDC_INFO_FOLDER, start);
    CPathDialog chooser(nullptr, "請選擇個股訊息檔案安裝路徑:", start.c_str(), this);
    if (chooser.DoModal() != IDOK) return;
    SetDlgItemText(IDC_INFO_FOLDER, chooser.GetPathName().c_str());
}

bool CInfoSetupDlg::CheckFolder(const std::string& folder) const
{
    std::error_code error;
    if (!folder.empty() && folder.size() < CInfoMineManage::kMaxFolder &&
        std::filesystem::is_directory(MapPath(folder), error))
        return true;
    AfxMessageBox(kFolderRefused, MB_ICONWARNING);
    return false;
}

void CInfoSetupDlg::OnOK()
{
    if (!UpdateData(TRUE) || !CheckFolder(m_strFolder)) return;
    g_Options.InfoMine.nShowOption = BitsOf(m_show);
    g_Options.InfoMine.nShowType = BitsOf(m_kinds);
    g_Options.InfoMine.strInfoDir = m_strFolder;
    CDialog::OnOK();
}
