/*
 * Gathers kind, format, range and target, then passes the ticked securities to one of three
 * writers: extended records, text or the system's format. OnRun collects the securities; Export
 * makes its checks one after the other and opens the run only when they have passed, so a refusal
 * leaves no run to close. Kind and format steer the rest: the path proposed, the boxes enabled,
 * and whether the target is a folder or a file. The choices are kept in g_Options.DataManage and
 * the ticked markets in a static string, which the page reads when it opens again.
 */
#include "datamanager/dialogs/PageDataExport.h"

#include <cstdlib>
#include <filesystem>

#include "datamanager/ExtDataManage.h"
#include "foundation/FileHelpers.h"
#include "foundation/StdStringHelpers.h"
#include "history/HisExchange.h"
#include "history/HisExchangeRecords.h"
#include "history/HisTextFormat.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "settings/InputDlg.h"
#include "settings/SystemOptions.h"

namespace {

constexpr const char* kExtDataRefused = "只能匯出系統格式的擴展數據檔案";
constexpr const char* kNoFolder = "存放匯出檔案的目錄不存在,無法匯出";
constexpr const char* kAskOverwrite = " 檔案已存在，是否覆蓋?";
constexpr const char* kAskValues = "請輸入需匯出第1個到第幾個擴展數據";
constexpr const char* kBadValues = "數目有誤";
constexpr const char* kExporting = "正在匯出數據,請稍侯...";
constexpr const char* kChooseFolder = "請選擇文字檔案的匯出路徑:";

const char* SystemExt(int kind)
{
    // Kinds 3 and 4 and the extended data have extensions of their own and the rest share one:
    // kind 8 falls to the default, so its proposed file is Quote.QDA.
    switch (kind) {
    case 4: return "QM5";
    case 3: return "QM1";
    case CDataWorkPage::kExtDataKind: return "QED";
    default: return "QDA";
    }
}

std::string ChooserFilter(const char* ext)
{
    return FormatStdString("數據檔案(*.%s)|*.%s|所有檔案(*.*)|*.*||", ext, ext);
}

}  // namespace

BEGIN_MESSAGE_MAP(CPageDataExport, CDataWorkPage)
    ON_BN_CLICKED(IDC_EXPORT_ALL, OnRangeClicked)
    ON_BN_CLICKED(IDC_EXPORT_SPAN, OnRangeClicked)
    ON_BN_CLICKED(IDC_DATA_CHOOSE, OnChooseTarget)
    ON_BN_CLICKED(IDC_DATA_TEXT_FORMAT, OnTextFormat)
END_MESSAGE_MAP()

CPageDataExport::CPageDataExport(CStkData* pStore)
    : CDataWorkPage(IDD_PAGE_DATA_EXPORT, "執行匯出", "取消匯出", pStore, IDC_EXPORT_TARGETS)
{
    const tagDATA_MANAGE_OPTIONS& options = g_Options.DataManage;
    m_strTarget = options.strExpPath;
    m_bSplit = options.bExpSplit;
    m_bAppend = options.bExpAppendTail;
}

std::string& CPageDataExport::RememberedMarkets()
{
    // A static outlives the page object, so a page opened later finds the ticks; the reference
    // lets OnRun assign to it.
    static std::string codes;
    return codes;
}

std::string CPageDataExport::DefaultTarget(int kind, int format, bool multiStk)
{
    // Extended data gets the system's path even under the text format, since Export refuses that
    // pair.
    if (format == kSystemFormat || kind == kExtDataKind) return HomePath(std::string("Quote.") + SystemExt(kind));
    return TextFolder(kind) + (multiStk ? ".TXT" : "");
}

BOOL CPageDataExport::OnInitDialog()
{
    CDataWorkPage::OnInitDialog();
    FillFormats({"系統格式", "文字格式"});
    const tagDATA_MANAGE_OPTIONS& options = g_Options.DataManage;
    // A stored row outside 0 .. kKindRows - 1 falls back to the first row, and a stored format
    // other than text to the system's.
    SelectKind(options.nExpDataType >= 0 && options.nExpDataType < kKindRows ? options.nExpDataType : 0);
    SelectFormat(options.nExpDataFmt == kTextFormat ? kTextFormat : kSystemFormat);
    // A stored path wins. The proposal is made from the selected kind and format, so both must be
    // set before it.
    if (m_strTarget.empty()) m_strTarget = DefaultTarget(GetPeriodKind(), GetFormatRow(), GetTxtExportFormat().bMultiStk);
    m_shownRows = {GetKindRow(), GetFormatRow()};
    UpdateData(FALSE);
    EnableControls();
    RestoreTickedMarkets(RememberedMarkets());
    return TRUE;
}

void CPageDataExport::DoDataExchange(CDataExchange* pDX)
{
    CDataWorkPage::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_EXPORT_ALL, m_nRange);
    DDX_Text(pDX, IDC_EXPORT_PATH, m_strTarget);
    DDX_Check(pDX, IDC_EXPORT_SPLIT, m_bSplit);
    DDX_Check(pDX, IDC_EXPORT_APPEND, m_bAppend);
}

void CPageDataExport::OnKindChanged()
{
    // While the rows are no new choice the path stays as it is; a new kind or format replaces it
    // below, a typed one too.
    if (!GetSafeHwnd() || !IsNewChoice(m_shownRows)) return;
    g_Options.DataManage.nExpDataType = GetKindRow();
    g_Options.DataManage.nExpDataFmt = GetFormatRow();
    EnableControls();
    m_strTarget = DefaultTarget(GetPeriodKind(), GetFormatRow(), GetTxtExportFormat().bMultiStk);
    SetDlgItemText(IDC_EXPORT_PATH, m_strTarget.c_str());
}

void CPageDataExport::OnRangeClicked()
{
    EnableControls();
}

void CPageDataExport::EnableControls()
{
    // Split and append are handed to the text writer alone, so the system's format greys them.
    const BOOL text = GetFormatRow() == kTextFormat ? TRUE : FALSE;
    for (int id : {IDC_EXPORT_SPLIT, IDC_EXPORT_APPEND})
        if (CWnd* box = GetDlgItem(id)) box->EnableWindow(text);
    const BOOL span = IsDlgButtonChecked(IDC_EXPORT_SPAN) != 0 ? TRUE : FALSE;
    for (int id : {IDC_DATA_FROM, IDC_DATA_TO})
        if (CWnd* picker = GetDlgItem(id)) picker->EnableWindow(span);
}

bool CPageDataExport::IsOneFilePerStk() const
{
    // Text of kind 8 with bMultiStk off goes to a folder; the same kind with bMultiStk on, or in
    // the system's format, goes to a single file.
    return GetFormatRow() == kTextFormat && GetPeriodKind() != kExtDataKind && !GetTxtExportFormat().bMultiStk;
}

void CPageDataExport::OnChooseTarget()
{
    // Brings a typed path into m_strTarget, which the chooser takes by reference.
    UpdateData(TRUE);
    const char* ext = GetFormatRow() == kTextFormat ? "TXT" : SystemExt(GetPeriodKind());
    const bool chosen = IsOneFilePerStk() ? ChooseFolder(kChooseFolder, m_strTarget)
                                          : ChooseFile(false, ext, ChooserFilter(ext).c_str(), m_strTarget);
    if (chosen) SetDlgItemText(IDC_EXPORT_PATH, m_strTarget.c_str());
}

void CPageDataExport::OnTextFormat()
{
    RunTextFormatDlg(false);
}

void CPageDataExport::OnRun()
{
    if (!UpdateData(TRUE)) return;
    StkArray targets;
    if (!CollectTargets(targets)) return;
    EnableRun(false);
    const std::string codes = TickedMarketCodes();
    Export(targets);
    // The ticks are remembered even when Export stopped early, as its result is not asked for.
    RememberedMarkets() = codes;
    EnableRun(true);
}

void CPageDataExport::StoreOptions()
{
    tagDATA_MANAGE_OPTIONS& options = g_Options.DataManage;
    // Rows are stored, not kinds, because OnInitDialog gives the number back to SelectKind.
    options.nExpDataType = GetKindRow();
    options.nExpDataFmt = GetFormatRow();
    options.strExpPath = m_strTarget;
    options.bExpSplit = m_bSplit;
    options.bExpAppendTail = m_bAppend;
}

bool CPageDataExport::PrepareTarget()
{
    if (IsOneFilePerStk()) {
        if (EnsureDirExists(m_strTarget, 0) != 0) return true;
        AfxMessageBox(kNoFolder);
        return false;
    }
    std::error_code error;
    // This overload does not throw; a path that cannot be examined counts as absent and raises no
    // question.
    if (!std::filesystem::exists(m_strTarget, error)) return true;
    return AfxMessageBox(m_strTarget + kAskOverwrite, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

int CPageDataExport::AskExtValues()
{
    CInputDlg dialog(FALSE, this);
    dialog.SetPrompt(kAskValues);
    dialog.SetText(std::to_string(GetExtDataManage().m_nReservedCount));
    if (dialog.DoModal() != IDOK) return 0;
    char* end = nullptr;
    const long values = std::strtol(dialog.GetText().c_str(), &end, 10);
    // The whole text must be a number in range: "12x" stops at the x and is refused, an empty text
    // has no digits to read, and 0 is below the least count.
    if (end == dialog.GetText().c_str() || *end != '\0' || values < 1 || values > kExtExchangeMaxValues) {
        AfxMessageBox(kBadValues);
        return 0;
    }
    return static_cast<int>(values);
}

int CPageDataExport::Export(const StkArray& targets)
{
    time32_t from = 0;
    time32_t to = 0;
    // For all stored data both times stay 0 and reach the writers so; the pickers are neither
    // checked nor read.
    if (m_nRange == 1) {
        if (IsEndBeforeStart()) return -1;
        ReadDateRange(false, from, to);
    }
    StoreOptions();
    const int kind = GetPeriodKind();
    const bool text = GetFormatRow() == kTextFormat;
    // Refused before PrepareTarget, so nobody is asked to replace a file for an export that cannot
    // happen.
    if (kind == kExtDataKind && text) {
        AfxMessageBox(kExtDataRefused);
        return -1;
    }
    if (!PrepareTarget()) return -1;
    const int values = kind == kExtDataKind ? AskExtValues() : 0;
    // The kind is tested again because 0 is the ordinary value for bars and means a stop only for
    // extended data.
    if (kind == kExtDataKind && values == 0) return -1;
    BeginRun(kExporting, true);
    int count = 0;
    if (kind == kExtDataKind)
        count = ExportExtDataFile(targets, m_strTarget, values, from, to);
    else if (text)
        count = ExportHisText(targets, kind, m_strTarget, from, to, m_bSplit != 0, m_bAppend != 0, 1);
    else
        count = ExportHisDataFile(targets, kind, m_strTarget, from, to);
    // An export changes no stored data.
    EndRun(FormatStdString("共匯出 %d 項數據", count), 0);
    return count;
}
