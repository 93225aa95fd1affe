#include "datamanager/dialogs/SelfDataNewDlg.h"

#include <iterator>

#include "datamanager/SelfDataManage.h"
#include "datamanager/dialogs/ExtDataDefineDlg.h"
#include "foundation/FileHelpers.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/UiMessageMap.h"
#include "res/SelfDataDialogRes.h"

namespace {

constexpr UINT IDS_BAD_NAME = 64330;       // "名稱不合法或已存在,請改名"
constexpr UINT IDS_NO_INDICATOR = 64459;   // "請先設定計算指標"
constexpr UINT IDS_EMPTY_NAME = 64463;     // "名稱不可為空"
constexpr const char* kSystemPrefix = "Sys_";
constexpr const char* kSystemPrefixRefused = "名稱前4字符不能為 Sys_ ";

struct tagKIND_TEXTS {
    const char* name;
    const char* description;
    const char* link;  // the link check's caption; none for texts
};

constexpr tagKIND_TEXTS kKinds[] = {
    {"單值數值", "每隻股票僅有一個固定的數值", "與指標最新值相關聯"},
    {"單值字符串", "每隻股票僅有一個固定的字符串", nullptr},
    {"股票相關序列值", "每隻股票有一組跟時間有關的數據", "與指標相關聯"},
    {"股票無關序列值", "與股票無關跟時間有關的一組數據", "與指標橫向統計相關聯"},
};

const tagKIND_TEXTS* KindTexts(int kind)
{
    return kind >= 0 && kind < static_cast<int>(std::size(kKinds)) ? &kKinds[kind] : nullptr;
}

}  // namespace

BEGIN_MESSAGE_MAP(CSelfDataNewDlg, COkCancelDlg)
    ON_CBN_SELCHANGE(IDC_SDN_KIND, OnKindChanged)
    ON_BN_CLICKED(IDC_SDN_LINK, OnLinkClicked)
    ON_BN_CLICKED(IDC_SDN_INDICATOR, OnIndicator)
END_MESSAGE_MAP()

CSelfDataNewDlg::CSelfDataNewDlg(CSelfDataDefine& set, CSelfDataManage& sets, CWnd* pParentWnd)
    : COkCancelDlg(IDD_SELF_DATA_NEW, pParentWnd), m_set(set), m_sets(sets)
{
}

const char* CSelfDataNewDlg::KindName(int kind)
{
    const tagKIND_TEXTS* texts = KindTexts(kind);
    return texts != nullptr ? texts->name : "";
}

const char* CSelfDataNewDlg::KindDescription(int kind)
{
    const tagKIND_TEXTS* texts = KindTexts(kind);
    return texts != nullptr ? texts->description : "";
}

int CSelfDataNewDlg::LinkKind(int kind)
{
    return kind == CSelfDataDefine::kSeries ? CExtDataDefine::kHorizontal : CExtDataDefine::kFixed;
}

std::string CSelfDataNewDlg::CheckName(const std::string& name, const CSelfDataManage& sets,
                                       const CSelfDataDefine* self)
{
    if (name.empty())
        return LoadResString(IDS_EMPTY_NAME);
    if (name.compare(0, 4, kSystemPrefix) == 0)
        return kSystemPrefixRefused;
    const CSelfDataDefine* other = sets.FindByName(name, -1);
    if (!IsValidFileName(name.c_str()) || (other != nullptr && other != self))
        return LoadResString(IDS_BAD_NAME);
    return {};
}

void CSelfDataNewDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SDN_KIND, m_kinds);
    DDX_Text(pDX, IDC_SDN_NAME, m_strName);
    DDV_MaxChars(pDX, m_strName, kNameBytes);
    DDX_Text(pDX, IDC_SDN_DESCRIPTION, m_strDescription);
    DDV_MaxChars(pDX, m_strDescription, kNameBytes);
    DDX_CBIndex(pDX, IDC_SDN_KIND, m_nKind);
    DDX_Check(pDX, IDC_SDN_LINK, m_bLink);
}

BOOL CSelfDataNewDlg::OnInitDialog()
{
    m_strName = m_set.m_strName;
    m_strDescription = m_set.m_strDescription;
    m_nKind = m_set.GetKind();
    m_bLink = m_set.m_nLink != CSelfDataDefine::kNoLink;
    COkCancelDlg::OnInitDialog();
    for (const tagKIND_TEXTS& kind : kKinds) m_kinds.AddString(kind.name);
    m_kinds.SetCurSel(m_nKind);
    ApplyKind();
    return TRUE;
}

void CSelfDataNewDlg::ApplyKind()
{
    const int kind = m_kinds.GetCurSel();
    const tagKIND_TEXTS* texts = KindTexts(kind);
    SetDlgItemText(IDC_SDN_KIND_TEXT, texts != nullptr ? texts->description : "");
    CWnd* link = GetDlgItem(IDC_SDN_LINK);
    const bool linkable = texts != nullptr && texts->link != nullptr;
    if (linkable)
        link->SetWindowText(texts->link);
    else
        CheckDlgButton(IDC_SDN_LINK, 0);
    link->ShowWindow(linkable ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_SDN_INDICATOR)->ShowWindow(linkable && IsDlgButtonChecked(IDC_SDN_LINK) ? SW_SHOW : SW_HIDE);
}

void CSelfDataNewDlg::OnKindChanged() { ApplyKind(); }

void CSelfDataNewDlg::OnLinkClicked() { ApplyKind(); }

void CSelfDataNewDlg::Refuse(const std::string& message)
{
    AfxMessageBox(message);
    GetDlgItem(IDC_SDN_NAME)->SetFocus();
}

void CSelfDataNewDlg::OnIndicator()
{
    if (!UpdateData(TRUE))
        return;
    if (m_strName.empty()) {
        Refuse(LoadResString(IDS_EMPTY_NAME));
        return;
    }
    m_set.m_nKind = LinkKind(m_nKind);
    m_set.m_strName = m_strName;
    CExtDataDefineDlg dialog(this);
    dialog.SetExtendedMode(m_nKind != CSelfDataDefine::kSeries);
    dialog.Exchange(m_set, false);
    if (dialog.DoModal() == IDOK)
        dialog.Exchange(m_set, true);
}

void CSelfDataNewDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    std::string refusal = CheckName(m_strName, m_sets, &m_set);
    if (refusal.empty() && m_bLink && m_set.m_pFormula == nullptr)
        refusal = LoadResString(IDS_NO_INDICATOR);
    if (!refusal.empty()) {
        Refuse(refusal);
        return;
    }
    m_set.m_strName = m_strName;
    m_set.m_strDescription = m_strDescription;
    m_set.SetKind(m_nKind);
    m_set.m_nLink = m_bLink ? CSelfDataDefine::kIndicatorLink : CSelfDataDefine::kNoLink;
    EndDialog(IDOK);
}
