/*
 * Runs the common dialogs without a user. A test sets a modal hook, DoModal calls it with the
 * dialog on screen, and the hook fills in the chooser and accepts or rejects it; DoModal then
 * returns and the test reads the result. Message boxes go to a recording sink that gives a preset
 * answer and keeps the calls for counting. Hook, sink and printer defaults are global, so they are
 * reset between uses.
 */
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QComboBox>
#include <QTemporaryDir>

#include <fstream>

#include "UiTestSupport.h"
#include "platform/base/CodePage.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FontDialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PathDialog.h"
#include "platform/ui/PrintSetupDialog.h"
#include "platform/gdi/PrinterDefaults.h"

namespace {

class CommonDialogTest : public ::testing::Test {
protected:
    // Leaves no calls from earlier tests, since the tests compare exact numbers of message boxes.
    void SetUp() override { GetRecordingUiSink().Clear(); }
    void TearDown() override
    {
        // The hooks capture local variables of a test by reference, so none may stay set once the
        // test has ended.
        CDialog::SetModalHook({});
        GetRecordingUiSink().SetMessageBoxAnswer(0);
        uitest::Settle();
    }
    std::string Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)).toStdString(); }
    // Both casts are unchecked, so this fits only dialogs whose chooser is itself a QFileDialog.
    // The folder dialog holds its QFileDialog as a child and is searched instead.
    static QFileDialog* Files(CDialog& d) { return static_cast<QFileDialog*>(static_cast<CCommonDialog&>(d).GetChooser()); }
    // Types the name as the user would and presses the chooser's OK.
    static void Choose(QFileDialog* files, const std::string& path)
    {
        const QFileInfo info(QString::fromStdString(path));
        files->setDirectory(info.absolutePath());
        // This is the object name of the name field in Qt's own file dialog. A native dialog has
        // no such child, and the assertion below would fail.
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(info.fileName());
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own checks still run.
        static_cast<QDialog*>(files)->accept();
    }

    QTemporaryDir dir;
};

TEST(FileDialogFilters, MfcFiltersBecomeQtFilters)
{
    // The string holds pairs of name and pattern, parted by bars and ended by a double bar, so
    // what follows "||" is dropped. The bracketed part of the name gives way to the real patterns,
    // with spaces for the semicolons.
    const std::vector<std::string> filters =
        CFileDialog::QtFilters("公式檔案(*.alg;*.fnc)|*.alg;*.fnc|所有檔案(*.*)|*.*||ignored|*.x|");
    EXPECT_EQ(filters, (std::vector<std::string>{"公式檔案 (*.alg *.fnc)", "所有檔案 (*.*)"}));
    EXPECT_EQ(CFileDialog::QtFilters("聲音檔案(*.WAV)|*.WAV||"), (std::vector<std::string>{"聲音檔案 (*.WAV)"}));
    EXPECT_TRUE(CFileDialog::QtFilters("").empty());
}

TEST_F(CommonDialogTest, SaveTakesTheDefaultExtensionAndAsksBeforeReplacing)
{
    std::ofstream(Path("layout.LYT")) << "x";
    CFileDialog save(FALSE, "LYT", "01", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "頁面設定檔案(*.lyt)|*.lyt||");
    const std::string initial = dir.path().toStdString();
    // Just the pointer is stored, so the string it points into has to live until DoModal is done.
    save.m_ofn.lpstrInitialDir = initial.c_str();
    bool bStayedOpen = false;
    CDialog::SetModalHook([&](CDialog& d) {
        QFileDialog* files = Files(d);
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->directory().absolutePath().toStdString(), initial);
        // The existing file: the user says No, and the dialog stays.
        GetRecordingUiSink().SetMessageBoxAnswer(IDNO);
        // "layout" gets the default extension and becomes layout.LYT, which exists, so the
        // overwrite question comes up and is answered No.
        Choose(files, Path("layout"));
        bStayedOpen = d.IsWindowVisible();
        GetRecordingUiSink().SetMessageBoxAnswer(0);
        // new.LYT does not exist, so no second question is asked and the dialog closes. That is
        // why exactly one call is expected below.
        Choose(files, Path("new"));
    });
    EXPECT_EQ(save.DoModal(), IDOK);
    EXPECT_TRUE(bStayedOpen);
    EXPECT_EQ(save.GetPathName(), Path("new.LYT"));
    EXPECT_EQ(save.GetFileName(), "new.LYT");
    EXPECT_EQ(save.GetFileExt(), "LYT");
    EXPECT_EQ(save.GetFileTitle(), "new");
    const auto calls = GetRecordingUiSink().Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NE(calls[0].text.find("layout.LYT"), std::string::npos);
}

TEST_F(CommonDialogTest, OpenRefusesAMissingFileAndCancelChoosesNothing)
{
    std::ofstream(Path("a.alg")) << "x";
    CFileDialog open(TRUE, "ALG", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "公式檔案(*.alg)|*.alg||");
    CDialog::SetModalHook([&](CDialog& d) {
        QFileDialog* files = Files(d);
        Choose(files, Path("missing.alg"));
        EXPECT_TRUE(d.IsWindowVisible());
        // "A" becomes A.ALG, which is matched with a.alg regardless of case; the result has the
        // spelling on disk.
        Choose(files, Path("A"));
    });
    EXPECT_EQ(open.DoModal(), IDOK);
    EXPECT_EQ(open.GetPathName(), Path("a.alg"));
    // The one message is about missing.alg; the second choice passes silently.
    EXPECT_EQ(GetRecordingUiSink().Calls().size(), 1u);

    CFileDialog cancelled(TRUE);
    CDialog::SetModalHook([&](CDialog& d) { Files(d)->reject(); });
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelled.GetPathName(), "");
}

TEST_F(CommonDialogTest, FolderColourAndFontChoosersAnswer)
{
    const std::string start = dir.path().toStdString();
    CPathDialog folder(nullptr, "請選擇數據備份路徑:", start.c_str());
    CDialog::SetModalHook([&](CDialog& d) {
        auto* chooser = static_cast<CCommonDialog&>(d).GetChooser();
        // Here the QFileDialog sits inside the chooser, so it is looked up as a child.
        auto* files = chooser->findChild<QFileDialog*>();
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->directory().absolutePath().toStdString(), start);
        static_cast<QDialog*>(files)->accept();
    });
    EXPECT_EQ(folder.DoModal(), IDOK);
    EXPECT_EQ(folder.GetPathName(), start);

    CColorDialog color(RGB(10, 20, 30));
    CDialog::SetModalHook([](CDialog& d) {
        auto* chooser = static_cast<QColorDialog*>(static_cast<CCommonDialog&>(d).GetChooser());
        EXPECT_EQ(chooser->currentColor(), QColor(10, 20, 30));
        chooser->setCurrentColor(QColor(200, 100, 50));
        chooser->accept();
    });
    EXPECT_EQ(color.DoModal(), IDOK);
    EXPECT_EQ(color.GetColor(), RGB(200, 100, 50));

    LOGFONT initial{};
    // A negative height is the character height in pixels: at 96 dpi, 16 * 72 / 96 = 12 points,
    // the size the dialog shows first. The 18 points chosen later come back as -24.
    initial.lfHeight = -16;
    initial.lfWeight = FW_NORMAL;
    // The face name is a fixed field of code page 950 bytes, so it is written and read with
    // conversion.
    WriteCp950Field(initial.lfFaceName, "新細明體");
    // Gets the address of the structure, and OK writes the choice back into it; initial is checked
    // below for that reason.
    CFontDialog font(&initial);
    CDialog::SetModalHook([](CDialog& d) {
        EXPECT_EQ(d.GetDlgItem(CFontDialog::IDC_SIZE)->GetWindowText(), "12");
        static_cast<CListBox*>(d.GetDlgItem(CFontDialog::IDC_FACE))->SelectString(-1, "標楷體");
        // Row 2 is the bold style, as IsBold confirms afterwards.
        static_cast<CListBox*>(d.GetDlgItem(CFontDialog::IDC_STYLE))->SetCurSel(2);
        static_cast<CComboBox*>(d.GetDlgItem(CFontDialog::IDC_SIZE))->SelectString(-1, "18");
        d.CheckDlgButton(CFontDialog::IDC_UNDERLINE, BST_CHECKED);
        static_cast<CComboBox*>(d.GetDlgItem(CFontDialog::IDC_COLOR))->SelectString(-1, "紅色");
        d.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(font.DoModal(), IDOK);
    EXPECT_EQ(font.GetFaceName(), "標楷體");
    EXPECT_EQ(ReadCp950Field(initial.lfFaceName), "標楷體");
    EXPECT_EQ(initial.lfHeight, -24);
    EXPECT_TRUE(font.IsBold());
    EXPECT_TRUE(font.IsUnderline());
    // The size is told in tenths of a point, so 18 points are 180.
    EXPECT_EQ(font.GetSize(), 180);
    EXPECT_EQ(font.GetColor(), RGB(255, 0, 0));
}

}  // namespace

TEST_F(CommonDialogTest, ThePrintSetupChoosesThePrintersPaper)
{
    struct Case {
        short startCode;      // the settings before
        const char* paper;    // chosen; null keeps what is shown
        int orientation;      // index: 0 portrait, 1 landscape
        bool ok;
        short code, orient;   // the settings after
    };
    // The third case picks A5 and landscape but cancels, so the settings keep A4 and portrait. The
    // last starts with a custom size and changes nothing, which must not turn it into one of the
    // listed papers.
    const Case cases[] = {
        {DMPAPER_A4, "A3", 1, true, 8, DMORIENT_LANDSCAPE},
        {DMPAPER_A4, "Letter", 0, true, DMPAPER_LETTER, DMORIENT_PORTRAIT},
        {DMPAPER_A4, "A5", 1, false, DMPAPER_A4, DMORIENT_PORTRAIT},
        {DMPAPER_USER, nullptr, 0, true, DMPAPER_USER, DMORIENT_PORTRAIT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper != nullptr ? c.paper : "custom");
        // The defaults are global, so each case starts afresh and does not inherit the paper or
        // orientation of the one before.
        CPrinterDefaults::Reset();
        CPrinterDefaults::Get().dmPaperSize = c.startCode;
        CPrintSetupDialog setup;
        CDialog::SetModalHook([&](CDialog& d) {
            QDialog* chooser = static_cast<CCommonDialog&>(d).GetChooser();
            auto* paper = chooser->findChild<QComboBox*>(CPrintSetupDialog::kPaperBox);
            auto* orientation = chooser->findChild<QComboBox*>(CPrintSetupDialog::kOrientationBox);
            ASSERT_NE(paper, nullptr);
            ASSERT_NE(orientation, nullptr);
            // The paper box keeps the paper code as the data of its entries, so the entry shown at
            // the start can be checked without its name.
            EXPECT_EQ(paper->currentData().toInt(), c.startCode);
            if (c.paper != nullptr)
                paper->setCurrentText(QString::fromUtf8(c.paper));
            orientation->setCurrentIndex(c.orientation);
            c.ok ? chooser->accept() : chooser->reject();
        });
        EXPECT_EQ(setup.DoModal(), c.ok ? IDOK : IDCANCEL);
        EXPECT_EQ(CPrinterDefaults::Get().dmPaperSize, c.code);
        EXPECT_EQ(CPrinterDefaults::Get().dmOrientation, c.orient);
    }
    // Leaves no custom size behind for other users of the defaults.
    CPrinterDefaults::Reset();
}
