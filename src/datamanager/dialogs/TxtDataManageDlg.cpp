/*
 * Shows the text data sources in a list that is given only a row count and asks for each text when
 * it draws, a row's number being the source's index. Adding and modifying share one modeless
 * editor, whose closing message returns control to OnDefineDlgClosed; there the fields are copied
 * and a new source joins the list. Changes set m_bChanged in the sources, and destroying the
 * window saves them if it is set. The sources are held by reference and must outlive the dialog.
 */
#include "datamanager/dialogs/TxtDataManageDlg.h"

#include <cstdio>

#include "datamanager/TxtDataManage.h"
#include "datamanager/dialogs/TxtDataDefineDlg.h"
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
constexpr const char* kChooseFirst = "請現在列表中選擇你要修改的項";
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
    ON_BN_CLICKED(IDC_TDM_ADD, OnAdd)
    ON_BN_CLICKED(IDC_TDM_MODIFY, OnModify)
    ON_NOTIFY(NM_DBLCLK, IDC_TDM_LIST, OnDblClk)
    ON_MESSAGE(WM_TXTDATA_DEFINE_CLOSED, OnDefineDlgClosed)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_TDM_LIST, OnGetDispInfo)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CTxtDataManageDlg::CTxtDataManageDlg(CTxtDataManage& sources, CWnd* pParent)
    : CModelessDialog(IDD_TXTDATA_MANAGE, 0, pParent), m_sources(sources)
{
}

// The window is destroyed while the members still exist, because OnDestroy uses the editor, the
// pending source and the sources.
CTxtDataManageDlg::~CTxtDataManageDlg() { DestroyModeless(); }

// The parent counts only on the call that makes the object. If the window cannot be made the
// object stays, and the next call tries again.
CTxtDataManageDlg* CTxtDataManageDlg::Open(CWnd* pParent)
{
    std::unique_ptr<CTxtDataManageDlg>& instance = Instance();
    if (!instance) instance = std::make_unique<CTxtDataManageDlg>(GetTxtDataManage(), pParent);
    if (!instance->CreateModeless(FALSE)) return nullptr;
    instance->ShowWindow(SW_RESTORE);
    return instance.get();
}

CTxtDataManageDlg* CTxtDataManageDlg::GetInstance() { return Instance().get(); }

// Pointers obtained from Open or GetInstance are dangling after this.
void CTxtDataManageDlg::ReleaseInstance() { Instance().reset(); }

void CTxtDataManageDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TDM_LIST, m_list);
}

BOOL CTxtDataManageDlg::OnInitDialog()
{
    CModelessDialog::OnInitDialog();
    // Loaded only when empty, so reopening the window does not replace sources already in memory.
    if (m_sources.GetSize() == 0) m_sources.Load();
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CRect area;
    m_list.GetClientRect(&area);
    // One third for the name and two for the description, less 18 pixels: a width of 618 gives 200
    // and 400.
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

// A modified source leaves the count unchanged, so the rows are repainted as well.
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
    // The list can still have its old count while sources are being deleted: with three rows and
    // one source gone, row 2 is asked for but no longer exists.
    if (item.iItem < 0 || item.iItem >= m_sources.GetSize()) return;
    const CTxtDataDefine& source = *m_sources.GetItem(item.iItem);
    const std::string& text = item.iSubItem == 0 ? source.m_strName : source.m_strDescription;
    // Copies into the control's own buffer; a longer text is cut to fit with its terminating null.
    std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s", text.c_str());
}

// Rows come in ascending order, which OnRemove needs to delete from the end.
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
        // A source aimed at the finance data needs no target set; any other is collected only if
        // its set is found. A missing set is reported by name and the remaining rows still run.
        if (source->m_nTarget == CTxtDataDefine::kToFinance || source->FindTargetSet() != nullptr)
            source->Collect(storeNow);
        else
            AfxMessageBox(FormatStdString(LoadResString(IDS_NO_SET).c_str(), source->m_strSeriesName.c_str()).c_str());
    }
}

// The editor object is kept after its window closes, so the pointer alone does not tell whether it
// is open.
bool CTxtDataManageDlg::IsEditorOpen() const
{
    return m_pEditor != nullptr && m_pEditor->GetSafeHwnd() != nullptr;
}

void CTxtDataManageDlg::OpenDefineDlg(CTxtDataDefine* define, bool isNew)
{
    if (IsEditorOpen()) return;
    if (m_pEditor == nullptr) m_pEditor = std::make_unique<CTxtDataDefineDlg>(this);
    m_pEditor->SetDefine(define, isNew);
    if (m_pEditor->CreateModeless(FALSE)) m_pEditor->ShowWindow(SW_SHOW);
}

void CTxtDataManageDlg::OnAdd()
{
    // Checked before m_pNew is replaced, since an open editor may be working on that very source;
    // the check in OpenDefineDlg would come after it had been deleted.
    if (IsEditorOpen()) return;
    m_pNew = std::make_unique<CTxtDataDefine>();
    OpenDefineDlg(m_pNew.get(), true);
}

void CTxtDataManageDlg::OnModify()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        AfxMessageBox(kChooseFirst);
        return;
    }
    // With several rows selected only the first is edited.
    OpenDefineDlg(m_sources.GetItem(rows.front()), false);
}

void CTxtDataManageDlg::OnDblClk(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    OnModify();
}

LRESULT CTxtDataManageDlg::OnDefineDlgClosed(WPARAM wParam, LPARAM)
{
    if (m_pEditor == nullptr) return 0;
    // Only the window goes; the editor object remains for SyncDefine and IsNew below.
    m_pEditor->DestroyModeless();
    if (wParam != IDOK) {
        // Drops the source being added. After a cancelled change to a listed source there is
        // normally nothing here to drop.
        m_pNew.reset();
        return 0;
    }
    m_pEditor->SyncDefine(true);
    // The list takes ownership through release. IsNew is asked too, because m_pNew can be left
    // from an add whose window could not be made.
    if (m_pEditor->IsNew() && m_pNew != nullptr) m_sources.Add(m_pNew.release());
    m_sources.m_bChanged = 1;
    Refresh();
    return 0;
}

void CTxtDataManageDlg::OnRemove()
{
    const std::vector<int> rows = SelectedRows();
    // Refused while the editor is open, as the source it edits could be among the rows removed.
    if (IsEditorOpen() || rows.empty() || AfxMessageBox(kRemoveQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // From the last, so the rows before keep their index.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) m_sources.DeleteAt(*row);
    // Index -1 means all rows. The selection belongs to row numbers, so without this the sources
    // that moved up would appear selected.
    m_list.SetItemState(-1, 0, LVIS_SELECTED);
    m_sources.m_bChanged = 1;
    Refresh();
}

void CTxtDataManageDlg::OnDestroy()
{
    // The editor goes before the source it may point to. A new source without its OK is discarded
    // and not saved.
    m_pEditor.reset();
    m_pNew.reset();
    if (m_sources.m_bChanged) m_sources.Save();
    CModelessDialog::OnDestroy();
}
