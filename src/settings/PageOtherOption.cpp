#include "settings/PageOtherOption.h"

#include "app/GlobalSettings.h"
#include "foundation/ProgramObject.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/FileDialog.h"
#include "res/OptionSheetRes.h"
#include "settings/OptionPageFields.h"
#include "settings/SystemOptions.h"

namespace {

constexpr int kPathBytes = 259;

}  // namespace

BEGIN_MESSAGE_MAP(CPageOtherOption, COptionPage)
    ON_BN_CLICKED(IDC_OPT_F10_BROWSE, OnBrowseF10)
END_MESSAGE_MAP()

CPageOtherOption::CPageOtherOption(tagOPTION_CHANGES& changes)
    : COptionPage(IDD_PAGE_OTHER_OPTION, OtherPageFields(), changes)
{
}

void CPageOtherOption::OnLoad()
{
    m_bAutoDriver = CProgramObject<CGlobalSettings>::Get()->AutoStkDrv != 0;
    m_bOtherF10 = g_Options.System.bOtherF10Viewer;
    m_strOtherF10 = g_Options.System.strOtherF10Viewer;
}

void CPageOtherOption::DoDataExchange(CDataExchange* pDX)
{
    COptionPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_OPT_AUTO_DRIVER, m_bAutoDriver);
    DDX_Check(pDX, IDC_OPT_OTHER_F10, m_bOtherF10);
    DDX_Text(pDX, IDC_OPT_F10_PATH, m_strOtherF10);
    DDV_MaxChars(pDX, m_strOtherF10, kPathBytes);
}

void CPageOtherOption::OnStored(tagOPTION_CHANGES&)
{
    CProgramObject<CGlobalSettings>::Get()->AutoStkDrv = m_bAutoDriver;
    g_Options.System.bOtherF10Viewer = m_bOtherF10;
    g_Options.System.strOtherF10Viewer = m_strOtherF10;
}

void CPageOtherOption::OnBrowseF10()
{
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "所有檔案(*.*)|*.*||", this);
    if (dlg.DoModal() == IDOK)
        SetDlgItemText(IDC_OPT_F10_PATH, dlg.GetPathName().c_str());
}
