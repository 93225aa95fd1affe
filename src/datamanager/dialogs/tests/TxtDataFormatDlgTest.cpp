// The text layout dialog: its range and name checks, the sample it writes, and that only OK
// changes the layout (and hands it to the history store).
#include <gtest/gtest.h>

#include <string>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "datamanager/dialogs/TxtDataFormatDlg.h"
#include "history/HisTextFormat.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ComboBox.h"
#include "res/DataManagerPageRes.h"
#include "settings/OptionHandOver.h"
#include "settings/SystemOptions.h"

namespace {

// Runs the text layout dialog modally and checks its input limits, its sample text and where an
// accepted layout goes. Run opens it for import or export and works on it from inside the modal
// loop; the sample is also built directly through the static MakeSample. An accepted layout ends
// up in two places, the global options and the history store's copy, and both outlive a test, so
// the destructor resets them.
class TxtDataFormatDlgTest : public ::testing::Test {
protected:
    TxtDataFormatDlgTest() { GetRecordingUiSink().Clear(); }
    ~TxtDataFormatDlgTest() override
    {
        g_Options.TxtImport = {};
        g_Options.TxtExport = {};
        SetTxtDataFormats({}, {});
        GetRecordingUiSink().Clear();
    }
    // The import flag selects which of the two layouts is edited and must be set before the dialog
    // opens. Work that leaves the dialog open gets IDCANCEL back.
    static INT_PTR Run(bool import, const std::function<void(CTxtDataFormatDlg&)>& work)
    {
        CTxtDataFormatDlg dialog;
        dialog.m_bImport = import;
        return dlgtest::RunModal(dialog, [&](CDialog& shown) { work(static_cast<CTxtDataFormatDlg&>(shown)); });
    }
    static void Select(CDialog& dialog, int id, int row)
    {
        auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(id));
        combo->SetCurSel(row);
        // The selection set from code raises no notification, so the dialog would not update its
        // sample without this message.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
    }
    static bool Begins(const std::string& line, const std::string& head) { return line.rfind(head, 0) == 0; }
    static std::string DataLine(const std::string& sample, int n)
    {
        size_t at = 0;
        for (int line = 0; line < n; ++line) at = sample.find("\r\n", at) + 2;
        return sample.substr(at, sample.find("\r\n", at) - at);
    }
};

TEST_F(TxtDataFormatDlgTest, OkRefusesValuesOutOfRangeAndKeepsTheDialogOpen)
{
    struct Case {
        int id;
        const char* text;
    };
    // Each case breaks one limit: field counts of 4 and 13, 11 skipped lines, an extension of six
    // characters, and one with a slash.
    for (const Case& c : {Case{IDC_TXT_FIELD_COUNT, "4"}, Case{IDC_TXT_FIELD_COUNT, "13"}, Case{IDC_TXT_SKIP_LINES, "11"},
                          Case{IDC_TXT_FILE_EXT, "ABCDEF"}, Case{IDC_TXT_FILE_EXT, "T/X"}}) {
        SCOPED_TRACE(c.text);
        GetRecordingUiSink().Clear();
        bool open = false;
        const INT_PTR result = Run(true, [&](CTxtDataFormatDlg& dialog) {
            dialog.SetDlgItemText(c.id, c.text);
            dlgtest::Click(dialog, IDOK);
            // Must be asked inside the work, because the dialog is closed before Run returns.
            open = CDialog::GetInnermostModal() == &dialog;
        });
        EXPECT_TRUE(open);
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_FALSE(GetRecordingUiSink().Calls().empty());
        // 7 and TXT are the defaults, so the refused OK has stored nothing.
        EXPECT_EQ(g_Options.TxtImport.nFieldCount, 7);
        EXPECT_EQ(g_Options.TxtImport.strFileExt, "TXT");
    }
}

TEST_F(TxtDataFormatDlgTest, TheSampleFollowsSeparatorCodeNameAndPrefix)
{
    tagTXT_FORMAT_OPTIONS format;
    format.nSeparator = 2;
    format.bMultiStk = 1;
    format.bStkName = 1;
    const time32_t day = 1709510400;  // 2024-03-04 08:00 Taipei
    std::string sample = CTxtDataFormatDlg::MakeSample(format, day);
    EXPECT_EQ(sample.substr(0, sample.find("\r\n")), "TXTDAY.TXT");
    // With several securities in one file, code and name lead the line; separator 2 is the comma.
    EXPECT_EQ(DataLine(sample, 1), "600001,浦發銀行,2024/03/04,13.55,13.99,13.33,13.88,300000.00,408000000.00");
    EXPECT_TRUE(Begins(DataLine(sample, 2), "600016,民生銀行,"));
    // The market label puts SH before the code, separator 3 is the semicolon, and date format 3
    // drops the slashes.
    format.bMarketLabel = 1;
    format.nSeparator = 3;
    format.nDateFormat = 3;
    EXPECT_TRUE(Begins(DataLine(CTxtDataFormatDlg::MakeSample(format, day), 1), "SH600001;浦發銀行;20240304;"));
    format = {};
    sample = CTxtDataFormatDlg::MakeSample(format, day);
    // In the default layout the security gives the file its name, and the lines carry neither code
    // nor name.
    EXPECT_EQ(sample.substr(0, sample.find("\r\n")), "SH600001.TXT");
    EXPECT_EQ(DataLine(sample, 1), "2024/03/03 5.55 5.99 5.33 5.88 200000.00 116000000.00");
    // Fifteen characters cover the ten of the date, the space and the four of 6.55.
    EXPECT_EQ(DataLine(sample, 2).substr(0, 15), "2024/03/04 6.55");
}

TEST_F(TxtDataFormatDlgTest, TheShownSampleFollowsTheChecks)
{
    Run(false, [&](CTxtDataFormatDlg& dialog) {
        // The name option is enabled only once several securities share a file.
        EXPECT_FALSE(dialog.GetDlgItem(IDC_TXT_STK_NAME)->IsWindowEnabled());
        dlgtest::Click(dialog, IDC_TXT_MULTI_STK);
        EXPECT_TRUE(dialog.GetDlgItem(IDC_TXT_STK_NAME)->IsWindowEnabled());
        dlgtest::Click(dialog, IDC_TXT_STK_NAME);
        Select(dialog, IDC_TXT_SEPARATOR, 2);
        EXPECT_TRUE(Begins(DataLine(dlgtest::Text(dialog, IDC_TXT_SAMPLE), 1), "600001,浦發銀行,"));
        dialog.EndDialog(IDCANCEL);
    });
}

TEST_F(TxtDataFormatDlgTest, CancelLeavesTheLayoutAndOkStoresAndHandsItOn)
{
    Run(true, [&](CTxtDataFormatDlg& dialog) {
        Select(dialog, IDC_TXT_SEPARATOR, 1);
        dlgtest::Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(g_Options.TxtImport.nSeparator, 0);
    const INT_PTR result = Run(false, [&](CTxtDataFormatDlg& dialog) {
        Select(dialog, IDC_TXT_SEPARATOR, 1);
        dialog.SetDlgItemText(IDC_TXT_FILE_EXT, "CSV");
        dlgtest::Click(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    // Still 0 after the export layout was accepted: the two layouts are stored apart.
    EXPECT_EQ(g_Options.TxtImport.nSeparator, 0);
    EXPECT_EQ(g_Options.TxtExport.nSeparator, 1);
    // Reads the history store's copy, not the options, which proves that OK handed the layout on.
    EXPECT_EQ(GetTxtExportFormat().strFileExt, "CSV");
    EXPECT_EQ(TxtSeparator(GetTxtExportFormat()), "\t");
}

}  // namespace
