#include "datamanager/dialogs/TxtDataManageDlg.h"

#include <cstdio>

#include "datamanager/TxtDataManage.h"
#include "foundation/StdStringHelpers.h"
#include "platform/res/ResString.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "res/TxtDataDialogRes.h"

namespace {

constexpr UINT IDS_NO_SET = 64949;  // "自定義數據[%s]不存在"
constexpr const char* kRemoveQuestion = "是否確認移除選中的項目?";
constexpr int kScreenMargin = 20;

std::unique_ptr<CTxtDataManageDlg>& Instance()
{
    static std::unique_ptr<CTxtDataManageDlg> instance;
    return instance;
}

}  // namespace

BEGIN_MESSAGE_MAP(CTxtDataManageDlg, CModelessDialog)
    ON_BN_CLICKED(IDC_TDM_COLLECT, OnCollect)
    ON_BN_CLICKED(IDC_TDM_REMOVE, OnRemove)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_TDM_LIST, OnGetDispInfo)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CTxtDataManageDlg::CTxtDataManageDlg(CTxtDataManage& sources, CWnd* pParent)
    : CModelessDialog(IDD_TXTDATA_MANAGE, 0, pParent), m_sources(sources)
{
}

CTxtDataManageDlg::~CTxtDataManageDlg() { DestroyModeless(); }

CTxtDataManageDlg* CTxtDataManageDlg::Open(CWnd* pParent)
{
    std::unique_ptr<CTxtDataManageDlg>& instance = Instance();
    if (!instance) instance = std::make_unique<CTxtDataManageDlg>(GetTxtDataManage(), pParent);
    if (!instance->CreateModeless(FALSE)) return nullptr;
    instance->ShowWindow(SW_RESTORE);
    return instance.get();
}

CTxtDataManageDlg* CTxtDataManageDlg::GetInstance() { return Instance().get(); }

void CTxtDataManageDlg::ReleaseInstance() { Instance().reset(); }

void CTxtDataManageDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TDM_LIST, m_list);
}

BOOL CTxtDataManageDlg::OnInitDialog()
{
    CModelessDialog::OnInitDialog();
    if (m_sources.GetSize() == 0) m_sources.Load();
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CRect area;
    m_list.GetClientRect(&area);
    const int u = (area.Width() - 18) / 3;
    m_list.InsertColumn(0, "名稱 ", LVCFMT_LEFT, u);
    m_list.InsertColumn(1, "描述", LVCFMT_LEFT, 2 * u);
    Refresh();
    PlaceTopRight();
    return TRUE;
}

void CTxtDataManageDlg::PlaceTopRight()
{
    CRect rect;
    GetWindowRect(&rect);
    const int x = ::GetSystemMetrics(SM_CXSCREEN) - rect.Width() - kScreenMargin;
    SetWindowPos(nullptr, x, kScreenMargin, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CTxtDataManageDlg::Refresh()
{
    m_list.SetItemCountEx(m_sources.GetSize(), 0);
    m_list.Invalidate();
}

void CTxtDataManageDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    if ((item.mask & LVIF_TEXT) == 0 || item.pszText == nullptr || item.cchTextMax <= 0) return;
    if (item.iItem < 0 || item.iItem >= m_sources.GetSize()) return;
    const CTxtDataDefine& source = *m_sources.GetItem(item.iItem);
    const std::string& text = item.iSubItem == 0 ? source.m_strName : source.m_strDescription;
    std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s", text.c_str());
}

std::vector<int> CTxtDataManageDlg::SelectedRows() const
{
    std::vector<int> rows;
    POSITION pos = m_list.GetFirstSelectedItemPosition();
    while (pos != nullptr) rows.push_back(m_list.GetNextSelectedItem(pos));
    return rows;
}

void CTxtDataManageDlg::OnCollect()
{
    const bool storeNow = IsDlgButtonChecked(IDC_TDM_AUTO_SAVE) == BST_CHECKED;
    for (int row : SelectedRows()) {
        CTxtDataDefine* source = m_sources.GetItem(row);
        if (source == nullptr) continue;
        if (source->m_nTarget == CTxtDataDefine::kToFinance || source->FindTargetSet() != nullptr)
            source->Collect(storeNow);
        else
            AfxMessageBox(FormatStdString(LoadResString(IDS_NO_SET).c_str(), source->m_strSeriesName.c_str()).c_str());
    }
}

void CTxtDataManageDlg::OnRemove()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty() || AfxMessageBox(kRemoveQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // From the last, so the rows before keep their index.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) m_sources.DeleteAt(*row);
    m_list.SetItemState(-1, 0, LVIS_SELECTED);
    m_sources.m_bChanged = 1;
    Refresh();
}

void CTxtDataManageDlg::OnDestroy()
{
    if (m_sources.m_bChanged) m_sources.Save();
    CModelessDialog::OnDestroy();
}
