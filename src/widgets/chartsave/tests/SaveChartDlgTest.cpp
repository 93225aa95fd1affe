/*
 * Drives the save-chart dialog through its own controls and checks what reaches the disk, the
 * clipboard, the message boxes and the kept options. A test prepares the dialog, hands Run a
 * function that types and clicks while the dialog is open, then checks the result of DoModal and
 * what was left behind. The options, HOME, the UI sink and the modal hook are process-wide, so the
 * fixture sets them anew for each test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/tests/TempDir.h"
#include "platform/gdi/DC.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ClipboardApi.h"
#include "res/ChartPictureRes.h"
#include "settings/SystemOptions.h"
#include "widgets/WidgetMessages.h"
#include "widgets/chartsave/SaveChartDlg.h"
#include "widgets/tests/PictureTestSupport.h"

namespace {

// Pure colours that the tests compare exactly after decoding, so they must come through the 8-bit
// picture formats unchanged.
constexpr COLORREF kChartRed = RGB(255, 0, 0);
constexpr COLORREF kChartBlue = RGB(0, 0, 255);

// A chart drawing: a blue frame around the area and a red block at its centre.
void DrawChart(CDC* pDC, const CRect& rc)
{
    pDC->FillSolidRect(&rc, kChartBlue);
    // The centre is worked out from the size alone, so the area is taken to start at 0,0. For a
    // picture of 800 x 600 the area is 799 x 599, and the block covers x 394 to 403 and y 294 to
    // 303.
    pDC->FillSolidRect(rc.Width() / 2 - 5, rc.Height() / 2 - 5, 10, 10, kChartRed);
}

// A chart control that draws itself on WM_DRAW_TO_DC, and the context it was given.
class CChartWnd : public CWnd {
public:
    CSaveChartDlg* pSaver = nullptr;
    bool bSameContext = false;

    // The context arrives as a pointer in lParam. It has to be compared with GetDrawDC here,
    // during the message, because GetDrawDC is null again once the dialog has ended.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_DRAW_TO_DC) return CWnd::WindowProc(message, wParam, lParam);
        auto* pDC = reinterpret_cast<CDC*>(lParam);
        bSameContext = pSaver && pSaver->GetDrawDC() == pDC;
        // The size matches the window the test creates; the block then covers x 55 to 64 and y 25
        // to 34, around the checked point 60,30.
        DrawChart(pDC, CRect(0, 0, 120, 60));
        return 0;
    }
};

class SaveChartDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_Options.SaveChart = tagSAVE_CHART_OPTIONS{};
        // Must be set before a dialog opens: with nothing kept, the proposed file name lies under
        // HOME.
        setenv("HOME", m_home.Path().c_str(), 1);
        GetRecordingUiSink().Clear();
        GetRecordingUiSink().SetMessageBoxAnswer(0);
    }
    void TearDown() override
    {
        CDialog::SetModalHook({});
        GetRecordingUiSink().Clear();
        GetRecordingUiSink().SetMessageBoxAnswer(0);
    }

    // Shows the dialog modally with work as the hook that operates it. A dialog that work leaves
    // open ends with IDCANCEL, so IDOK tells that a click on OK was accepted. The hook is cleared
    // straight after, as work refers to locals of the calling test.
    static INT_PTR Run(CSaveChartDlg& dlg, const std::function<void(CDialog&)>& work)
    {
        CDialog::SetModalHook(work);
        const INT_PTR result = dlg.DoModal();
        CDialog::SetModalHook({});
        return result;
    }
    static std::string Text(CDialog& d, int id)
    {
        std::string text;
        d.GetDlgItemText(id, text);
        return text;
    }
    // SendMessage returns only when the click has been handled, so the next statement can read its
    // effect.
    static void Click(CDialog& d, int id) { d.GetDlgItem(id)->SendMessage(BM_CLICK); }
    static std::vector<std::string> Messages()
    {
        std::vector<std::string> texts;
        // Other kinds of recorded calls are passed over; the texts stay in the order the boxes
        // were shown.
        for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
            if (call.kind == CRecordingUiSink::Kind::MessageBox) texts.push_back(call.text);
        return texts;
    }
    // The dialog for a chart view of 640 x 480 named name.
    static void ForView(CSaveChartDlg& dlg, const std::string& name = "2330")
    {
        dlg.SetChartView(DrawChart);
        dlg.SetChartName(name);
        dlg.SetSize(640, 480);
    }
    // Two folders keep the default place apart from a chosen one: a path in m_home came from HOME,
    // a path in m_dir was typed or kept.
    CTempDir m_home;
    CTempDir m_dir;
};

}  // namespace

TEST_F(SaveChartDlgTest, TheFileNameFollowsTheChartNameAndTheFormat)
{
    CSaveChartDlg dlg;
    // A slash would split the path into folders, so the expected names carry TX_TE instead.
    ForView(dlg, "TX/TE");
    std::vector<std::string> names;
    Run(dlg, [&](CDialog& d) {
        names.push_back(Text(d, IDC_SAVE_CHART_FILE));
        Click(d, IDC_SAVE_CHART_BMP);
        names.push_back(Text(d, IDC_SAVE_CHART_FILE));
        Click(d, IDC_SAVE_CHART_GIF);
        names.push_back(Text(d, IDC_SAVE_CHART_FILE));
        // GIF is already chosen here, yet another click fits the typed name to it: the .BMP ending
        // is replaced, .GIF is accepted as it stands, and the unknown .txt is kept with .gif
        // added.
        for (const char* typed : {"abc.txt", "ABC.BMP", "pic.GIF"}) {
            d.SetDlgItemText(IDC_SAVE_CHART_FILE, typed);
            Click(d, IDC_SAVE_CHART_GIF);
            names.push_back(Text(d, IDC_SAVE_CHART_FILE));
        }
        // Compression goes with BMP and interlacing with GIF. The size can be edited because the
        // chart comes from a drawing function.
        EXPECT_FALSE(d.GetDlgItem(IDC_SAVE_CHART_COMPRESS)->IsWindowEnabled());
        EXPECT_TRUE(d.GetDlgItem(IDC_SAVE_CHART_GIF_INTERLACED)->IsWindowEnabled());
        EXPECT_TRUE(d.GetDlgItem(IDC_SAVE_CHART_WIDTH)->IsWindowEnabled());
    });
    const std::string home = m_home.Path() + "/";
    EXPECT_EQ(names, (std::vector<std::string>{home + "TX_TE.gif", home + "TX_TE.bmp", home + "TX_TE.gif", "abc.txt.gif",
                                               "ABC.gif", "pic.GIF"}));
}

TEST_F(SaveChartDlgTest, ASizeOutsideTheRangeIsRefusedAndNothingIsWritten)
{
    struct Case {
        int id;
        const char* value;
    };
    // 49 and 4097 are refused as out of range, and "wide" is no number at all. The other field
    // keeps its valid 640 or 480, so only the value under test can cause the refusal.
    const Case cases[] = {{IDC_SAVE_CHART_WIDTH, "49"},   {IDC_SAVE_CHART_WIDTH, "4097"},
                          {IDC_SAVE_CHART_HEIGHT, "49"},  {IDC_SAVE_CHART_HEIGHT, "4097"},
                          {IDC_SAVE_CHART_WIDTH, "wide"}};
    const std::string path = m_dir / "chart.gif";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Cleared for each case, since the two messages counted below must come from this dialog
        // alone.
        GetRecordingUiSink().Clear();
        CSaveChartDlg dlg;
        ForView(dlg);
        const INT_PTR result = Run(dlg, [&](CDialog& d) {
            d.SetDlgItemText(IDC_SAVE_CHART_FILE, path.c_str());
            d.SetDlgItemText(c.id, c.value);
            Click(d, IDOK);
            // The refused OK left the dialog open, so the copy can be tried in the same run and
            // must refuse the size too.
            Click(d, IDC_SAVE_CHART_COPY);
        });
        EXPECT_EQ(result, IDCANCEL);  // still open when the test left it
        EXPECT_EQ(Messages().size(), 2u);  // the range message, twice; no copy
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

TEST_F(SaveChartDlgTest, AChartIsSavedAtTheAskedSizeAsGifAndBmp)
{
    struct Case {
        int format;
        bool compress;
        bool interlaced;
        const char* name;
    };
    const Case cases[] = {{IDC_SAVE_CHART_GIF, false, false, "c.gif"},
                          {IDC_SAVE_CHART_GIF, false, true, "i.gif"},
                          {IDC_SAVE_CHART_BMP, false, false, "c.bmp"},
                          {IDC_SAVE_CHART_BMP, true, false, "r.bmp"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = m_dir / c.name;
        CSaveChartDlg dlg;
        ForView(dlg);
        const INT_PTR result = Run(dlg, [&](CDialog& d) {
            // The format is chosen before the path is typed, because a click on it can rewrite the
            // ending of the name, and before compression, because that box is disabled for GIF.
            Click(d, c.format);
            if (c.compress) Click(d, IDC_SAVE_CHART_COMPRESS);
            if (c.interlaced) Click(d, IDC_SAVE_CHART_GIF_INTERLACED);
            d.SetDlgItemText(IDC_SAVE_CHART_WIDTH, "800");
            d.SetDlgItemText(IDC_SAVE_CHART_HEIGHT, "600");
            d.SetDlgItemText(IDC_SAVE_CHART_FILE, path.c_str());
            Click(d, IDOK);
        });
        // Decoding needs the written file, so a save that was not accepted ends the test here.
        ASSERT_EQ(result, IDOK);
        const pictest::tagDECODED picture = pictest::Decode(path);
        ASSERT_EQ(CSize(picture.width, picture.height), CSize(800, 600));
        EXPECT_EQ(picture.At(400, 300), kChartRed);
        EXPECT_EQ(picture.At(798, 598), kChartBlue);
        EXPECT_EQ(picture.At(799, 599), RGB(0, 0, 0));  // the area leaves out the last row and column
        std::string head(31, 0);
        // 31 bytes just reach the two BMP fields checked: after the 14-byte file header, the bit
        // count is at 14 + 14 = 28 and the compression at 14 + 16 = 30. Both are little-endian, so
        // the low byte is enough for these values.
        std::ifstream(path, std::ios::binary).read(head.data(), 31);
        if (c.format == IDC_SAVE_CHART_BMP) {
            EXPECT_EQ(head[28], 8);                     // 8 bits a pixel
            EXPECT_EQ(head[30], c.compress ? 1 : 0);    // run-length or plain
        }
    }
    // Covers all four saves, as nothing clears the sink inside the loop. Each case has its own
    // file name, so no question about replacing a file is due.
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SaveChartDlgTest, KeptSettingsStartTheNextDialogOnlyWhenKept)
{
    const std::string path = m_dir / "kept.bmp";
    CSaveChartDlg first;
    ForView(first);
    ASSERT_EQ(Run(first, [&](CDialog& d) {
        Click(d, IDC_SAVE_CHART_BMP);
        Click(d, IDC_SAVE_CHART_COMPRESS);
        Click(d, IDC_SAVE_CHART_KEEP);
        d.SetDlgItemText(IDC_SAVE_CHART_WIDTH, "300");
        d.SetDlgItemText(IDC_SAVE_CHART_HEIGHT, "200");
        d.SetDlgItemText(IDC_SAVE_CHART_FILE, path.c_str());
        Click(d, IDOK);
    }), IDOK);
    // A reference to the live options, so the checks after the second dialog see what that one
    // stored.
    const tagSAVE_CHART_OPTIONS& kept = g_Options.SaveChart;
    EXPECT_EQ(kept.bIsSave, 1);
    // Only the folder is kept, without kept.bmp, so the next chart gets its own name in the same
    // folder.
    EXPECT_EQ(kept.strFilePath, m_dir.Path());
    EXPECT_EQ(kept.nWidth, 300);
    EXPECT_EQ(kept.nHeight, 200);
    EXPECT_EQ(kept.nFileType, 0);
    EXPECT_EQ(kept.bIsCompress, 1);

    CSaveChartDlg second;
    ForView(second, "TPO");
    std::vector<std::string> shown;
    ASSERT_EQ(Run(second, [&](CDialog& d) {
        for (int id : {IDC_SAVE_CHART_WIDTH, IDC_SAVE_CHART_HEIGHT, IDC_SAVE_CHART_FILE}) shown.push_back(Text(d, id));
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_SAVE_CHART_COMPRESS), UINT(BST_CHECKED));
        // The box starts checked because the first dialog kept its settings, so this click
        // unchecks it.
        Click(d, IDC_SAVE_CHART_KEEP);
        d.SetDlgItemText(IDC_SAVE_CHART_WIDTH, "500");
        Click(d, IDOK);
    }), IDOK);
    EXPECT_EQ(shown, (std::vector<std::string>{"300", "200", m_dir / "TPO.bmp"}));
    // Saving with the box unchecked clears the flag but leaves the older values in the options:
    // the 500 typed above does not replace 300.
    EXPECT_EQ(kept.bIsSave, 0);
    EXPECT_EQ(kept.nWidth, 300);  // not kept this time

    CSaveChartDlg third;
    ForView(third, "GANN");
    shown.clear();
    // With bIsSave at 0 the stored size, format and folder are ignored, although they are still
    // there. The dialog falls back to the 640 x 480 of ForView, a plain GIF and HOME.
    Run(third, [&](CDialog& d) {
        for (int id : {IDC_SAVE_CHART_WIDTH, IDC_SAVE_CHART_HEIGHT, IDC_SAVE_CHART_FILE}) shown.push_back(Text(d, id));
        EXPECT_EQ(d.GetCheckedRadioButton(IDC_SAVE_CHART_BMP, IDC_SAVE_CHART_GIF), IDC_SAVE_CHART_GIF);
        EXPECT_EQ(d.GetCheckedRadioButton(IDC_SAVE_CHART_GIF_NORMAL, IDC_SAVE_CHART_GIF_INTERLACED), IDC_SAVE_CHART_GIF_NORMAL);
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_SAVE_CHART_COMPRESS), UINT(BST_UNCHECKED));
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"640", "480", m_home / "GANN.gif"}));
}

TEST_F(SaveChartDlgTest, AChartControlDrawsItselfAtItsOwnSize)
{
    // Lives longer than the dialog run, since the dialog has the window draw itself while saving.
    CChartWnd chart;
    ASSERT_TRUE(chart.CreateEx(0, nullptr, nullptr, WS_POPUP, CRect(0, 0, 120, 60), nullptr, 0));
    CSaveChartDlg dlg;
    chart.pSaver = &dlg;
    dlg.SetChartWnd(&chart);
    dlg.SetChartName("OX");
    dlg.SetSize(120, 60);
    const std::string path = m_dir / "ox.gif";
    ASSERT_EQ(Run(dlg, [&](CDialog& d) {
        // A control is saved at its own size, so the size fields are locked, unlike with a drawing
        // function.
        EXPECT_FALSE(d.GetDlgItem(IDC_SAVE_CHART_WIDTH)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(IDC_SAVE_CHART_HEIGHT)->IsWindowEnabled());
        d.SetDlgItemText(IDC_SAVE_CHART_FILE, path.c_str());
        Click(d, IDOK);
    }), IDOK);
    EXPECT_TRUE(chart.bSameContext);
    EXPECT_EQ(dlg.GetDrawDC(), nullptr);
    const pictest::tagDECODED picture = pictest::Decode(path);
    EXPECT_EQ(CSize(picture.width, picture.height), CSize(120, 60));
    EXPECT_EQ(picture.At(60, 30), kChartRed);
    chart.DestroyWindow();
}

TEST_F(SaveChartDlgTest, CopiesGoToTheClipboardEachTimeAndFailuresAreTold)
{
    CSaveChartDlg dlg;
    ForView(dlg);
    Run(dlg, [&](CDialog& d) {
        d.SetDlgItemText(IDC_SAVE_CHART_WIDTH, "100");
        Click(d, IDC_SAVE_CHART_COPY);
        d.SetDlgItemText(IDC_SAVE_CHART_WIDTH, "200");
        Click(d, IDC_SAVE_CHART_COPY);
        // A failing ASSERT leaves only this function, not the test body.
        ASSERT_TRUE(OpenClipboard(nullptr));  // held elsewhere: the copy fails
        Click(d, IDC_SAVE_CHART_COPY);
        // Released so that the clipboard can be read below.
        CloseClipboard();
    });
    EXPECT_EQ(Messages(), (std::vector<std::string>{"圖形已複製到剪貼板", "圖形已複製到剪貼板", "圖形無法複製到剪貼板"}));
    CBitmap copy;
    ASSERT_TRUE(GetClipboardBitmap(&copy));
    BITMAP bm{};
    copy.GetBitmap(&bm);
    // This is the second copy: it replaced the one 100 wide, and the failed third attempt did not
    // remove it. The height is still the 480 of ForView.
    EXPECT_EQ(CSize(bm.bmWidth, bm.bmHeight), CSize(200, 480));
}

TEST_F(SaveChartDlgTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo)
{
    const std::string path = m_dir / "old.gif";
    std::ofstream(path) << "old";
    // IDNO comes first, since it must leave the file in place for the IDYES round to ask about
    // again.
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        GetRecordingUiSink().Clear();
        GetRecordingUiSink().SetMessageBoxAnswer(answer);
        CSaveChartDlg dlg;
        ForView(dlg);
        const INT_PTR result = Run(dlg, [&](CDialog& d) {
            d.SetDlgItemText(IDC_SAVE_CHART_FILE, path.c_str());
            Click(d, IDOK);
        });
        EXPECT_EQ(Messages(), std::vector<std::string>{path + " 檔案已存在，是否覆蓋?"});
        EXPECT_EQ(result, answer == IDYES ? IDOK : IDCANCEL);
        // The old content is 3 bytes long and a GIF is longer, so the size tells whether the file
        // was replaced.
        EXPECT_EQ(std::filesystem::file_size(path) > 3, answer == IDYES);
    }
}

TEST_F(SaveChartDlgTest, AFailedWriteIsToldAndTheDialogStaysOpen)
{
    // The folders in between are never created, so the write must fail. No file exists there
    // either, so the question about replacing one does not come first.
    const std::string path = m_dir / "no/folder/chart.gif";
    CSaveChartDlg dlg;
    ForView(dlg);
    const INT_PTR result = Run(dlg, [&](CDialog& d) {
        // Checked to show that a failed save stores no settings: bIsSave is still 0 at the end.
        Click(d, IDC_SAVE_CHART_KEEP);
        d.SetDlgItemText(IDC_SAVE_CHART_FILE, path.c_str());
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(Messages(), std::vector<std::string>{"無法寫入圖形檔案 " + path});
    EXPECT_EQ(g_Options.SaveChart.bIsSave, 0);
}
