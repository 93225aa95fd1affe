#include "datamanager/dialogs/SelfDataImportDlg.h"

#include <mutex>

#include "app/WindowOpeners.h"
#include "datamanager/SelfDataDefine.h"
#include "datamanager/SelfDataManage.h"
#include "foundation/StdStringHelpers.h"
#include "platform/res/ResString.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/UiMessageMap.h"
#include "res/SelfDataDialogRes.h"

namespace {

constexpr UINT IDS_IMPORTED = 64929;  // "共匯入 %d 項數據"
constexpr const char* kImporting = "正在匯入,請稍等...";

struct tagIMPORT_MODE {
    const char* text;
    const char* description;
};

// In the order of CSelfDataImport::EMode.
constexpr tagIMPORT_MODE kModes[] = {
    {"補充方式", "不覆蓋同股票同時間的數據"},
    {"覆蓋方式", "覆蓋同股票同時間的數據"},
    {"清空方式", "先清空原數據再匯入"},
};

constexpr const char* kNumberType = "數值";
constexpr const char* kTextType = "字符串";

}  // namespace

BEGIN_MESSAGE_MAP(CSelfDataImportDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_SDIMP_MODE, OnModeChange)
END_MESSAGE_MAP()

CSelfDataImportDlg::CSelfDataImportDlg(const std::string& path, CSelfDataDefine& set, CWnd* pParentWnd)
    : CDialog(IDD_SELF_DATA_IMPORT, pParentWnd), m_import(path, set), m_set(set)
{
}

void CSelfDataImportDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SDIMP_NAME, m_name);
    DDX_Control(pDX, IDC_SDIMP_MODE, m_mode);
    DDX_Control(pDX, IDC_SDIMP_TYPE, m_type);
}

BOOL CSelfDataImportDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const tagIMPORT_MODE& mode : kModes) m_mode.AddString(mode.text);
    m_mode.SetCurSel(CSelfDataImport::kSupplement);
    OnModeChange();
    m_name.AddString(m_set.m_strName.c_str());
    m_name.SetCurSel(0);
    m_type.AddString(kNumberType);
    m_type.AddString(kTextType);
    m_type.SetCurSel(m_set.GetKind() == CSelfDataDefine::kText ? 1 : 0);
    m_type.EnableWindow(FALSE);
    SetDlgItemText(IDC_SDIMP_PREVIEW, m_import.Preview().c_str());
    return TRUE;
}

void CSelfDataImportDlg::OnModeChange()
{
    const int mode = m_mode.GetCurSel();
    if (mode >= 0 && mode < static_cast<int>(std::size(kModes)))
        SetDlgItemText(IDC_SDIMP_NOTE, kModes[mode].description);
}

void CSelfDataImportDlg::OnOK()
{
    SetDlgItemText(IDC_SDIMP_NOTE, kImporting);
    int count = -1;
    {
        // Formula runs on other threads read the program's sets meanwhile.
        std::lock_guard<std::recursive_mutex> guard(GetSelfDataManage().Lock());
        count = m_import.Run(m_mode.GetCurSel());
    }
    if (count < 0) {
        OnModeChange();
        return;
    }
    m_nCount = count;
    AfxMessageBox(FormatStdString(LoadResString(IDS_IMPORTED).c_str(), count));
    if (count > 0)
        if (CWindowOpeners* views = CWindowOpeners::Get())
            views->BroadcastReload(true, nullptr);
    EndDialog(IDOK);
}
