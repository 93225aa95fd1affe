#include "datamanager/dialogs/SelfDataManageDlg.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "app/WindowOpeners.h"
#include "datamanager/SelfDataManage.h"
#include "datamanager/dialogs/ExtDataDefineDlg.h"
#include "datamanager/dialogs/LocalDay.h"
#include "datamanager/dialogs/SelfDataEditDlg.h"
#include "datamanager/dialogs/SelfDataNewDlg.h"
#include "foundation/SharedImages.h"
#include "platform/base/File.h"
#include "foundation/StdStringHelpers.h"
#include "platform/res/ResString.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "res/SelfDataDialogRes.h"

namespace {

constexpr UINT IDS_END_BEFORE_START = 64335;  // "終了時間不允許小於起始時間"
constexpr UINT IDS_TEXT_UNDEFINABLE = 64486;  // "只有序列值的自定義數據才能設定計算內容"
constexpr UINT IDS_NOT_LINKED = 64487;        // "只有由指標計算的自定義數據才能更新"
constexpr UINT IDS_SELECT_ONE = 64488;        // "請先選中一項數據"
constexpr const char* kSystemDescription = "系統數據";
constexpr const char* kSystemRefused = "系統數據不能更改定義";
constexpr const char* kSystemPrefix = "Sys_";
constexpr const char* kRemoveQuestion = "是否確認移除選中的項目?";
constexpr const char* kClearQuestion = "是否確認清空選中項目的數據?";
constexpr const char* kReplaceQuestion = "是否將原有數據移除後再更新?";

enum EColumn { kNameColumn, kKindColumn, kSourceColumn, kDescriptionColumn, kAutoColumn };

bool AskYes(const char* question) { return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES; }

const char* SourceText(const CSelfDataDefine& set)
{
    if (set.m_nLink == CSelfDataDefine::kServerLink)
        return "伺服器提供";
    if (set.m_nLink == CSelfDataDefine::kIndicatorLink)
        return set.GetKind() == CSelfDataDefine::kSeries ? "指標橫向統計" : "指標計算";
    return "其它";
}

time32_t Picked(const CDateTimeCtrl& picker)
{
    long long picked = 0;
    picker.GetTime(picked);
    return static_cast<time32_t>(picked);
}

}  // namespace

BEGIN_MESSAGE_MAP(CSelfDataManageDlg, CDialog)
    ON_BN_CLICKED(IDC_SDM_NEW, OnNew)
    ON_BN_CLICKED(IDC_SDM_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_SDM_DEFINE, OnDefine)
    ON_BN_CLICKED(IDC_SDM_UPDATE, OnUpdate)
    ON_BN_CLICKED(IDC_SDM_UPDATE_ALL, OnUpdateAll)
    ON_BN_CLICKED(IDC_SDM_AUTO_UPDATE, OnAutoUpdate)
    ON_BN_CLICKED(IDC_SDM_EDIT, OnEdit)
    ON_BN_CLICKED(IDC_SDM_IMPORT, OnImport)
    ON_BN_CLICKED(IDC_SDM_EXPORT, OnExport)
    ON_BN_CLICKED(IDC_SDM_CLEAR, OnClear)
    ON_BN_CLICKED(IDC_SDM_UP, OnUp)
    ON_BN_CLICKED(IDC_SDM_DOWN, OnDown)
    ON_BN_CLICKED(IDC_SDM_RANGE, OnRange)
    ON_BN_CLICKED(IDC_SDM_HIDE_SYSTEM, OnHideSystem)
    ON_NOTIFY(NM_DBLCLK, IDC_SDM_LIST, OnDblClk)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_SDM_LIST, OnGetDispInfo)
END_MESSAGE_MAP()

CSelfDataManageDlg::CSelfDataManageDlg(CSelfDataManage& sets, CWnd* pParentWnd)
    : CDialog(IDD_SELF_DATA_MANAGE, pParentWnd), m_sets(sets)
{
}

void CSelfDataManageDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SDM_LIST, m_list);
    DDX_Control(pDX, IDC_SDM_FROM, m_from);
    DDX_Control(pDX, IDC_SDM_TO, m_to);
}

BOOL CSelfDataManageDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    if (CImageList* images = GetSharedSmallImages())
        m_list.SetImageList(images, LVSIL_SMALL);
    CRect area;
    m_list.GetClientRect(&area);
    const int w = area.Width() / 5;
    m_list.InsertColumn(kNameColumn, "名稱", LVCFMT_LEFT, w);
    m_list.InsertColumn(kKindColumn, "內容", LVCFMT_LEFT, w + 10);
    m_list.InsertColumn(kSourceColumn, "數據來源", LVCFMT_LEFT, w);
    m_list.InsertColumn(kDescriptionColumn, "描述", LVCFMT_LEFT, w);
    m_list.InsertColumn(kAutoColumn, "自動更新", LVCFMT_LEFT, w - 28);
    m_from.SetTime(static_cast<long long>(Time32Now()));
    m_to.SetTime(static_cast<long long>(Time32Now()));
    m_bChanged = false;
    Refresh();
    return TRUE;
}

void CSelfDataManageDlg::Refresh()
{
    m_shown.clear();
    for (int i = 0; i < m_sets.GetSize(); ++i) {
        CSelfDataDefine* set = m_sets.GetItem(i);
        if (!m_bHideSystem || set->m_strName.compare(0, 4, kSystemPrefix) != 0)
            m_shown.push_back(set);
    }
    if (m_list.GetSafeHwnd() == nullptr)
        return;
    m_list.SetItemCountEx(static_cast<int>(m_shown.size()), 0);
    m_list.Invalidate();
}

std::string CSelfDataManageDlg::CellText(int row, int column) const
{
    if (row < 0 || row >= static_cast<int>(m_shown.size()))
        return {};
    const CSelfDataDefine& set = *m_shown[static_cast<size_t>(row)];
    switch (column) {
    case kNameColumn: return FormatStdString("%d.%s", row + 1, set.m_strName.c_str());
    case kKindColumn: return CSelfDataNewDlg::KindName(set.GetKind());
    case kSourceColumn: return SourceText(set);
    case kDescriptionColumn: return set.m_strDescription;
    default: return set.m_nMinuteUpdate != 0 ? "是" : "否";
    }
}

void CSelfDataManageDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    if ((item.mask & LVIF_IMAGE) != 0 && item.iItem >= 0 && item.iItem < static_cast<int>(m_shown.size()))
        item.iImage = kKindImage + m_shown[static_cast<size_t>(item.iItem)]->GetKind();
    if ((item.mask & LVIF_TEXT) != 0)
        CListCtrl::PutDispText(*reinterpret_cast<NMLVDISPINFO*>(pNMHDR), CellText(item.iItem, item.iSubItem));
}

std::vector<int> CSelfDataManageDlg::SelectedRows() const
{
    std::vector<int> rows;
    POSITION pos = m_list.GetFirstSelectedItemPosition();
    while (pos != nullptr) {
        const int row = m_list.GetNextSelectedItem(pos);
        if (row >= 0 && row < static_cast<int>(m_shown.size()))
            rows.push_back(row);
    }
    return rows;
}

CSelfDataDefine* CSelfDataManageDlg::SelectedSet() const
{
    const std::vector<int> rows = SelectedRows();
    return rows.empty() ? nullptr : m_shown[static_cast<size_t>(rows.front())];
}

bool CSelfDataManageDlg::RefuseSystem(const CSelfDataDefine& set) const
{
    if (set.m_strDescription != kSystemDescription || Time32Now() <= kSystemFixedAfter)
        return false;
    AfxMessageBox(kSystemRefused);
    return true;
}

void CSelfDataManageDlg::Reload() const
{
    if (CWindowOpeners* views = CWindowOpeners::Get())
        views->BroadcastReload(true, nullptr);
}

void CSelfDataManageDlg::OnNew()
{
    auto set = std::make_unique<CSelfDataDefine>();
    CSelfDataNewDlg dialog(*set, m_sets, this);
    if (dialog.DoModal() != IDOK)
        return;
    if (set->GetKind() != CSelfDataDefine::kText)
        set->m_nKind = CSelfDataNewDlg::LinkKind(set->GetKind());
    if (m_sets.Append(std::move(set)) == nullptr)
        return;
    m_bChanged = true;
    Refresh();
}

void CSelfDataManageDlg::OnRemove()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty() || !AskYes(kRemoveQuestion))
        return;
    {
        std::lock_guard<std::recursive_mutex> guard(m_sets.Lock());
        for (const int row : rows) {
            CSelfDataDefine* set = m_shown[static_cast<size_t>(row)];
            set->DeleteFiles(nullptr);
            m_sets.Delete(set);
        }
    }
    for (const int row : rows) m_list.SetItemState(row, 0, LVIS_SELECTED);
    m_bChanged = true;
    Refresh();
}

void CSelfDataManageDlg::OnDblClk(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    OnDefine();
}

void CSelfDataManageDlg::OnDefine()
{
    CSelfDataDefine* set = SelectedSet();
    if (set == nullptr || RefuseSystem(*set))
        return;
    if (set->GetKind() == CSelfDataDefine::kText) {
        AfxMessageBox(LoadResString(IDS_TEXT_UNDEFINABLE));
        return;
    }
    set->m_nKind = CSelfDataNewDlg::LinkKind(set->GetKind());
    CExtDataDefineDlg dialog(this);
    dialog.SetRemoveLink(true);
    dialog.SetExtendedMode(set->GetKind() != CSelfDataDefine::kSeries);
    dialog.Exchange(*set, false);
    if (dialog.DoModal() != IDOK)
        return;
    const bool wasLinked = set->m_nLink != CSelfDataDefine::kNoLink;
    const std::string oldName = set->m_strName;
    dialog.Exchange(*set, true);
    if (set->m_strName != oldName)
        Rename(*set, oldName);
    set->m_nLink = set->m_pFormula != nullptr ? CSelfDataDefine::kIndicatorLink : CSelfDataDefine::kNoLink;
    if (set->m_nLink == CSelfDataDefine::kNoLink) {
        set->m_nMinuteUpdate = 0;
        if (wasLinked)
            set->DeleteFiles(nullptr);
    }
    m_bChanged = true;
    Refresh();
}

void CSelfDataManageDlg::Rename(CSelfDataDefine& set, const std::string& oldName)
{
    const std::string refusal = CSelfDataNewDlg::CheckName(set.m_strName, m_sets, &set);
    const std::string newName = set.m_strName;
    set.m_strName = oldName;
    if (!refusal.empty()) {
        AfxMessageBox(refusal);
        return;
    }
    // The value files are named after the set: they go with the name.
    const std::string from = set.GetFilePath(nullptr);
    set.m_strName = newName;
    if (CFile::Exists(from))
        CFile::Rename(from, set.GetFilePath(nullptr));
}

bool CSelfDataManageDlg::UpdateSet(CSelfDataDefine& set)
{
    const time32_t from = IsDlgButtonChecked(IDC_SDM_TODAY_ONLY) != 0 ? Time32Now() : 0;
    return set.Update(from, true);
}

void CSelfDataManageDlg::OnUpdate()
{
    const std::vector<int> rows = SelectedRows();
    const bool todayOnly = IsDlgButtonChecked(IDC_SDM_TODAY_ONLY) != 0;
    int answer = 0;  // the removal question, asked once a click
    bool updated = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        CSelfDataDefine& set = *m_shown[static_cast<size_t>(rows[i])];
        if (set.m_nLink == CSelfDataDefine::kNoLink) {
            if (i == 0)
                AfxMessageBox(LoadResString(IDS_NOT_LINKED));
            continue;
        }
        if (!todayOnly && set.GetKind() != CSelfDataDefine::kNumber) {
            if (answer == 0)
                answer = AskYes(kReplaceQuestion) ? IDYES : IDNO;
            if (answer == IDYES)
                set.DeleteFiles(nullptr);
            set.m_bReplace = answer == IDYES ? 1 : 0;
        }
        updated = UpdateSet(set) || updated;
    }
    if (updated)
        Reload();
    Refresh();
}

void CSelfDataManageDlg::OnUpdateAll()
{
    CExtDataDefine::ResetAnswers();
    bool updated = false;
    for (CSelfDataDefine* set : std::vector<CSelfDataDefine*>(m_shown))
        if (set->m_nLink != CSelfDataDefine::kNoLink)
            updated = UpdateSet(*set) || updated;
    CExtDataDefine::ResetAnswers();
    if (updated)
        Reload();
    Refresh();
}

void CSelfDataManageDlg::OnAutoUpdate()
{
    CSelfDataDefine* set = SelectedSet();
    if (set == nullptr || set->m_nLink == CSelfDataDefine::kNoLink)
        return;
    set->m_nMinuteUpdate = set->m_nMinuteUpdate != 0 ? 0 : 1;
    m_bChanged = true;
    Refresh();
}

void CSelfDataManageDlg::OnEdit()
{
    CSelfDataDefine* set = SelectedSet();
    if (set == nullptr) {
        AfxMessageBox(LoadResString(IDS_SELECT_ONE));
        return;
    }
    if (RefuseSystem(*set))
        return;
    CSelfDataEditDlg dialog(*set, this);
    dialog.DoModal();
    Refresh();
}

void CSelfDataManageDlg::OnImport()
{
    if (CSelfDataDefine* set = SelectedSet())
        set->ImportText();
}

void CSelfDataManageDlg::OnExport()
{
    CSelfDataDefine* set = SelectedSet();
    if (set == nullptr)
        return;
    time32_t from = 0, to = 0;
    if (IsDlgButtonChecked(IDC_SDM_RANGE) != 0) {
        from = LocalDayStart(Picked(m_from));
        to = LocalDayEnd(Picked(m_to));
        if (from > to) {
            AfxMessageBox(LoadResString(IDS_END_BEFORE_START));
            return;
        }
    }
    set->ExportText(nullptr, from, to);
}

void CSelfDataManageDlg::OnClear()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty() || !AskYes(kClearQuestion))
        return;
    std::lock_guard<std::recursive_mutex> guard(m_sets.Lock());
    for (const int row : rows) {
        CSelfDataDefine& set = *m_shown[static_cast<size_t>(row)];
        set.ClearData();
        set.DeleteFiles(nullptr);
    }
}

void CSelfDataManageDlg::Move(int step)
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return;
    const int row = rows.front(), other = row + step;
    if (other < 0 || other >= static_cast<int>(m_shown.size()))
        return;
    CSelfDataDefine* moved = m_shown[static_cast<size_t>(row)];
    CSelfDataDefine* neighbour = m_shown[static_cast<size_t>(other)];
    {
        std::lock_guard<std::recursive_mutex> guard(m_sets.Lock());
        const int at = m_sets.IndexOf(moved), to = m_sets.IndexOf(neighbour);
        const int first = std::min(at, to), second = std::max(at, to);
        CBaseObject* early = m_sets.GetAt(first);
        CBaseObject* late = m_sets.GetAt(second);
        m_sets.Remove(late);
        m_sets.InsertAt(first, late);
        m_sets.Remove(early);
        m_sets.InsertAt(second, early);
    }
    m_list.SetItemState(row, 0, LVIS_SELECTED);
    m_list.SetItemState(other, LVIS_SELECTED, LVIS_SELECTED);
    m_bChanged = true;
    Refresh();
}

void CSelfDataManageDlg::OnUp() { Move(-1); }

void CSelfDataManageDlg::OnDown() { Move(1); }

void CSelfDataManageDlg::OnRange()
{
    const bool on = IsDlgButtonChecked(IDC_SDM_RANGE) != 0;
    m_from.EnableWindow(on);
    m_to.EnableWindow(on);
}

void CSelfDataManageDlg::OnHideSystem()
{
    m_bHideSystem = IsDlgButtonChecked(IDC_SDM_HIDE_SYSTEM) != 0;
    Refresh();
}

void CSelfDataManageDlg::OnOK()
{
    if (m_bChanged)
        m_sets.Save();
    EndDialog(IDOK);
}
