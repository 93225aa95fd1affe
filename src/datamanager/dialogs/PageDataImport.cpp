/*
 * Brings bars from text files into the stored history and, apart from that, rebuilds quotes from
 * stored days. OnRun checks source and kind, then takes one of two paths: a file of many
 * securities goes straight to the reader, while a folder goes through ImportFolder, which vets the
 * ticked securities first. Both paths fill one report of refused lines and files, which is shown
 * after the run has ended. OnDayToQuotes reads no file; it walks the ticked rows and then tells
 * the other windows. Kind, mode, path and start day are kept in g_Options.DataManage for the next
 * opening.
 */
#include "datamanager/dialogs/PageDataImport.h"

#include <filesystem>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkMessages.h"
#include "app/WindowOpeners.h"
#include "datamanager/dialogs/ImportRefusalsDlg.h"
#include "foundation/StdStringHelpers.h"
#include "history/HisExchange.h"
#include "history/HisTextFormat.h"
#include "history/HisTextReport.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DateTimeCtrl.h"
#include "settings/SystemOptions.h"

namespace {

constexpr int kSpanMode = 2;
constexpr const char* kMissingSource = "數據檔案不存在";
constexpr const char* kExtDataRefused = "只能匯入系統格式的擴展數據檔案";
constexpr const char* kTooMany = "最多只能同時匯入30只股票的數據";
constexpr const char* kNoTargets = "請選擇市場或股票";
constexpr const char* kImporting = "正在匯入數據,請稍侯...";
constexpr const char* kChooseFolder = "請選擇文字檔案的存放目錄";
constexpr const char* kTextFilter = "文字檔案(*.TXT)|*.TXT|所有檔案(*.*)|*.*||";
constexpr const char* kImported = "共匯入 %d 項數據";
constexpr const char* kRefusedHead = "共匯入 %d 項數據，讀取 %d 行，%d 行未匯入：";
constexpr const char* kRefusedLine = "%s 第 %d 行：%s";
constexpr const char* kNotListed = "……另有 %d 項未列出";
constexpr const char* kCannotImport = "下列股票不能匯入：";
constexpr int kShownRefusals = 10;  // in a message box; more go to the list dialog

std::string RefusalText(const tagHIS_TEXT_REFUSAL& refusal)
{
    // A line number of 0 means the refusal is about the file as a whole, so the line part is left
    // out.
    if (refusal.nLine > 0)
        return FormatStdString(kRefusedLine, refusal.strFile.c_str(), refusal.nLine, refusal.strReason.c_str());
    return refusal.strFile + "：" + refusal.strReason;
}

// Every kept refusal, one a line.
std::string RefusalList(const tagHIS_TEXT_REPORT& report)
{
    std::string list;
    for (const tagHIS_TEXT_REFUSAL& refusal : report.refusals) list += RefusalText(refusal) + "\r\n";
    // The report counts every refusal but may keep fewer: with 250 counted and 200 kept, the last
    // line names the 50 not listed.
    const int left = report.nRefused - static_cast<int>(report.refusals.size());
    if (left > 0) list += FormatStdString(kNotListed, left) + "\r\n";
    return list;
}

}  // namespace

BEGIN_MESSAGE_MAP(CPageDataImport, CDataWorkPage)
    ON_BN_CLICKED(IDC_IMPORT_OVERWRITE, OnModeClicked)
    ON_BN_CLICKED(IDC_IMPORT_SUPPLEMENT, OnModeClicked)
    ON_BN_CLICKED(IDC_IMPORT_SPAN, OnModeClicked)
    ON_BN_CLICKED(IDC_DATA_CHOOSE, OnChooseSource)
    ON_BN_CLICKED(IDC_DATA_TEXT_FORMAT, OnTextFormat)
    ON_BN_CLICKED(IDC_IMPORT_TO_QUOTES, OnDayToQuotes)
END_MESSAGE_MAP()

CPageDataImport::CPageDataImport(CStkData* pStore) : CDataWorkPage(IDD_PAGE_DATA_IMPORT, "執行匯入", "取消匯入", pStore)
{
    const tagDATA_MANAGE_OPTIONS& options = g_Options.DataManage;
    m_nMode = options.nImpPortType;
    m_strSource = options.strImpPath;
}

std::string& CPageDataImport::RememberedMarkets()
{
    static std::string codes;
    return codes;
}

std::string CPageDataImport::DefaultSource(int kind, bool multiStk)
{
    return TextFolder(kind) + (multiStk ? ".TXT" : "");
}

BOOL CPageDataImport::OnInitDialog()
{
    CDataWorkPage::OnInitDialog();
    FillFormats({"文本數據"});
    const tagDATA_MANAGE_OPTIONS& options = g_Options.DataManage;
    // A start of 0 means none was stored, and the picker keeps the day it has. The cast gives null
    // for a missing control or one of another class, which skips the setting.
    if (options.tImpStartTime > 0)
        if (auto* picker = dynamic_cast<CDateTimeCtrl*>(GetDlgItem(IDC_DATA_FROM)))
            picker->SetTime(static_cast<long long>(options.tImpStartTime));
    SelectKind(options.nImpDataType >= 0 && options.nImpDataType < kKindRows ? options.nImpDataType : 0);
    // The list has a single format, so row 0 is chosen without looking at the stored one.
    SelectFormat(0);
    if (m_strSource.empty()) m_strSource = DefaultSource(GetPeriodKind(), GetTxtImportFormat().bMultiStk);
    m_shownRows = {GetKindRow(), GetFormatRow()};
    // Puts the mode into the radio buttons, whose state EnablePickers reads next.
    UpdateData(FALSE);
    EnablePickers();
    RestoreTickedMarkets(RememberedMarkets());
    return TRUE;
}

void CPageDataImport::DoDataExchange(CDataExchange* pDX)
{
    CDataWorkPage::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_IMPORT_OVERWRITE, m_nMode);
    DDX_Text(pDX, IDC_IMPORT_SOURCE, m_strSource);
}

void CPageDataImport::StoreRows()
{
    g_Options.DataManage.nImpDataType = GetKindRow();
    g_Options.DataManage.nImpDataFmt = GetFormatRow();
}

void CPageDataImport::OnKindChanged()
{
    if (!GetSafeHwnd() || !IsNewChoice(m_shownRows)) return;
    StoreRows();
    if (CWnd* add = GetDlgItem(IDC_DATA_ADD_STKS)) add->EnableWindow(TRUE);
    const int kind = GetPeriodKind();
    // The rows are already stored at this point; extended data has no text source to propose, so
    // the path in the box stays.
    if (kind == kExtDataKind) return;
    m_strSource = DefaultSource(kind, GetTxtImportFormat().bMultiStk);
    SetDlgItemText(IDC_IMPORT_SOURCE, m_strSource.c_str());
}

void CPageDataImport::OnModeClicked()
{
    EnablePickers();
}

void CPageDataImport::EnablePickers()
{
    // The button itself is asked, because a click does not reach m_nMode until the next
    // UpdateData.
    const BOOL span = IsDlgButtonChecked(IDC_IMPORT_SPAN) != 0 ? TRUE : FALSE;
    for (int id : {IDC_DATA_FROM, IDC_DATA_TO})
        if (CWnd* picker = GetDlgItem(id)) picker->EnableWindow(span);
}

void CPageDataImport::OnChooseSource()
{
    UpdateData(TRUE);
    const bool chosen = GetTxtImportFormat().bMultiStk ? ChooseFile(true, nullptr, kTextFilter, m_strSource)
                                                       : ChooseFolder(kChooseFolder, m_strSource);
    if (chosen) SetDlgItemText(IDC_IMPORT_SOURCE, m_strSource.c_str());
}

void CPageDataImport::OnTextFormat()
{
    RunTextFormatDlg(true);
}

void CPageDataImport::OnRun()
{
    if (!UpdateData(TRUE) || IsEndBeforeStart()) return;
    time32_t from = 0;
    time32_t to = 0;
    // Read in every mode and not just for a period, since the start is also stored below for the
    // next opening.
    ReadDateRange(false, from, to);
    std::error_code error;
    // The existence test is true for files and folders alike, so it serves both sorts of source,
    // and with an error code it does not throw.
    if (m_strSource.empty() || !std::filesystem::exists(m_strSource, error)) {
        AfxMessageBox(kMissingSource);
        return;
    }
    // Stored before the kind is refused, so a choice of extended data is remembered although
    // nothing is imported.
    StoreRows();
    tagDATA_MANAGE_OPTIONS& options = g_Options.DataManage;
    options.nImpPortType = m_nMode;
    options.strImpPath = m_strSource;
    options.tImpStartTime = from;
    const int kind = GetPeriodKind();
    if (kind == kExtDataKind) {
        AfxMessageBox(kExtDataRefused);
        return;
    }
    PublishProgressBar();
    int count = 0;
    tagHIS_TEXT_REPORT report;
    // A file of many securities is read without collecting the ticked rows, so neither the limit
    // of 30 nor the check for refused securities applies to it.
    if (GetTxtImportFormat().bMultiStk) {
        BeginRun(kImporting, false);
        count = ImportMultiStkText(kind, m_strSource, m_nMode, from, to, &report);
    } else {
        count = ImportFolder(kind, from, to, report);
        // A negative count comes back before ImportFolder has begun a run, so there is none to
        // end. A count of 0 is an ordinary result and goes on to the report.
        if (count < 0) return;
    }
    EndRun(FormatStdString(kImported, count), count);
    // Shown after EndRun, so the run is not held open while a modal window waits for the user.
    ShowRefusals(report, count);
}

// -1 when nothing ran (the user was told why).
int CPageDataImport::ImportFolder(int kind, time32_t from, time32_t to, tagHIS_TEXT_REPORT& report)
{
    StkArray targets;
    if (!CollectTargets(targets)) return -1;
    const std::string codes = TickedMarketCodes();
    // The limit is on the securities collected, not on the rows ticked: 30 pass, 31 are refused.
    if (targets.size() > static_cast<size_t>(kMaxFolderStks)) {
        AfxMessageBox(kTooMany);
        return -1;
    }
    std::string refused;
    // The loop goes through all securities before stopping, so one message names each refused one.
    // If two of five are refused, both are listed and none of the five is imported.
    for (const StkHandle& stk : targets)
        if (const std::string why = HisImportRefusal(*stk, kind); !why.empty()) refused += "\r\n" + why;
    if (!refused.empty()) {
        AfxMessageBox(kCannotImport + refused);
        return -1;
    }
    // Reached only when the checks have passed; a refused folder import leaves the remembered
    // ticks as they were.
    RememberedMarkets() = codes;
    BeginRun(kImporting, false);
    return ImportHisTextFiles(targets, kind, m_strSource, m_nMode, from, to, 1, &report);
}

void CPageDataImport::ShowRefusals(const tagHIS_TEXT_REPORT& report, int count)
{
    if (report.nRefused == 0) return;
    const std::string head = FormatStdString(kRefusedHead, count, report.nLines, report.nRefusedLines);
    // Ten refusals still fit the message box; the eleventh moves them to the list dialog.
    if (report.nRefused <= kShownRefusals) {
        AfxMessageBox(head + "\r\n" + RefusalList(report));
        return;
    }
    CImportRefusalsDlg list(head, RefusalList(report), this);
    list.DoModal();
}

void CPageDataImport::OnDayToQuotes()
{
    CMarketSeleListCtrl& list = GetTargetList();
    bool isStk = false;
    // Only asks whether anything is ticked; the loop below starts again from the first row.
    if (list.GetFirstChecked(isStk) == 0) {
        AfxMessageBox(kNoTargets);
        return;
    }
    int quotes = 0;
    for (DWORD_PTR row = list.GetFirstChecked(isStk); row != 0; row = list.GetNextChecked(isStk)) {
        // The flag must be read before the cast, as the row value points to a CStk or to a
        // CStkMarket. Only markets add to the count of quotes.
        if (isStk)
            reinterpret_cast<CStk*>(row)->GetFiveDayStats(false);
        else
            quotes += reinterpret_cast<CStkMarket*>(row)->InitRealtime(false);
    }
    RememberedMarkets() = TickedMarketCodes();
    if (quotes <= 0) return;
    // Posting queues the message and returns at once, without waiting for the window to handle it.
    if (CStkData* store = Store(); store && store->GetNotifyWindow())
        ::PostMessage(store->GetNotifyWindow(), WM_FRAME_STATUS, 0, 0);
    if (CWindowOpeners* openers = CWindowOpeners::Get()) openers->BroadcastListReload();
}
