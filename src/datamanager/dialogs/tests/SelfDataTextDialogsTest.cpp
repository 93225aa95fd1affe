// A self-defined set's text export and import as the user runs them: the file dialogs, the
// count and the offer to open the file (a recording desktop opener), and the import dialog's
// preview, type, modes and import.
#include <gtest/gtest.h>

#include <filesystem>

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include "datamanager/dialogs/SelfDataImportDlg.h"
#include "datamanager/tests/SelfDataFixture.h"
#include "foundation/WholeFile.h"
#include "platform/base/File.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/Shell.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/Dialog.h"
#include "res/SelfDataDialogRes.h"

namespace {

// Drives text export and import of a self-defined set through real modal dialogs, with no user
// present. Before each call a test installs a modal hook; the set's ExportText or ImportText then
// opens its dialogs, and the hook fills in and ends each one from inside the modal loop. Message
// boxes are recorded by the shared sink, which also supplies their answers, and files the program
// wants opened land in m_opened. Hook, opener and answer are process-wide, so TearDown puts them
// back for the next test.
class SelfDataTextDialogs : public SelfDataFixture {
protected:
    void SetUp() override
    {
        SelfDataFixture::SetUp();
        // The opener holds this fixture's address, so TearDown must remove it before the fixture
        // dies. Returning true reports a successful opening.
        CShell::SetOpener([this](const std::string& target) {
            m_opened.push_back(target);
            return true;
        });
    }
    void TearDown() override
    {
        CDialog::SetModalHook({});
        CShell::SetOpener(nullptr);
        GetRecordingUiSink().SetMessageBoxAnswer(0);
    }
    // Types the path's name into the file dialog and presses its OK.
    static void Choose(CDialog& d, const std::string& path)
    {
        // Both casts are unchecked: the caller must know that d is a file dialog. A hook that sees
        // other dialogs as well has to test the class first.
        auto* files = static_cast<QFileDialog*>(static_cast<CCommonDialog&>(d).GetChooser());
        const QFileInfo info(QString::fromStdString(path));
        files->setDirectory(info.absolutePath());
        // fileNameEdit is the object name Qt gives the name field of its own widget dialog. A
        // native file dialog has no such child, so findChild would return null here.
        files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(info.fileName());
        // QFileDialog declares accept as protected, while QDialog has it public. The call through
        // the base is still virtual, so the file dialog's own checks run.
        static_cast<QDialog*>(files)->accept();
    }
    static std::vector<CRecordingUiSink::Call> Boxes()
    {
        std::vector<CRecordingUiSink::Call> boxes;
        for (const auto& call : GetRecordingUiSink().Calls())
            if (call.kind == CRecordingUiSink::Kind::MessageBox)
                boxes.push_back(call);
        return boxes;
    }
    std::string TextPath() const { return m_install.Path() + "/out.TXT"; }

    std::vector<std::string> m_opened;
};

TEST_F(SelfDataTextDialogs, ALongExportTellsTheCountAndOffersNoOpening)
{
    CSelfDataDefine& set = MakeSet("長", CSelfDataDefine::kSeries);
    std::vector<tagESTDATA> records;
    // One record a day, 86400 seconds apart, so the 12000 times are distinct and already ascending
    // when inserted as one block.
    for (int i = 0; i < 12000; ++i) records.push_back({Local(20000101, 0) + i * 86400, 1});
    set.m_Series.InsertAt(0, records.data(), static_cast<int>(records.size()));
    ASSERT_TRUE(set.SaveData(nullptr));
    CDialog::SetModalHook([this](CDialog& d) { Choose(d, TextPath()); });
    ASSERT_TRUE(set.ExportText(nullptr, 0, 0));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "共匯出 12000 項數據");
    // MB_YESNO is a single bit, so zero means the box only informs and has no Yes and No buttons.
    EXPECT_EQ(Boxes()[0].type & MB_YESNO, 0u);
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(SelfDataTextDialogs, TheFileIsOpenedOnlyAfterYes)
{
    CSelfDataDefine& set = MakeSet("短", CSelfDataDefine::kNumber);
    set.m_aNumbers = {{Stk("2330"), 1}};
    ASSERT_TRUE(set.SaveData(nullptr));
    CDialog::SetModalHook([this](CDialog& d) { Choose(d, TextPath()); });
    // No must come first. m_opened is not cleared between the passes, so it has to be still empty
    // after No and hold exactly one path after Yes.
    for (const int answer : {IDNO, IDYES}) {
        std::filesystem::remove(TextPath());  // no question of replacing it
        GetRecordingUiSink().Clear();
        GetRecordingUiSink().SetMessageBoxAnswer(answer);
        ASSERT_TRUE(set.ExportText(nullptr, 0, 0));
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].text, "共匯出 1 項數據\r\n是否開啟 " + TextPath() + " 檔案?");
        EXPECT_EQ(m_opened, answer == IDYES ? std::vector<std::string>{TextPath()} : std::vector<std::string>{});
    }
    CDialog::SetModalHook([](CDialog&) {});  // left running: cancelled
    EXPECT_FALSE(set.ExportText(nullptr, 0, 0));
}

TEST_F(SelfDataTextDialogs, TheImportDialogShowsTheFileAndImportsInTheChosenMode)
{
    CSelfDataDefine& set = MakeSet("文字", CSelfDataDefine::kText);
    set.m_aTexts = {{Stk("2317"), "舊"}};
    ASSERT_TRUE(set.SaveData(nullptr));
    std::string file, preview;
    for (int i = 0; i < 12; ++i) {
        // All twelve lines name the same security and carry no time, so they compete for one
        // record in the text set.
        file += "TW2330\tline" + std::to_string(i) + "\r\n";
        // The preview is expected to stop after ten lines, line0 to line9, while the import reads
        // all twelve.
        if (i < 10)
            preview += "TW2330\tline" + std::to_string(i) + "\r\n";
    }
    ASSERT_TRUE(WriteWholeFile(TextPath(), file));
    std::string shownPreview, shownType, shownNames, noteBefore, noteAfter;
    BOOL typeEnabled = TRUE;
    CDialog::SetModalHook([&](CDialog& d) {
        // One hook serves both dialogs of the import. The file dialog comes first and is answered
        // at once; the return keeps the control ids below from being looked up in it.
        if (d.IsKindOf(RUNTIME_CLASS(CCommonDialog))) {
            Choose(d, TextPath());
            return;
        }
        d.GetDlgItemText(IDC_SDIMP_PREVIEW, shownPreview);
        d.GetDlgItemText(IDC_SDIMP_TYPE, shownType);
        d.GetDlgItemText(IDC_SDIMP_NAME, shownNames);
        typeEnabled = d.GetDlgItem(IDC_SDIMP_TYPE)->IsWindowEnabled();
        d.GetDlgItemText(IDC_SDIMP_NOTE, noteBefore);
        auto* mode = static_cast<CComboBox*>(d.GetDlgItem(IDC_SDIMP_MODE));
        mode->SetCurSel(CSelfDataImport::kClearFirst);
        // Setting the selection from code sends no notification, as in Win32, so the change is
        // announced by hand. Without it the note would keep its first wording.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SDIMP_MODE, CBN_SELCHANGE), reinterpret_cast<LPARAM>(mode->GetSafeHwnd()));
        d.GetDlgItemText(IDC_SDIMP_NOTE, noteAfter);
        d.SendMessage(WM_COMMAND, IDOK);
    });
    ASSERT_TRUE(set.ImportText());
    EXPECT_EQ(shownPreview, preview);
    EXPECT_EQ(shownType, "字符串");
    EXPECT_FALSE(typeEnabled);
    EXPECT_EQ(shownNames, "文字");
    EXPECT_EQ(noteBefore, "不覆蓋同股票同時間的數據");
    EXPECT_EQ(noteAfter, "先清空原數據再匯入");
    ASSERT_EQ(Boxes().size(), 1u);
    // The count is of imported lines, not of records left: 12 are reported although one remains.
    EXPECT_EQ(Boxes()[0].text, "共匯入 12 項數據");
    // Clearing first removed the record of 2317, and the twelve lines for 2330 fell into one
    // record, where the last line, line11, wins.
    ASSERT_EQ(set.m_aTexts.size(), 1u);
    EXPECT_EQ(set.m_aTexts[0].text, "line11");
}

TEST_F(SelfDataTextDialogs, ANumberSetShowsItsTypeAndACancelledImportChangesNothing)
{
    CSelfDataDefine& set = MakeSet("數值", CSelfDataDefine::kNumber);
    ASSERT_TRUE(WriteWholeFile(TextPath(), "TW2330\t1\r\n"));
    std::string shownType;
    CDialog::SetModalHook([&](CDialog& d) {
        if (d.IsKindOf(RUNTIME_CLASS(CCommonDialog))) {
            Choose(d, TextPath());
            return;
        }
        d.GetDlgItemText(IDC_SDIMP_TYPE, shownType);
        d.EndDialog(IDCANCEL);
    });
    EXPECT_FALSE(set.ImportText());
    EXPECT_EQ(shownType, "數值");
    EXPECT_TRUE(set.m_aNumbers.empty());
    // The set was not saved in this test, so a file could only come from the cancelled import.
    EXPECT_FALSE(CFile::Exists(set.GetFilePath(nullptr)));
}

}  // namespace
