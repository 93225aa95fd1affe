// The chart print setup: the preview of the chart's place on the printer's paper, what OK and
// Cancel leave in the printing record, and the dialog's controls.
#include "chartview/dialogs/ChartPrintSetupDlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "app/ChartPrintRecord.h"
#include "platform/gdi/PrinterDefaults.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/PrintSetupDialog.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/WindowGrab.h"
#include "res/ChartViewDialogRes.h"
#include "widgets/tests/WidgetTestSupport.h"

namespace {

using dlgtest::Click;
using dlgtest::RunModal;

// Gives each test a fresh default record and clean shared state; the recording sink and the
// printer defaults outlive a single test.
class ChartPrintSetupDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetRecordingUiSink().Clear();
        CPrinterDefaults::Reset();
    }
    void TearDown() override
    {
        // Removes the modal hook, so that one left by a test cannot act on a dialog of the next.
        CDialog::SetModalHook({});
        GetRecordingUiSink().Clear();
        CPrinterDefaults::Reset();
    }
    // Counts all calls the sink recorded since the last Clear, without looking at their kind.
    static size_t Boxes() { return GetRecordingUiSink().Calls().size(); }

    // The dialog holds a reference to this record, so a test reads here what OK wrote.
    tagCHART_PRINT m_record = CChartPrintRecord::Defaults();
};

// What a picture of the dialog shows, as opposed to what the dialog's own members say; both
// rectangles share the dialog's coordinates and can be subtracted directly.
struct tagPREVIEW {
    CRect paper;  // the white sheet with its edges, in the dialog
    CRect area;   // the chart's place
};

// Paints the dialog and finds the sheet and the chart by colour, so the drawing code itself is
// tested. The area is empty when no pixel in the frame has areaColour.
tagPREVIEW Preview(CChartPrintSetupDlg& d, COLORREF areaColour, const std::string& name)
{
    const wtest::CPicture picture(d, wtest::CPicture::Painted{});
    picture.Keep("chart-print-" + name);
    CRect frame;
    // The picture covers the whole dialog, so the frame's screen rectangle is converted to dialog
    // coordinates; it limits the search and keeps white controls elsewhere out.
    d.GetDlgItem(IDC_PRINT_PREVIEW)->GetWindowRect(&frame);
    d.ScreenToClient(&frame);
    const CRect white = picture.InkBox([](COLORREF c) { return c == RGB(255, 255, 255); }, frame);
    // The fill leaves one column and row for the grey left and top edges, the black right and
    // bottom edges lie on the paper's right and bottom.
    const CRect paper(white.left - 1, white.top - 1, white.right, white.bottom);
    return {paper, picture.InkBox([&](COLORREF c) { return c == areaColour; }, frame)};
}

TEST_F(ChartPrintSetupDlgTest, ThePreviewPlacesTheChartOnThePrintersPaper)
{
    struct Case {
        const char* name;
        short paper, orientation, width, length;
        int ratioIndex, monochrome;
    };
    // DEVMODE gives paper sizes in tenths of a millimetre, so the custom 2100 by 2970 must look
    // like A4. The last two cases cover a chart too high for its paper and a sheet lying on its
    // side.
    const Case cases[] = {
        {"a4-defaults", DMPAPER_A4, DMORIENT_PORTRAIT, 0, 0, 3, 0},
        {"a4-monochrome", DMPAPER_A4, DMORIENT_PORTRAIT, 0, 0, 3, 1},
        {"a4-one-to-three", DMPAPER_A4, DMORIENT_PORTRAIT, 0, 0, 8, 0},
        {"custom-a4", DMPAPER_USER, DMORIENT_PORTRAIT, 2100, 2970, 3, 0},
        {"a4-landscape", DMPAPER_A4, DMORIENT_LANDSCAPE, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DEVMODE& devMode = CPrinterDefaults::Get();
        devMode.dmPaperSize = c.paper;
        devMode.dmOrientation = c.orientation;
        devMode.dmPaperWidth = c.width;
        devMode.dmPaperLength = c.length;
        // The record is filled before the dialog is built on it; the index and its ratio value are
        // set as a pair.
        m_record.nRatioIndex = c.ratioIndex;
        m_record.fRatio = CChartPrintRecord::RatioValue(c.ratioIndex);
        m_record.bMonochrome = c.monochrome;
        const COLORREF colour = c.monochrome ? RGB(98, 98, 98) : RGB(0, 255, 255);
        CChartPrintSetupDlg dlg(m_record);
        RunModal(dlg, [&](CDialog& d) {
            auto& dlg = static_cast<CChartPrintSetupDlg&>(d);
            const float wide = c.orientation == DMORIENT_LANDSCAPE ? 297.0f : 210.0f;
            EXPECT_FLOAT_EQ(dlg.m_fPaperWidth, wide);
            // 507 is 210 + 297, so the subtraction gives the other side of A4: 297 for a width of
            // 210, and 210 for a width of 297.
            EXPECT_FLOAT_EQ(dlg.m_fPaperHeight, 507.0f - wide);
            const tagPREVIEW seen = Preview(dlg, colour, c.name);
            const CRect& p = seen.paper;
            const CRect& a = seen.area;
            ASSERT_FALSE(a.IsRectEmpty());
            CRect frame;
            dlg.GetDlgItem(IDC_PRINT_PREVIEW)->GetClientRect(&frame);
            const int pw = p.Width();
            // Converts the 15 mm left margin to pixels at the paper's scale, cutting the fraction:
            // a sheet 105 pixels wide for 210 mm gives 7.5, so 7.
            EXPECT_EQ(a.left - p.left, static_cast<int>(pw * 15 / wide));
            // The top margin uses the horizontal scale too, as one scale serves both directions.
            EXPECT_EQ(a.top - p.top, static_cast<int>(pw * 10 / wide));
            if (c.orientation == DMORIENT_LANDSCAPE) {
                // Wider than high: the paper spans the frame from 5 to 10 short of its right.
                EXPECT_EQ(p.Width(), frame.Width() - 15);
                EXPECT_LT(p.Height(), p.Width());
            } else {
                // Whole pixels cannot hit the ratio exactly, hence the tolerance.
                EXPECT_NEAR(static_cast<double>(p.Width()) / p.Height(), 210.0 / 297.0, 0.01);
            }
            // On A4 the margins leave 210 - 15 - 10 = 185 mm of width, and at 1:3 that asks for
            // about 555 mm of height on a 297 mm sheet.
            if (c.ratioIndex == 8) {
                // Too high for the paper: cut 5 pixels above its bottom, narrowed to keep the ratio.
                EXPECT_EQ(a.bottom, p.bottom - 5);
                EXPECT_EQ(a.Width(), static_cast<int>(a.Height() * 0.333f));
            } else {
                // The chart fits here, so it fills the width between the margins and its height
                // follows from the ratio. On the landscape sheet that is 272 mm of width and, at
                // 3:1, about 91 mm of height.
                EXPECT_EQ(a.right, p.right - static_cast<int>(pw * 10 / wide));
                EXPECT_EQ(a.Height(), static_cast<int>(a.Width() / CChartPrintRecord::RatioValue(c.ratioIndex)));
            }
        });
    }
}

TEST_F(ChartPrintSetupDlgTest, SettingsRepaintThePreviewAndMarginsWiderThanThePaperLeaveItEmpty)
{
    CChartPrintSetupDlg dlg(m_record);
    RunModal(dlg, [&](CDialog& d) {
        auto& dlg = static_cast<CChartPrintSetupDlg&>(d);
        // Taken with the default left margin of 15 mm, as the reference for the change to 50.
        const CRect before = Preview(dlg, RGB(0, 255, 255), "before").area;
        d.SetDlgItemText(IDC_PRINT_LEFT, "50");
        const tagPREVIEW narrower = Preview(dlg, RGB(0, 255, 255), "left-50");
        EXPECT_GT(narrower.area.left, before.left);
        // Only the left margin changed, so the right edge has to stay where it was.
        EXPECT_EQ(narrower.area.right, before.right);
        Click(d, IDC_PRINT_MONOCHROME);
        EXPECT_FALSE(Preview(dlg, RGB(98, 98, 98), "monochrome").area.IsRectEmpty());
        // 150 + 100 is more than the 210 mm of the sheet, so no width is left for the chart.
        d.SetDlgItemText(IDC_PRINT_LEFT, "150");
        d.SetDlgItemText(IDC_PRINT_RIGHT, "100");
        EXPECT_TRUE(Preview(dlg, RGB(98, 98, 98), "no-room").area.IsRectEmpty());
        // Checks the computed rectangle as well as the picture, where an area drawn in another
        // colour would also look empty.
        EXPECT_TRUE(dlg.ChartArea().IsRectEmpty());
        Click(d, IDCANCEL);
    });
}

TEST_F(ChartPrintSetupDlgTest, OkWritesTheRecordOnlyWhenEveryValueIsValid)
{
    struct Case {
        const char* name;
        int id;
        const char* text;
        bool accepted;
    };
    // Pairs the largest accepted margin with the next number up, then adds text that is no number
    // and a footer too long for the record.
    const Case cases[] = {
        {"left margin at its limit", IDC_PRINT_LEFT, "1000", true},
        {"left margin past it", IDC_PRINT_LEFT, "1001", false},
        {"bottom margin at its limit", IDC_PRINT_BOTTOM, "200", true},
        {"bottom margin past it", IDC_PRINT_BOTTOM, "201", false},
        {"top margin not a number", IDC_PRINT_TOP, "x", false},
        {"a long footer", IDC_PRINT_FOOTER, nullptr, true},
    };
    // Used where a case's text is null; at 300 characters it is longer than the footer that comes
    // back.
    const std::string longFooter(300, 'f');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes() counts everything since the last Clear, so without this a refusal in one case
        // would show up in the next.
        GetRecordingUiSink().Clear();
        m_record = CChartPrintRecord::Defaults();
        const tagCHART_PRINT before = m_record;
        CChartPrintSetupDlg dlg(m_record);
        const INT_PTR result = RunModal(dlg, [&](CDialog& d) {
            // Changes a valid setting in every case. A refused OK must leave this one out of the
            // record too, not just the bad value.
            static_cast<CComboBox*>(d.GetDlgItem(IDC_PRINT_RATIO))->SetCurSel(0);
            d.SetDlgItemText(c.id, c.text != nullptr ? c.text : longFooter.c_str());
            Click(d, IDOK);
            // A recorded call is the sign of a refusal; without the Cancel the modal run would
            // have no end in that case.
            if (Boxes() > 0)
                Click(d, IDCANCEL);  // a refused value keeps the dialog open
        });
        EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL);
        EXPECT_EQ(Boxes() > 0, !c.accepted);
        if (!c.accepted) {
            // Compares the whole record, so a partial write to any field is caught.
            EXPECT_EQ(std::memcmp(&m_record, &before, sizeof before), 0);
            continue;
        }
        EXPECT_EQ(m_record.nRatioIndex, 0);
        EXPECT_FLOAT_EQ(m_record.fRatio, 3.0f);
        // Only the case that edits this margin expects a new value; in the others the default of
        // 15 must survive.
        EXPECT_EQ(m_record.nLeftMargin, c.id == IDC_PRINT_LEFT ? 1000 : 15);
        EXPECT_EQ(m_record.nBottomMargin, c.id == IDC_PRINT_BOTTOM ? 200 : 10);
        // The footer is cut to 255 characters, and it stays empty in the cases that do not touch
        // it.
        EXPECT_EQ(CChartPrintRecord::Footer(m_record), c.id == IDC_PRINT_FOOTER ? std::string(255, 'f') : "");
    }
}

TEST_F(ChartPrintSetupDlgTest, TheControlsShowTheRecordAndThePrinter)
{
    // Values that differ from the defaults, so controls that ignored the record would be noticed.
    m_record.nRatioIndex = 5;
    m_record.nBottomMargin = 150;
    CChartPrintRecord::SetFooter(m_record, "第一頁");
    CChartPrintSetupDlg dlg(m_record);
    RunModal(dlg, [&](CDialog& d) {
        auto* ratios = static_cast<CComboBox*>(d.GetDlgItem(IDC_PRINT_RATIO));
        ASSERT_EQ(ratios->GetCount(), 9);
        std::string label;
        // Index 8 is the last of the nine ratios, the same one the preview test uses for its too
        // high chart.
        ratios->GetLBText(8, label);
        EXPECT_EQ(label, "1:3");
        EXPECT_EQ(ratios->GetCurSel(), 5);
        EXPECT_EQ(dlgtest::Text(d, IDC_PRINT_FOOTER), "第一頁");
        EXPECT_EQ(dlgtest::Text(d, IDC_PRINT_BOTTOM), "150");  // beyond the spin button's range
        EXPECT_EQ(dlgtest::Text(d, IDC_PRINT_PRINTER_NAME), "PDF");
        // Starting at -1 makes a GetRange32 that sets nothing fail the checks below.
        int low = -1;
        int high = -1;
        static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_PRINT_LEFT_SPIN))->GetRange32(low, high);
        // The arrows stop at 100, although OK accepts a typed left margin of up to 1000.
        EXPECT_EQ(high, 100);
        static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_PRINT_LEFT_SPIN + 3))->GetRange32(low, high);
        EXPECT_EQ(high, 20);
        // Relies on the spin buttons and their edits having consecutive ids in the same order, so
        // the same offset i names a pair.
        for (int i = 0; i < CChartPrintSetupDlg::kSpins; ++i) {
            CWnd* buddy = static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_PRINT_LEFT_SPIN + i))->GetBuddy();
            ASSERT_NE(buddy, nullptr);
            EXPECT_EQ(buddy->GetDlgCtrlID(), IDC_PRINT_LEFT + i);
        }
        // The split controls are in the dialog but must be neither visible nor usable.
        for (int id : {IDC_PRINT_SPLIT, IDC_PRINT_SPLIT_COLUMNS, IDC_PRINT_SPLIT_ROWS}) {
            EXPECT_FALSE(d.GetDlgItem(id)->IsWindowVisible()) << id;
            EXPECT_FALSE(d.GetDlgItem(id)->IsWindowEnabled()) << id;
        }
        // Looks for one exact colour of each button's picture; more than ten such pixels show that
        // the image was drawn.
        for (const auto& [id, mark] : {std::pair{IDOK, RGB(0, 128, 0)}, std::pair{IDCANCEL, RGB(200, 0, 0)}}) {
            const wtest::CPicture button(*d.GetDlgItem(id));
            button.Keep("chart-print-button-" + std::to_string(id));
            EXPECT_GT(button.CountIf([&](COLORREF p) { return p == mark; }), 10) << id;
        }
        // Saves a picture of the dialog in the temporary directory, only when the environment
        // variable is set.
        if (getenv("LWUI_KEEP_GRABS") != nullptr)
            CWindowGrab::SavePng(d, (std::filesystem::temp_directory_path() / "lwwidgets-grabs").string(), "chart-print-dialog");
        Click(d, IDCANCEL);
    });
}

TEST_F(ChartPrintSetupDlgTest, ThePrinterSetupButtonTakesTheNewPaper)
{
    CChartPrintSetupDlg dlg(m_record);
    RunModal(dlg, [&](CDialog& d) {
        // The same callback runs for the nested printer dialog, which opens during the Click
        // below; the type of d tells the two apart.
        if (auto* setup = dynamic_cast<CPrintSetupDialog*>(&d)) {
            QDialog* chooser = setup->GetChooser();
            chooser->findChild<QComboBox*>(CPrintSetupDialog::kPaperBox)->setCurrentText("A3");
            chooser->findChild<QComboBox*>(CPrintSetupDialog::kOrientationBox)->setCurrentIndex(1);
            chooser->accept();
            return;
        }
        auto& dlg = static_cast<CChartPrintSetupDlg&>(d);
        // Returns after the nested dialog has closed, so the new paper can be checked at once.
        Click(d, IDC_PRINT_SETUP_PRINTER);
        // A3 is 297 by 420 mm, and the landscape orientation swaps the sides.
        EXPECT_FLOAT_EQ(dlg.m_fPaperWidth, 420.0f);
        EXPECT_FLOAT_EQ(dlg.m_fPaperHeight, 297.0f);
        const tagPREVIEW seen = Preview(dlg, RGB(0, 255, 255), "a3-landscape");
        EXPECT_GT(seen.paper.Width(), seen.paper.Height());
        Click(d, IDCANCEL);
    });
}

}  // namespace
