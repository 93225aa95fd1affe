/*
 * Keeps the list of packages to fetch and shows it in one modeless window that is hidden, not
 * destroyed, when closed. A tree category, a period of weekdays or a name sent by message is
 * turned into a package name, which AddItem puts into m_packages and gives a list row. A row holds
 * only a pointer to its package, and GetCellText reads the cell through it when the list asks.
 * Dated packages are named after m_workDate, which tree selection and the period loop both move,
 * so each has to leave it on a valid day.
 */
#include "datamanager/dialogs/DownloadDataDlg.h"

#include "BaseObject/TradeDayTime.h"
#include "app/AppPaths.h"
#include "app/GlobalSettings.h"
#include "datamanager/dialogs/DownloadDays.h"
#include "datamanager/dialogs/SeleDayDataDlg.h"
#include "foundation/ProgramObject.h"
#include "foundation/SharedImages.h"
#include "foundation/StdStringHelpers.h"
#include "platform/res/ResString.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/TreeCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WinApp.h"
#include "res/DownloadDialogRes.h"

using namespace download_days;

BEGIN_MESSAGE_MAP(CDownloadDataDlg, CModelessDialog)
    ON_BN_CLICKED(IDC_DL_ADD, OnAdd)
    ON_BN_CLICKED(IDC_DL_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_DL_ADD_DAILY, OnAddDaily)
    ON_BN_CLICKED(IDC_DL_REMOVE_ALL, OnRemoveAll)
    ON_NOTIFY(TVN_SELCHANGED, IDC_DL_TREE, OnTreeSelChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_DL_TREE, OnTreeDblClk)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_DL_LIST, OnGetDispInfo)
    ON_MESSAGE(WM_DOWNLOAD_ADD_NAME, OnAddName)
END_MESSAGE_MAP()

namespace {

constexpr UINT kSwitchSourceCommand = 33048;  // the main frame's "切換數據源"
constexpr int kCategoryImage = 36;
constexpr int kItemImage = 35;
// The two labels double as keys: both children carry the kind of their root, so AddCategoryItems
// tells history from today by comparing the item's text.
constexpr const char* kTodayItem = "當日數據";
constexpr const char* kHistoryItem = "歷史數據";
// SYSTEMTIME puts the weekday third and the day fourth, so these are Friday 2 January 1970 and
// Friday 1 January 2038, both within a signed 32-bit time.
constexpr SYSTEMTIME kFirstPickable = {1970, 1, 5, 2, 0, 0, 0, 0};
constexpr SYSTEMTIME kLastPickable = {2038, 1, 5, 1, 0, 0, 0, 0};

// The working day: today, a weekend going back to its Friday.
time32_t LastWeekday(time32_t now)
{
    const time32_t today = Midnight(now);
    const int day = WeekDay(today);
    return day == 0 ? AddDays(today, -2) : day == 6 ? AddDays(today, -1) : today;
}

// The day after the last installed download, when that is not after the end date.
time32_t FirstOpenDay(time32_t end)
{
    const CGlobalSettings* settings = CProgramObject<CGlobalSettings>::Get();
    const int latest = settings ? settings->LatestDownload : 0;
    if (latest <= 0) return end;
    const time32_t next = AddDays(Midnight(latest), 1);
    // With the last download on the 7th and the end on the 10th the period starts on the 8th; with
    // both on the 10th, the 11th is too late and the end is used.
    return next <= end ? next : end;
}

// A picker that reports no valid date leaves the value the dialog already has; a valid one loses
// its time of day, so the period's ends compare as midnights.
time32_t PickedDay(const CDateTimeCtrl& picker, time32_t fallback)
{
    long long t = 0;
    return picker.GetTime(t) == GDT_VALID ? Midnight(static_cast<time32_t>(t)) : fallback;
}

}  // namespace

CDownloadDataDlg::CDownloadDataDlg(CWnd* pParent) : CModelessDialog(IDD_DOWNLOAD_DATA, 0, pParent)
{
    // m_end must be set first, because the start is limited by it. m_endAtStart keeps this first
    // value so that m_workDate can be put back to it later.
    m_end = m_workDate = m_endAtStart = LastWeekday(Time32Now());
    m_start = FirstOpenDay(m_end);
}

CDownloadDataDlg::~CDownloadDataDlg() = default;

std::unique_ptr<CDownloadDataDlg>& CDownloadDataDlg::Instance()
{
    static std::unique_ptr<CDownloadDataDlg> instance;
    return instance;
}

CDownloadDataDlg* CDownloadDataDlg::GetInstance() { return Instance().get(); }

void CDownloadDataDlg::ReleaseInstance()
{
    std::unique_ptr<CDownloadDataDlg>& instance = Instance();
    // The window is destroyed while its object still exists; reset then frees the object with its
    // package list, and a later Open starts afresh.
    if (instance) instance->DestroyModeless();
    instance.reset();
}

CDownloadDataDlg* CDownloadDataDlg::Open(CWnd* pParent)
{
    std::unique_ptr<CDownloadDataDlg>& instance = Instance();
    if (!instance) instance = std::make_unique<CDownloadDataDlg>(pParent);
    if (!instance->CreateModeless(FALSE)) return nullptr;
    instance->ShowWindow(SW_RESTORE);
    return instance.get();
}

void CDownloadDataDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DL_TREE, m_tree);
    DDX_Control(pDX, IDC_DL_LIST, m_list);
    DDX_Control(pDX, IDC_DL_START, m_startPicker);
    DDX_Control(pDX, IDC_DL_END, m_endPicker);
    DDX_Check(pDX, IDC_DL_SPLITS_ADD, m_bSplitsAdd);
    if (pDX->m_bSaveAndValidate) {
        m_start = PickedDay(m_startPicker, m_start);
        m_end = PickedDay(m_endPicker, m_end);
    }
}

BOOL CDownloadDataDlg::OnInitDialog()
{
    CModelessDialog::OnInitDialog();
    m_startPicker.SetRange(&kFirstPickable, &kLastPickable);
    m_startPicker.SetTime(static_cast<long long>(m_start));
    m_endPicker.SetTime(static_cast<long long>(m_end));
    SetDlgItemText(IDC_DL_MESSAGE, "請選擇增加需電傳安裝的數據項目");
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    if (CImageList* images = GetSharedSmallImages()) {
        m_list.SetImageList(images, LVSIL_SMALL);
        m_tree.SetImageList(images, TVSIL_NORMAL);
    }
    InsertColumns();
    FillTree();
    // A window made again shows the list the object kept.
    for (int i = 0; i < m_packages.GetSize(); ++i)
        m_list.InsertCallbackRow(i, kItemImage, reinterpret_cast<LPARAM>(m_packages.GetItem(i)));
    GetDlgItem(IDC_DL_STOP)->EnableWindow(FALSE);
    GetDlgItem(IDC_DL_MAKE_QUOTES)->ShowWindow(SW_HIDE);
    return TRUE;
}

void CDownloadDataDlg::InsertColumns()
{
    CRect client;
    m_list.GetClientRect(&client);
    // Five shares of the width less 20; the offsets add up to 8. A client width of 520 gives w =
    // 100 and columns of 128, 90, 85, 115 and 90, together 508, which still fits.
    const int w = (client.Width() - 20) / 5;
    m_list.InsertColumn(0, "檔案名稱 ", LVCFMT_LEFT, w + 28);
    m_list.InsertColumn(1, "檔案內容", LVCFMT_LEFT, w - 10);
    m_list.InsertColumn(2, "檔案大小", LVCFMT_RIGHT, w - 15);
    m_list.InsertColumn(3, "電傳進度", LVCFMT_RIGHT, w + 15);
    m_list.InsertColumn(4, "電傳狀態", LVCFMT_RIGHT, w - 10);
}

void CDownloadDataDlg::FillTree()
{
    m_tree.DeleteAllItems();
    for (int kind = 0; kind < kDownloadKindCount; ++kind) {
        const bool dated = kind >= kDownloadDayBars;
        const int image = dated ? kCategoryImage : kItemImage;
        HTREEITEM root = m_tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_PARAM,
                                           kDownloadKindNames[kind], image, image, TVIS_BOLD, TVIS_BOLD,
                                           static_cast<LPARAM>(kind), TVI_ROOT, TVI_LAST);
        if (!dated) continue;
        for (const char* child : {kTodayItem, kHistoryItem}) {
            HTREEITEM item = m_tree.InsertItem(child, kItemImage, kItemImage, root);
            m_tree.SetItemData(item, static_cast<DWORD_PTR>(kind));
        }
    }
}

int CDownloadDataDlg::KindOf(HTREEITEM hItem) const
{
    return hItem ? static_cast<int>(m_tree.GetItemData(hItem)) : -1;
}

std::string CDownloadDataDlg::LocalPath(int kind, const std::string& fileName) const
{
    const CAppPaths* paths = CProgramObject<CAppPaths>::Get();
    if (!paths) return fileName;
    const std::string& folder = kind == kDownloadNews ? paths->NewsDir : kind == kDownloadBlocks ? paths->StkBlockDir
                                                                                                  : paths->DataDir;
    // Folder and name are joined without a separator, so the folder has to end in one.
    return folder + fileName;
}

CDownloadItem* CDownloadDataDlg::AddItem(int kind, const std::string& fileName)
{
    if (fileName.empty()) return nullptr;
    auto* item = new CDownloadItem(kind, fileName, LocalPath(kind, fileName));
    // m_packages decides whether the item is taken; a row follows only after that, and only when
    // the window exists. Without a window, OnInitDialog adds the rows later.
    if (m_packages.Add(item) < 0) return nullptr;
    if (m_list.GetSafeHwnd())
        m_list.InsertCallbackRow(m_list.GetItemCount(), kItemImage, reinterpret_cast<LPARAM>(item));
    return item;
}

void CDownloadDataDlg::AddCategoryItems(HTREEITEM hItem)
{
    const int kind = KindOf(hItem);
    if (kind < 0 || kind >= kDownloadKindCount) return;
    m_nKind = kind;
    std::string base;
    // Fixed kinds pass an empty base. For dated ones the history child asks for a name and adds
    // nothing on cancel; the today child and the root itself use m_workDate.
    if (kind >= kDownloadDayBars) {
        if (m_tree.GetParentItem(hItem) && m_tree.GetItemText(hItem) == kHistoryItem) {
            CSeleDayDataDlg picker(this, kind, m_endAtStart);
            if (picker.DoModal() != IDOK) return;
            base = picker.GetChosenName();
        } else {
            base = BaseName(m_workDate);
        }
    }
    if (CDownloadItem* item = AddItem(kind, MakeDownloadPackageName(kind, base)); item && kind >= kDownloadDayBars)
        item->m_date = m_workDate;
}

void CDownloadDataDlg::AddDailyItems()
{
    if (GetSafeHwnd()) UpdateData(TRUE);
    // m_workDate is itself the loop variable because AddCategoryItems names dated packages by it.
    // Only roots are visited, so the history picker never opens here. A fixed package comes up
    // again on each day, and AddItem turns the repeat down.
    for (m_workDate = MakeTradeDayTime(m_start, nullptr, kNoZoneShift);; m_workDate = AddDays(m_workDate, 1)) {
        const int day = WeekDay(m_workDate);
        // The skip precedes the end test: from Friday the 7th to Sunday the 9th, Saturday moves on
        // to Monday the 10th, which is past the end, so only Friday is added.
        if (day == 0 || day == 6) m_workDate = AddDays(m_workDate, day == 0 ? 1 : 2);
        if (m_workDate > m_end) break;
        for (HTREEITEM root = m_tree.GetRootItem(); root; root = m_tree.GetNextSiblingItem(root)) AddCategoryItems(root);
    }
    // Left past the end, the next "增加電傳" would list a day after the period.
    m_workDate = m_endAtStart;
}

std::string CDownloadDataDlg::GetCellText(int row, int column) const
{
    const auto* item = row >= 0 && row < m_list.GetItemCount()
                           ? reinterpret_cast<const CDownloadItem*>(m_list.GetItemData(row)) : nullptr;
    if (!item) return {};
    switch (column) {
    case 0: return item->m_strFileName;
    case 1: return item->m_nKind >= 0 && item->m_nKind < kDownloadKindCount ? kDownloadKindNames[item->m_nKind] : "";
    case 2: return FormatStdString("%d", item->m_nSize);
    case 3: {
        // Starting with 100.0 makes the division a floating one: 512 of 2048 reads "512(25%)". A
        // size of 0 shows 0% instead of being divided by.
        const double percent = item->m_nSize != 0 ? 100.0 * item->m_nDone / item->m_nSize : 0;
        return FormatStdString("%d(%.0f%%)", item->m_nDone, percent);
    }
    case 4: return item->m_nState >= 0 && item->m_nState < kDownloadStateCount ? kDownloadStateNames[item->m_nState] : "";
    default: return {};
    }
}

void CDownloadDataDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    *pResult = 0;
    if ((info->item.mask & LVIF_TEXT) != 0) CListCtrl::PutDispText(*info, GetCellText(info->item.iItem, info->item.iSubItem));
}

void CDownloadDataDlg::OnTreeSelChanged(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    const int kind = KindOf(m_tree.GetSelectedItem());
    if (kind < 0) return;
    m_nKind = kind;
    if (kind >= kDownloadDayBars) m_workDate = m_endAtStart;
}

void CDownloadDataDlg::OnTreeDblClk(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    OnAdd();
}

void CDownloadDataDlg::OnAdd()
{
    UpdateData(TRUE);
    AddCategoryItems(m_tree.GetSelectedItem());
}

void CDownloadDataDlg::OnAddDaily() { AddDailyItems(); }

void CDownloadDataDlg::OnRemove()
{
    // Each search starts again from -1, because deleting a row moves the later ones up and changes
    // their numbers. The package pointer is read before its row goes.
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(-1, LVNI_SELECTED)) {
        m_packages.Delete(reinterpret_cast<CDownloadItem*>(m_list.GetItemData(row)));
        m_list.DeleteItem(row);
    }
}

void CDownloadDataDlg::OnRemoveAll()
{
    m_list.DeleteAllItems();
    m_packages.DeleteAll();
}

LRESULT CDownloadDataDlg::OnAddName(WPARAM, LPARAM lParam)
{
    // The name is filed under m_nKind, the category last selected or added from; a null pointer is
    // ignored.
    if (const char* name = reinterpret_cast<const char*>(lParam)) AddItem(m_nKind, MakeDownloadPackageName(m_nKind, name));
    return 0;
}

// The packages come through the system network receiver's driver: the list stays as it is.
void CDownloadDataDlg::OnOK()
{
    if (AfxMessageBox(LoadResString(IDS_DL_START_RECEIVER), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // Posted, not sent, so this handler returns before the main frame acts; the dialog stays open
    // either way.
    if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_COMMAND, kSwitchSourceCommand);
}

void CDownloadDataDlg::OnCancel() { ShowWindow(SW_HIDE); }
