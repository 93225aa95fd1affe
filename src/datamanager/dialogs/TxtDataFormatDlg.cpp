/*
 * Edits a working copy of the import or the export layout, as m_bImport says, and shows a sample
 * file that is rebuilt whenever a check or list changes. The data exchange moves the copy to and
 * from the controls, and OnOK writes it back to the settings only once that exchange has passed.
 * The sample reads the checks and lists directly, so it follows choices not yet confirmed and
 * leaves the copy alone. The preview of a chosen file is its raw text, with no layout applied.
 */
#include "datamanager/dialogs/TxtDataFormatDlg.h"

#include <cctype>
#include <ctime>
#include <fstream>

#include "foundation/StdStringHelpers.h"
#include "history/HisTextFormat.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FileDialog.h"
#include "res/DataManagerPageRes.h"
#include "settings/OptionHandOver.h"
#include "settings/SystemOptions.h"

namespace {

// The position in each of these lists is the number kept in the layout (DDX_CBIndex), so moving or
// inserting an entry changes the meaning of stored settings.
constexpr std::array kColumnKinds = {"跳過", "時間", "開盤價", "最高價", "最低價", "收盤價", "成交量", "額(持倉)"};
constexpr std::array kSeparators = {"空格", "製表符(Tab)", "逗號(,)", "分號(;)"};
constexpr std::array kDateFormats = {"Y/M/D,Y-M-D,Y.M.D", "M/D/Y,M-D-Y,M.D.Y", "D/M/Y,D-M-Y,D.M.Y", "yyyymmdd,yymmdd"};
// Runs parallel to kDateFormats and writes the first form each entry names: March 4, 2024 is
// 2024/03/04 at index 0 and 20240304 at index 3.
constexpr std::array kDateStyles = {"%Y/%m/%d", "%m/%d/%Y", "%d/%m/%Y", "%Y%m%d"};
// Runs parallel to kSeparators, so both need the same order and length.
constexpr std::array kSeparatorChars = {" ", "\t", ",", ";"};
constexpr const char* kPreviewFilter = "文字檔案(*.TXT)|*.TXT|所有檔案(*.*)|*.*||";
constexpr int kPreviewLines = 3;
constexpr time32_t kDaySeconds = 86400;

struct tagSAMPLE_LINE {
    const char* code;
    const char* name;
    float open, high, low, close, volume, amount;
};

constexpr std::array<tagSAMPLE_LINE, 2> kMultiStkLines = {{
    {"600001", "浦發銀行", 13.55f, 13.99f, 13.33f, 13.88f, 300000, 408000000},
    {"600016", "民生銀行", 11.55f, 11.99f, 11.33f, 11.88f, 300000, 348000000},
}};
// No code or name here: with one security per file, the file name tells which it is.
constexpr std::array<tagSAMPLE_LINE, 2> kOneStkLines = {{
    {"", "", 5.55f, 5.99f, 5.33f, 5.88f, 200000, 116000000},
    {"", "", 6.55f, 6.99f, 6.33f, 6.88f, 300000, 204000000},
}};

// An index outside the list becomes 0, not the nearest end: with four entries both -1 (a list with
// no selection) and 7 give 0.
int Clamped(int value, size_t count)
{
    return value >= 0 && static_cast<size_t>(value) < count ? value : 0;
}

std::string DateText(time32_t t, int dateFormat)
{
    std::tm tm{};
    LocalTime32(t, &tm);
    char text[32] = {};
    std::strftime(text, sizeof text, kDateStyles[static_cast<size_t>(Clamped(dateFormat, kDateStyles.size()))], &tm);
    return text;
}

// One bar as a line of the file. With a comma, many securities, market label, name and date format
// 3 the first sample reads SH600001,浦發銀行,20240304,13.55,13.99,13.33,13.88,300000.00,408000000.00.
// Name and label count only when the file holds many securities; otherwise the line starts with
// the date.
std::string SampleLine(const tagTXT_FORMAT_OPTIONS& format, const tagSAMPLE_LINE& line, time32_t day)
{
    const std::string sep = kSeparatorChars[static_cast<size_t>(Clamped(format.nSeparator, kSeparatorChars.size()))];
    std::string text;
    if (format.bMultiStk != 0) {
        text = (format.bMarketLabel != 0 ? std::string("SH") : std::string()) + line.code + sep;
        if (format.bStkName != 0) text += std::string(line.name) + sep;
    }
    text += DateText(day, format.nDateFormat);
    for (float value : {line.open, line.high, line.low, line.close, line.volume, line.amount})
        text += sep + FormatStdString("%.2f", static_cast<double>(value));
    return text + "\r\n";
}

}  // namespace

BEGIN_MESSAGE_MAP(CTxtDataFormatDlg, COkCancelDlg)
    ON_BN_CLICKED(IDC_TXT_MULTI_STK, OnLayoutChanged)
    ON_BN_CLICKED(IDC_TXT_STK_NAME, OnLayoutChanged)
    ON_BN_CLICKED(IDC_TXT_MARKET_LABEL, OnLayoutChanged)
    ON_CBN_SELCHANGE(IDC_TXT_SEPARATOR, OnLayoutChanged)
    ON_CBN_SELCHANGE(IDC_TXT_DATE_FORMAT, OnLayoutChanged)
    ON_BN_CLICKED(IDC_TXT_VIEW_FILE, OnViewFile)
END_MESSAGE_MAP()

CTxtDataFormatDlg::CTxtDataFormatDlg(CWnd* pParentWnd) : COkCancelDlg(IDD_TXT_DATA_FORMAT, pParentWnd) {}

// A reference into the global settings, so assigning to it changes them. Read at opening and again
// on OK, hence m_bImport must not change while the dialog is open.
tagTXT_FORMAT_OPTIONS& CTxtDataFormatDlg::Record() const
{
    return m_bImport ? g_Options.TxtImport : g_Options.TxtExport;
}

// The first line is the file's name, such as SH600001.TXT. A file of many securities shows two of
// them on the same day, a file of one shows two days in date order, yesterday being today less
// 86400 seconds.
std::string CTxtDataFormatDlg::MakeSample(const tagTXT_FORMAT_OPTIONS& format, time32_t today)
{
    std::string text = std::string(format.bMultiStk != 0 ? "TXTDAY" : "SH600001") + "." + format.strFileExt + "\r\n";
    if (format.bMultiStk != 0) {
        for (const tagSAMPLE_LINE& line : kMultiStkLines) text += SampleLine(format, line, today);
    } else {
        text += SampleLine(format, kOneStkLines[0], today - kDaySeconds);
        text += SampleLine(format, kOneStkLines[1], today);
    }
    return text;
}

BOOL CTxtDataFormatDlg::OnInitDialog()
{
    // Copied before the base class starts, so that an exchange from here on shows the stored
    // layout and not the defaults.
    m_format = Record();
    COkCancelDlg::OnInitDialog();
    const auto fill = [this](int id, const auto& texts) {
        if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(id)))
            for (const char* text : texts) combo->AddString(text);
    };
    // The column lists must have consecutive control ids from IDC_TXT_FIELD_FIRST; DoDataExchange
    // counts on the same.
    for (int column = 0; column < tagTXT_FORMAT_OPTIONS::kColumns; ++column) fill(IDC_TXT_FIELD_FIRST + column, kColumnKinds);
    fill(IDC_TXT_SEPARATOR, kSeparators);
    fill(IDC_TXT_DATE_FORMAT, kDateFormats);
    // Only now do the lists have entries, so the stored indices can be selected. The sample reads
    // its choices from the controls and therefore has to come after this.
    UpdateData(FALSE);
    EnableMultiStkOptions();
    ShowSample();
    return TRUE;
}

void CTxtDataFormatDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    for (int column = 0; column < tagTXT_FORMAT_OPTIONS::kColumns; ++column)
        DDX_CBIndex(pDX, IDC_TXT_FIELD_FIRST + column, m_format.nFields[column]);
    DDX_Text(pDX, IDC_TXT_FIELD_COUNT, m_format.nFieldCount);
    DDV_MinMaxInt(pDX, m_format.nFieldCount, 5, tagTXT_FORMAT_OPTIONS::kColumns);
    DDX_Text(pDX, IDC_TXT_SKIP_LINES, m_format.nSkipLines);
    DDV_MinMaxInt(pDX, m_format.nSkipLines, 0, 10);
    DDX_Text(pDX, IDC_TXT_FILE_EXT, m_format.strFileExt);
    DDV_MaxChars(pDX, m_format.strFileExt, static_cast<int>(tagTXTDATA_FORMAT::kMaxFileExtChars));
    // The extension becomes part of file names.
    if (pDX->m_bSaveAndValidate && !pDX->Failed()) {
        // Starts false for an empty extension, then one bad character is enough: "TXT" passes,
        // "T.X" does not. The characters are taken as unsigned because isalnum is undefined for
        // negative values, which bytes of Chinese text can be.
        bool plain = !m_format.strFileExt.empty();
        for (unsigned char c : m_format.strFileExt) plain = plain && std::isalnum(c) != 0;
        if (!plain) {
            AfxMessageBox("檔名後置只能由字母和數字組成", MB_OK | MB_ICONEXCLAMATION);
            // m_format already holds the refused text here, but it is only the working copy; the
            // failed exchange keeps OnOK from storing it.
            pDX->Fail();
        }
    }
    DDX_CBIndex(pDX, IDC_TXT_SEPARATOR, m_format.nSeparator);
    DDX_CBIndex(pDX, IDC_TXT_DATE_FORMAT, m_format.nDateFormat);
    DDX_Check(pDX, IDC_TXT_MULTI_STK, m_format.bMultiStk);
    DDX_Check(pDX, IDC_TXT_STK_NAME, m_format.bStkName);
    DDX_Check(pDX, IDC_TXT_MARKET_LABEL, m_format.bMarketLabel);
}

// Starts from m_format, so the file extension is the one last exchanged, not what is being typed.
// A list without a selection gives -1, which the sample treats as the first entry.
tagTXT_FORMAT_OPTIONS CTxtDataFormatDlg::ShownLayout() const
{
    tagTXT_FORMAT_OPTIONS shown = m_format;
    const auto selection = [this](int id) {
        const auto* combo = dynamic_cast<const CComboBox*>(GetDlgItem(id));
        return combo ? combo->GetCurSel() : 0;
    };
    shown.nSeparator = selection(IDC_TXT_SEPARATOR);
    shown.nDateFormat = selection(IDC_TXT_DATE_FORMAT);
    shown.bMultiStk = IsDlgButtonChecked(IDC_TXT_MULTI_STK) != 0 ? 1 : 0;
    shown.bStkName = IsDlgButtonChecked(IDC_TXT_STK_NAME) != 0 ? 1 : 0;
    shown.bMarketLabel = IsDlgButtonChecked(IDC_TXT_MARKET_LABEL) != 0 ? 1 : 0;
    return shown;
}

void CTxtDataFormatDlg::OnLayoutChanged()
{
    EnableMultiStkOptions();
    ShowSample();
}

// The two boxes keep their checks while disabled, so they return as they were when many securities
// is ticked again.
void CTxtDataFormatDlg::EnableMultiStkOptions()
{
    const BOOL multi = IsDlgButtonChecked(IDC_TXT_MULTI_STK) != 0 ? TRUE : FALSE;
    for (int id : {IDC_TXT_STK_NAME, IDC_TXT_MARKET_LABEL})
        if (CWnd* box = GetDlgItem(id)) box->EnableWindow(multi);
}

void CTxtDataFormatDlg::ShowSample()
{
    SetDlgItemText(IDC_TXT_SAMPLE, MakeSample(ShownLayout(), Time32Now()).c_str());
}

void CTxtDataFormatDlg::OnViewFile()
{
    CFileDialog chooser(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kPreviewFilter, this);
    if (chooser.DoModal() != IDOK) return;
    // A file that cannot be opened yields no lines, and the preview is emptied.
    std::ifstream file(chooser.GetPathName(), std::ios::binary);
    std::string text;
    std::string line;
    for (int n = 0; n < kPreviewLines && std::getline(file, line); ++n) {
        // Binary mode leaves the CR in place; removing it lets files with CR LF and with LF alone
        // both end up with one CR LF per line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        text += line + "\r\n";
    }
    SetDlgItemText(IDC_TXT_PREVIEW, text.c_str());
}

void CTxtDataFormatDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    Record() = m_format;
    // Both layouts are handed over together, though only one of them was edited; this must follow
    // the assignment above to carry the new values.
    SetTxtDataFormats(MakeTxtDataFormat(g_Options.TxtImport), MakeTxtDataFormat(g_Options.TxtExport));
    EndDialog(IDOK);
}
