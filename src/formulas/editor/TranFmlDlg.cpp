/*
 * Browses a folder of formula files, shows the formulas of the selected file, and converts,
 * imports or deletes the selected files. m_entries is the list behind the file rows, and each
 * row's item data is an index into it, so any reordering or removal must be followed by FillRows.
 * Selecting a file reads it into m_library; the formula rows and m_pFormula point into that tree,
 * so ClearFormulaView has to run before the tree is replaced or freed. The dialog is a single
 * modeless instance, and both folders are static, so they survive closing the window.
 */
#include "formulas/editor/TranFmlDlg.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>

#include "app/WindowOpeners.h"
#include "formulas/FmlTreeWnd.h"
#include "formulas/Formula.h"
#include "formulas/FormulaKind.h"
#include "formulas/FormulaPort.h"
#include "formulas/FormulaTree.h"
#include "foundation/FileHelpers.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "platform/base/Clock.h"
#include "platform/base/File.h"
#include "platform/res/ResString.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"
#include "platform/sys/WinMessages.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/PathDialog.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/VirtualKeys.h"
#include "res/FormulaDialogRes.h"

namespace {

// The listed types in their order; the first three are converted.
constexpr const char* kListedTypes[] = {"fnc", "dta", "sav", "alg", "sal", "oal"};
// Relies on the order above: "fnc", "dta" and "sav" can be converted, the other three are listed
// for viewing and import.
constexpr int kConvertibleTypes = 3;
// Types whose own formats the program does not read: only a file that is really one of ours is.
bool HasNoReader(const std::string& type) { return type == "dta" || type == "sav"; }
// std::find returns the end of the searched part when nothing matches. "dta" is found at position
// 1; "alg" lies beyond the first three and gives false.
bool IsConvertible(const std::string& type)
{
    return std::find(kListedTypes, kListedTypes + kConvertibleTypes, type) != kListedTypes + kConvertibleTypes;
}

constexpr const char* kNotSupported = "不支援的檔案格式";
constexpr const char* kUnreadable = "無法讀取";
constexpr const char* kNoFormulas = "不含公式";
constexpr const char* kNotConvertible = "不是可轉換的檔案類型";
constexpr const char* kNotOverwritten = "未覆蓋已轉換的檔案";
constexpr const char* kWriteFailed = "寫入失敗";
constexpr const char* kAskOverwrite = "%s 與 %s 都轉換為 %s, 是否以後者覆蓋?";
constexpr const char* kDone = "轉換完成: 轉換 %d 個檔案, 略過 %d 個檔案";
constexpr const char* kSkippedHead = "以下檔案未轉換:";

// Zero, negative and too large times give an empty text, since the cast to time32_t would not hold
// them or they carry no date. A date such as "24/03/05" needs 9 bytes with its terminator, so the
// buffer of 16 is enough.
std::string WriteDate(long long t)
{
    std::tm tm{};
    char text[16] = "";
    if (t > 0 && t <= 0x7FFFFFFF && LocalTime32(static_cast<time32_t>(t), &tm))
        std::strftime(text, sizeof(text), "%y/%m/%d", &tm);
    return text;
}

std::unique_ptr<CTranFmlDlg>& Instance()
{
    static std::unique_ptr<CTranFmlDlg> instance;
    return instance;
}

}  // namespace

BEGIN_MESSAGE_MAP(CTranFmlDlg, CModelessDialog)
    ON_BN_CLICKED(IDC_TRAN_CHOOSE_SOURCE, OnChooseSourceFolder)
    ON_BN_CLICKED(IDC_TRAN_CHOOSE_TARGET, OnChooseTargetFolder)
    ON_BN_CLICKED(IDC_TRAN_CONVERT, OnConvert)
    ON_BN_CLICKED(IDC_TRAN_IMPORT, OnImport)
    ON_BN_CLICKED(IDC_TRAN_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_TRAN_SHOW, OnShow)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_TRAN_FILES, OnFileChanged)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_TRAN_FORMULAS, OnFormulaChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_TRAN_FILES, OnFileDoubleClick)
    ON_NOTIFY(NM_DBLCLK, IDC_TRAN_FORMULAS, OnFormulaDoubleClick)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_TRAN_FILES, OnFileColumnClick)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CTranFmlDlg::CTranFmlDlg(CWnd* pParent) : CModelessDialog(IDD_TRAN_FML, 0, pParent) {}

CTranFmlDlg::~CTranFmlDlg() = default;

CTranFmlDlg* CTranFmlDlg::GetInstance()
{
    return Instance().get();
}

// The window is destroyed while the object still exists, because OnDestroy uses its members. A
// second call finds null and does nothing harmful.
void CTranFmlDlg::ReleaseInstance()
{
    std::unique_ptr<CTranFmlDlg>& instance = Instance();
    if (instance != nullptr)
        instance->DestroyModeless();
    instance.reset();
}

// Creates the object on first use and reuses it afterwards. If the window cannot be created, the
// object stays for the next attempt and the caller gets null.
CTranFmlDlg* CTranFmlDlg::Open(CWnd* pParent)
{
    std::unique_ptr<CTranFmlDlg>& instance = Instance();
    if (instance == nullptr)
        instance = std::make_unique<CTranFmlDlg>(pParent);
    if (!instance->CreateModeless(FALSE))
        return nullptr;
    instance->ShowWindow(SW_RESTORE);
    return instance.get();
}

std::string& CTranFmlDlg::SourceFolder()
{
    static std::string folder;
    return folder;
}

std::string& CTranFmlDlg::TargetFolder()
{
    static std::string folder;
    return folder;
}

// Cuts at the last dot: "a.b.fnc" becomes "a.b.ALG". A name without a dot, or with its one dot in
// front, is kept whole, so ".fnc" becomes ".fnc.ALG". Different sources can share a result, which
// OnConvert has to handle.
std::string CTranFmlDlg::ConvertedName(const std::string& fileName)
{
    const size_t dot = fileName.rfind('.');
    return (dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot)) + ".ALG";
}

void CTranFmlDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TRAN_FILES, m_files);
    DDX_Control(pDX, IDC_TRAN_FORMULAS, m_formulas);
}

BOOL CTranFmlDlg::OnInitDialog()
{
    CModelessDialog::OnInitDialog();
    // The object can outlive its window, so state from an earlier opening is reset here and not
    // just in the constructor.
    m_library.reset();
    m_pFormula = nullptr;
    m_nSortFlag = 1;
    if (SourceFolder().empty())
        SourceFolder() = GetAppDir() + "\\FmlDLL";
    // The target takes over the source folder, so the source must have its default first.
    if (TargetFolder().empty())
        TargetFolder() = SourceFolder();
    m_files.SetExtendedStyle(m_files.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CRect client;
    m_files.GetClientRect(&client);
    // A width of 600 gives columns of 240, 180 and 160, which leaves 20 free.
    const int third = client.Width() / 3;
    m_files.InsertColumn(0, "檔案名", LVCFMT_LEFT, third + 40);
    m_files.InsertColumn(1, "更新日期", LVCFMT_LEFT, third - 20);
    m_files.InsertColumn(2, "類別", LVCFMT_LEFT, third - 40);
    m_formulas.SetExtendedStyle(m_formulas.GetExtendedStyle() | LVS_EX_CHECKBOXES);
    m_formulas.m_bWholeLibrary = 1;
    m_formulas.Init();
    SetDlgItemText(IDC_TRAN_SOURCE, SourceFolder().c_str());
    SetDlgItemText(IDC_TRAN_TARGET, TargetFolder().c_str());
    // The folders and the formula list must be ready by now: filling selects the first row, and
    // that already reads a file.
    FillFileList();
    m_files.SetFocus();
    return TRUE;
}

void CTranFmlDlg::OnDestroy()
{
    // The rows point to formulas owned by m_library, so they go before the tree does.
    m_formulas.DeleteAllItems();
    m_library.reset();
    m_pFormula = nullptr;
    m_entries.clear();
    CModelessDialog::OnDestroy();
}

BOOL CTranFmlDlg::PreTranslateMessage(MSG* pMsg)
{
    // Enter in a folder box applies the typed paths and is consumed here, so it does not reach the
    // dialog's default handling. The list is read again just for the source box.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        const HWND source = GetDlgItem(IDC_TRAN_SOURCE)->GetSafeHwnd();
        const HWND target = GetDlgItem(IDC_TRAN_TARGET)->GetSafeHwnd();
        if (pMsg->hwnd == source || pMsg->hwnd == target) {
            TakeFolders();
            if (pMsg->hwnd == source)
                FillFileList();
            return TRUE;
        }
    }
    return CModelessDialog::PreTranslateMessage(pMsg);
}

void CTranFmlDlg::TakeFolders()
{
    GetDlgItemText(IDC_TRAN_SOURCE, SourceFolder());
    GetDlgItemText(IDC_TRAN_TARGET, TargetFolder());
}

// Drops all that refers to formulas of m_library but not the tree itself; callers replace or free
// it afterwards.
void CTranFmlDlg::ClearFormulaView()
{
    m_formulas.DeleteAllItems();
    m_pFormula = nullptr;
    m_strShownFile.clear();
    for (int id : {IDC_TRAN_HEADER, IDC_TRAN_TEXT, IDC_TRAN_USAGE})
        SetDlgItemText(id, "");
}

// Reads the source folder type by type, so the unsorted list is grouped in the order of
// kListedTypes. The buttons start disabled and stay so for an empty folder.
void CTranFmlDlg::FillFileList()
{
    ClearFormulaView();
    GetDlgItem(IDC_TRAN_CONVERT)->EnableWindow(FALSE);
    GetDlgItem(IDC_TRAN_IMPORT)->EnableWindow(FALSE);
    m_entries.clear();
    for (const char* type : kListedTypes)
        for (const tagFOLDER_FILE& file : ListFolderFiles(SourceFolder(), type))
            m_entries.push_back({file.strName, file.tWrite, type});
    FillRows();
    if (m_entries.empty())
        return;
    // Selecting the row sends LVN_ITEMCHANGED, so OnFileSelected shows the first file and sets the
    // convert button.
    m_files.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // Import depends on a main formula tree being present. OnFileDoubleClick follows the state of
    // this button.
    if (CFmlTreeWnd::GetMainTree() != nullptr)
        GetDlgItem(IDC_TRAN_IMPORT)->EnableWindow(TRUE);
}

void CTranFmlDlg::FillRows()
{
    m_files.DeleteAllItems();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const int row = m_files.InsertItem(static_cast<int>(i), m_entries[i].strName.c_str());
        m_files.SetItemText(row, 1, WriteDate(m_entries[i].tWrite).c_str());
        m_files.SetItemText(row, 2, m_entries[i].strType.c_str());
        // The index is stored with the row, so handlers go through the item data and never take
        // the row number for the entry.
        m_files.SetItemData(row, static_cast<DWORD_PTR>(i));
    }
}

std::string CTranFmlDlg::PathOf(const tagFML_FILE_ENTRY& entry) const
{
    return SourceFolder() + "\\" + entry.strName;
}

// Returns a tree with at least one formula, or null. The checks run in order and the first failure
// names the reason, which is stored only if the caller passed a string. A "dta" or "sav" file is
// first tested for our own content; other types go straight to the reader.
std::unique_ptr<CFormulaTree> CTranFmlDlg::ReadEntry(const tagFML_FILE_ENTRY& entry, std::string* reason) const
{
    const std::string path = PathOf(entry);
    auto library = std::make_unique<CFormulaTree>();
    const char* why = nullptr;
    if (HasNoReader(entry.strType) && !IsFormulaFileContent(path))
        why = kNotSupported;
    else if (ImportFormulaFile(*library, path) == 0)
        why = kUnreadable;
    else if (library->GetFormulaCount() == 0)
        why = kNoFormulas;
    if (why == nullptr)
        return library;
    if (reason != nullptr)
        *reason = why;
    return nullptr;
}

// Gives indexes into m_entries in row order. Indexes beyond the list are dropped, so callers can
// use the result without checking again.
std::vector<int> CTranFmlDlg::SelectedEntries() const
{
    std::vector<int> entries;
    for (int row = m_files.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_files.GetNextItem(row, LVNI_SELECTED)) {
        const auto index = static_cast<int>(m_files.GetItemData(row));
        if (index >= 0 && index < static_cast<int>(m_entries.size()))
            entries.push_back(index);
    }
    return entries;
}

void CTranFmlDlg::OnFileChanged(NMHDR* pNMHDR, LRESULT*)
{
    const NMLISTVIEW& change = *reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    if ((change.uNewState & LVIS_SELECTED) != 0 && (change.uOldState & LVIS_SELECTED) == 0 && change.iItem >= 0)
        OnFileSelected(change.iItem);
}

void CTranFmlDlg::OnFileSelected(int row)
{
    const auto index = static_cast<size_t>(m_files.GetItemData(row));
    if (index >= m_entries.size())
        return;
    // Must precede the assignment to m_library, which frees the previous tree that the formula
    // rows still point to.
    ClearFormulaView();
    m_strShownFile = m_entries[index].strName;
    m_library = ReadEntry(m_entries[index], nullptr);
    if (m_library != nullptr) {
        m_formulas.SetLibrary(m_library.get());
        if (m_formulas.GetItemCount() > 0)
            m_formulas.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    // Depends on the type alone, so the button is enabled even if the file could not be read;
    // OnConvert then reports the reason.
    GetDlgItem(IDC_TRAN_CONVERT)->EnableWindow(IsConvertible(m_entries[index].strType) ? TRUE : FALSE);
}

void CTranFmlDlg::OnFormulaChanged(NMHDR* pNMHDR, LRESULT*)
{
    const NMLISTVIEW& change = *reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    if ((change.uNewState & LVIS_SELECTED) != 0 && (change.uOldState & LVIS_SELECTED) == 0 && change.iItem >= 0)
        OnFormulaSelected(change.iItem);
}

void CTranFmlDlg::OnFormulaSelected(int row)
{
    // The pointer is borrowed from m_library and holds until the view is cleared.
    m_pFormula = reinterpret_cast<CFormula*>(m_formulas.GetItemData(row));
    m_formulas.m_pCurFormula = m_pFormula;
    if (m_pFormula == nullptr)
        return;
    const CFormula& f = *m_pFormula;
    const std::string& file = m_strShownFile;
    SetDlgItemText(IDC_TRAN_HEADER, ("檔案:" + file + "\r\n名稱: " + f.m_strName + "  類別:" + FormulaKindTitle(f.m_nType) +
                                     "\r\n說明: " + f.m_strDescription + "\r\n公式組: " + f.m_strGroup).c_str());
    SetDlgItemText(IDC_TRAN_USAGE_LABEL, "用法註釋：");
    SetDlgItemText(IDC_TRAN_USAGE, f.m_strUsage.c_str());
    // The empty source is tested first: such a formula counts as fully encrypted with or without a
    // password. One with both source and password hash shows the second label, and otherwise the
    // source itself appears.
    const char* protection = f.m_strSource.empty() ? "完全加密公式" : f.m_nPasswordHash != 0 ? "加密公式" : nullptr;
    SetDlgItemText(IDC_TRAN_TEXT, protection != nullptr ? protection : f.m_strSource.c_str());
    SetDlgItemText(IDC_TRAN_STATUS, f.GetCheckText().c_str());
}

// Handles each selected file on its own, so a failure does not stop the rest. An empty reason at
// the end of a pass means success; any other text goes into the list of skipped files.
void CTranFmlDlg::OnConvert()
{
    // Takes over paths that were typed but not confirmed with Enter.
    TakeFolders();
    if (EnsureDirExists(TargetFolder(), 1) == 0)
        return;
    std::map<std::string, std::string> written;  // converted name → the file it came from
    std::vector<std::string> skipped;
    int converted = 0;
    for (int index : SelectedEntries()) {
        const tagFML_FILE_ENTRY& entry = m_entries[static_cast<size_t>(index)];
        std::string reason;
        std::unique_ptr<CFormulaTree> library;
        const std::string target = ConvertedName(entry.strName);
        // The button follows the file selected last, but a multiple selection can mix types, so
        // each file is tested again.
        if (!IsConvertible(entry.strType)) {
            reason = kNotConvertible;
        } else if ((library = ReadEntry(entry, &reason)) != nullptr) {
            const auto earlier = written.find(target);
            // With "a.fnc" and "a.sav" selected, both lead to "a.ALG". The second finds the first
            // in the map and asks; on No it is skipped and the first result stays.
            if (earlier != written.end()
                && AfxMessageBox(FormatStdString(kAskOverwrite, earlier->second.c_str(),
                                                 entry.strName.c_str(), target.c_str()),
                                 MB_YESNO | MB_ICONQUESTION) != IDYES) {
                reason = kNotOverwritten;
            } else {
                SetDlgItemText(IDC_TRAN_STATUS, ("正在轉換：" + entry.strName).c_str());
                if (library->WriteFile(TargetFolder() + "\\" + target, FALSE, TRUE) == 0)
                    reason = kWriteFailed;
            }
        }
        if (reason.empty()) {
            // Recorded after a successful write, so a failed file does not cause a question for
            // the next one with the same target.
            written[target] = entry.strName;
            ++converted;
        } else {
            skipped.push_back(entry.strName + ": " + reason);
        }
    }
    SetDlgItemText(IDC_TRAN_STATUS,
                   FormatStdString(kDone, converted, static_cast<int>(skipped.size())).c_str());
    if (!skipped.empty()) {
        std::string text = kSkippedHead;
        for (const std::string& line : skipped)
            text += "\r\n" + line;
        AfxMessageBox(text);
    }
}

// Collects the formulas of all selected files in one temporary tree and shows a single import
// dialog for it. Files that cannot be read are passed over without a message. The tree must live
// until the dialog returns, because the dialog works on it by reference.
void CTranFmlDlg::OnImport()
{
    const std::vector<int> files = SelectedEntries();
    if (files.empty()) {
        AfxMessageBox(LoadResString(IDS_TRAN_SELECT_FILES));
        return;
    }
    CFormulaTree library;
    for (int index : files)
        if (std::unique_ptr<CFormulaTree> read = ReadEntry(m_entries[static_cast<size_t>(index)], nullptr))
            library.ImportFormulas(*read, FALSE, TRUE);
    const auto& importDialog = CFmlTreeWnd::GetHooks().importDialog;
    // The hook is empty until InstallFormulaTreeDialogs has run. FALSE from it means that nothing
    // was merged, so nothing is marked as changed.
    if (!importDialog || library.GetFormulaCount() == 0 || !importDialog(library, FALSE, this))
        return;
    if (CFormulaTree* program = CProgramObject<CFormulaTree>::Get()) {
        // The dialog can import formulas as system or as user formulas, so both parts are marked.
        program->m_bSysModified = TRUE;
        program->m_bUserModified = TRUE;
    }
}

void CTranFmlDlg::OnRemove()
{
    const std::vector<int> files = SelectedEntries();
    if (files.empty() || AfxMessageBox(LoadResString(IDS_TRAN_ASK_REMOVE), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Only names the folder's own listing gave, so nothing outside the folder is touched.
    std::vector<bool> removed(m_entries.size(), false);
    // Results are kept in a parallel array, since erasing from m_entries in this loop would shift
    // the remaining indexes. A file that could not be deleted stays listed.
    for (int index : files) {
        const std::string& name = m_entries[static_cast<size_t>(index)].strName;
        if (IsValidFileName(name.c_str()) && name.find("..") == std::string::npos)
            removed[static_cast<size_t>(index)] = CFile::Remove(PathOf(m_entries[static_cast<size_t>(index)])) != FALSE;
    }
    std::vector<tagFML_FILE_ENTRY> kept;
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (!removed[i])
            kept.push_back(m_entries[i]);
    m_entries = std::move(kept);
    // View first, then the tree it points into, then new rows, whose item data must match the
    // shortened list.
    ClearFormulaView();
    m_library.reset();
    FillRows();
}

void CTranFmlDlg::OnShow()
{
    CFormula* formula = m_pFormula;
    if (CWindowOpeners* openers = CWindowOpeners::Get(); formula != nullptr && openers != nullptr)
        openers->OpenChartWithIndicator(formula, true);
}

void CTranFmlDlg::OnChooseSourceFolder()
{
    // Keeps what was typed in either box: the source becomes the chooser's start folder, and the
    // target is not lost when the list is refilled.
    TakeFolders();
    CPathDialog chooser("", "請選擇公式檔案所在目錄:", SourceFolder().c_str(), this);
    if (chooser.DoModal() != IDOK)
        return;
    SourceFolder() = chooser.GetPathName();
    SetDlgItemText(IDC_TRAN_SOURCE, SourceFolder().c_str());
    FillFileList();
}

// The file list shows the source folder, so it needs no refresh here.
void CTranFmlDlg::OnChooseTargetFolder()
{
    TakeFolders();
    CPathDialog chooser("", "請選擇公式檔案轉換後的存檔目錄:", TargetFolder().c_str(), this);
    if (chooser.DoModal() != IDOK)
        return;
    TargetFolder() = chooser.GetPathName();
    SetDlgItemText(IDC_TRAN_TARGET, TargetFolder().c_str());
}

void CTranFmlDlg::OnFileDoubleClick(NMHDR*, LRESULT*)
{
    if (GetDlgItem(IDC_TRAN_IMPORT)->IsWindowEnabled())
        OnImport();
}

void CTranFmlDlg::OnFormulaDoubleClick(NMHDR*, LRESULT*)
{
    OnShow();
}

void CTranFmlDlg::OnFileColumnClick(NMHDR* pNMHDR, LRESULT*)
{
    const int column = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem;
    // The flag is shared by all columns: each click turns the direction, even when it goes to
    // another column.
    m_nSortFlag = m_nSortFlag != 0 ? 0 : 1;
    // The first click after opening sorts ascending.
    const bool ascending = m_nSortFlag == 0;
    // The stable sort keeps the earlier order among equal rows. Clicking the name column and then
    // the type column gives types descending, with names still ascending inside each type.
    std::stable_sort(m_entries.begin(), m_entries.end(), [&](const tagFML_FILE_ENTRY& a, const tagFML_FILE_ENTRY& b) {
        const int order = column == 1 ? (a.tWrite < b.tWrite ? -1 : a.tWrite > b.tWrite ? 1 : 0)
                                      : (column == 2 ? a.strType.compare(b.strType) : a.strName.compare(b.strName));
        // Equal rows give false in both directions, as the sort requires of its comparison.
        return ascending ? order < 0 : order > 0;
    });
    ClearFormulaView();
    m_library.reset();
    FillRows();
}
