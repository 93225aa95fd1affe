// The import and export dialog offscreen over the small program library in a temporary
// installation: imports through the formula tree's ImportFile with the program's dialogs
// installed, exports through the dialog with its file chosen by the test.
#include "formulas/editor/FncPortDlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "formulas/EncryptXOR.h"
#include "formulas/FmlTreeWnd.h"
#include "formulas/FormulaPort.h"
#include "formulas/FormulaTree.h"
#include "formulas/editor/FormulaTreeDialogs.h"
#include "formulas/tests/FormulaLibraryFixture.h"
#include "foundation/FileTypes.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "res/FormulaDialogRes.h"
#include "res/SettingsDialogRes.h"

namespace fs = std::filesystem;
using dlgtest::Click;

namespace {

// Reads in binary, so line ends and zero bytes come back exactly as stored. A file that can't be
// opened gives an empty string, not an error.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts only the calls recorded as questions since the sink was last cleared; plain message boxes
// don't add to it.
int Questions()
{
    int n = 0;
    for (const auto& call : GetRecordingUiSink().Calls())
        n += call.kind == CRecordingUiSink::Kind::Question ? 1 : 0;
    return n;
}

// The export dialog with its file given by the test.
class CTestPortDlg : public CFncPortDlg {
public:
    // The mode is fixed to Export, and the source is the tree whose formulas the dialog offers.
    CTestPortDlg(CFormulaTree& source, std::string path) : CFncPortDlg(Export, source), m_path(std::move(path)) {}

protected:
    // Returning true stands for a user who picked a file, so no file chooser is needed.
    bool AskExportPath(std::string& path) override
    {
        path = m_path;
        return true;
    }

private:
    std::string m_path;
};

class FncPortDlgTest : public ::testing::Test {
protected:
    // The folders must exist before the library is pointed at them, and the host window before the
    // tree, which is created as its child. The recorded calls are cleared so that a test counts
    // only its own.
    FncPortDlgTest()
    {
        fs::create_directories(m_system);
        fs::create_directories(m_user);
        m_library.Library().SetFolders(m_system.string() + "/", m_user.string() + "/");
        GetRecordingUiSink().Clear();
        InstallFormulaTreeDialogs({});
        m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 500), nullptr, 0);
        m_tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 500), &m_host, 1589);
        m_tree.InitTree(1);
    }
    // The recording sink is shared by the tests, so the canned answers are put back to 0 and -1;
    // otherwise an answer set in one test would still be in force in the next.
    ~FncPortDlgTest() override
    {
        RemoveFormulaTreeDialogs();
        GetRecordingUiSink().SetMessageBoxAnswer(0);
        GetRecordingUiSink().SetQuestionAnswer(-1);
        m_host.DestroyWindow();
    }

    // An export file of indicators with these names and sources.
    std::string ExportFile(const std::vector<std::pair<const char*, const char*>>& formulas, const char* group = "")
    {
        // A scratch tree apart from the library under test, so the file can hold names such as KDJ
        // that the library already has.
        CFormulaTree tree;
        std::vector<CFormula*> list;
        for (const auto& [name, source] : formulas) {
            CFormula* f = CFormulaType::CreateFormula(FML_INDICATOR);
            f->m_strName = name;
            f->m_strSource = source;
            f->m_strGroup = group;
            // The list takes the pointer AddFormula returns, not the one passed in.
            list.push_back(tree.AddFormula(f, FML_INDICATOR, FALSE));
        }
        // The name is fixed, so a second call within a test overwrites the first file.
        const std::string path = (fs::path(m_dir.Path()) / "in.alg").string();
        EXPECT_EQ(ExportFormulas(path, list, FALSE), static_cast<int>(list.size()));
        return path;
    }

    // The work function runs for a modal dialog opened during the import and plays the user. The
    // hook is removed afterwards because the function often captures locals of the test by
    // reference. The result is a success flag, not a count: a file of three formulas also gives 1.
    int Import(BOOL temporary, const std::string& path, const std::function<void(CDialog&)>& work)
    {
        CDialog::SetModalHook(work);
        const int result = m_tree.ImportFile(temporary, path);
        CDialog::SetModalHook({});
        return result;
    }

    // Must stay the first member: the two folder paths below are built from it, and members are
    // initialised in declaration order.
    dlgtest::CTempDir m_dir;
    fs::path m_system = fs::path(m_dir.Path()) / "System";
    fs::path m_user = fs::path(m_dir.Path()) / "User";
    fmltest::CFormulaLibraryFixture m_library;
    CWnd m_host;
    CFmlTreeWnd m_tree;
};

}  // namespace

TEST_F(FncPortDlgTest, YesToAllAnswersEveryLaterClashAndNoKeepsTheDialogOpen)
{
    // KDJ and MA clash with formulas in the library, while NEW1 is free. That gives two clashes
    // and one plain addition.
    const std::string path = ExportFile({{"KDJ", "K:1;"}, {"MA", "M:2;"}, {"NEW1", "N:3;"}});
    // "否" on the first clash: the dialog stays, Cancel then changes nothing.
    GetRecordingUiSink().SetQuestionAnswer(2);
    int okPresses = 0;
    EXPECT_EQ(Import(FALSE, path, [&](CDialog& d) {
                  auto& port = dynamic_cast<CFncPortDlg&>(d);
                  EXPECT_TRUE(port.m_bSameName);
                  EXPECT_EQ(dlgtest::Text(d, IDC_PORT_LABEL), "存在同名公式,點擊名稱改名");
                  Click(d, IDOK);
                  ++okPresses;
                  Click(d, IDCANCEL);
              }),
              0);
    // One pass through the hook means that a single modal dialog was opened.
    EXPECT_EQ(okPresses, 1);
    // The source is still the library's own "X:C;", not the "K:1;" of the file, and NEW1 was not
    // added either: a refused import is not applied in part.
    EXPECT_EQ(m_library.Formula("KDJ")->m_strSource, "X:C;");
    EXPECT_EQ(m_library.Formula("NEW1"), nullptr);
    EXPECT_FALSE(fs::exists(m_user / kFileUserFormula));

    // "全都是": one question, every formula replaced or added, and saved.
    GetRecordingUiSink().Clear();
    GetRecordingUiSink().SetQuestionAnswer(0);
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    EXPECT_EQ(Import(FALSE, path, [](CDialog& d) { Click(d, IDOK); }), 1);
    // Two names clash, yet only one question is recorded: the answer given for KDJ also settles
    // MA.
    EXPECT_EQ(Questions(), 1);
    EXPECT_EQ(m_library.Formula("KDJ")->m_strSource, "K:1;");
    EXPECT_EQ(m_library.Formula("MA")->m_strSource, "M:2;");
    ASSERT_NE(m_library.Formula("NEW1"), nullptr);
    // The file was exported with an empty group, and the import files such a formula under the
    // default one.
    EXPECT_EQ(m_library.Formula("NEW1")->m_strGroup, kDefaultFormulaGroup);
    // A fresh tree loaded from disk shows that NEW1 was really written, not just added in memory.
    CFormulaTree stored;
    stored.LoadFile((m_user / kFileUserFormula).string(), FALSE, FALSE);
    EXPECT_NE(stored.FindFormula("NEW1", FML_INDICATOR), nullptr);
    EXPECT_NE(m_tree.FindFormulaItem(m_library.Formula("NEW1")), nullptr);
}

TEST_F(FncPortDlgTest, ATemporaryImportLeavesTheLibraryFileAlone)
{
    m_library.Library().m_bUserModified = TRUE;
    // Saved before the import, so that there is a baseline to compare byte for byte afterwards.
    ASSERT_TRUE(m_library.Library().SaveFormulaFiles());
    const std::string before = ReadAll(m_user / kFileUserFormula);
    const std::string path = ExportFile({{"TMP1", "T:1;"}}, "新組");
    GetRecordingUiSink().SetMessageBoxAnswer(IDNO);  // no new group: "其它"
    EXPECT_EQ(Import(TRUE, path, [](CDialog& d) { Click(d, IDOK); }), 1);
    CFormula* tmp = m_library.Formula("TMP1");
    ASSERT_NE(tmp, nullptr);
    // This flag is what sets a temporary formula apart: it can be found in the library like the
    // others, but a save skips it.
    EXPECT_EQ(tmp->m_bPersistent, 0);
    EXPECT_EQ(tmp->m_strGroup, kDefaultFormulaGroup);
    EXPECT_EQ(ReadAll(m_user / kFileUserFormula), before);
    // Even a later save of the library leaves it out.
    m_library.Library().m_bUserModified = TRUE;
    ASSERT_TRUE(m_library.Library().SaveFormulaFiles());
    CFormulaTree stored;
    stored.LoadFile((m_user / kFileUserFormula).string(), FALSE, FALSE);
    EXPECT_EQ(stored.FindFormula("TMP1", FML_INDICATOR), nullptr);
}

TEST_F(FncPortDlgTest, DamagedFilesAreRefusedBeforeTheDialogAndChangeNothing)
{
    struct {
        const char* name;
        // A std::string, not a C string, because one case holds zero bytes. It is built with an
        // explicit length of 20; without that it would end at the first zero, after one byte. The
        // last case is a genuine export cut to its first 40 bytes.
        std::string bytes;
    } cases[] = {
        {"text", "this is not a formula file\r\n"},
        {"old binary with an offset past its end", std::string("\x10\0\0\0\x7d\xcc\x34\xc0\x01\0\0\0\0\0\0\0\xff\xff\0\0", 20)},
        {"cut export", ReadAll(ExportFile({{"CUT1", "C:1;"}})).substr(0, 40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = fs::path(m_dir.Path()) / "bad.alg";
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before the import opens the file.
        std::ofstream(path, std::ios::binary) << c.bytes;
        int opened = 0;
        // Cleared for each case, so that the message found below belongs to this file and not to
        // the previous one.
        GetRecordingUiSink().Clear();
        EXPECT_EQ(Import(FALSE, path.string(), [&](CDialog&) { ++opened; }), 0);
        EXPECT_EQ(opened, 0);
        EXPECT_FALSE(GetRecordingUiSink().Calls().empty());  // a message says why
        // The fixture's library holds seven formulas, so an unchanged count means that nothing was
        // added from the damaged file.
        EXPECT_EQ(m_library.Library().GetFormulaCount(), 7);
        EXPECT_FALSE(fs::exists(m_user / kFileUserFormula));
    }
}

TEST_F(FncPortDlgTest, FullyEncryptedExportReimportsCodeOnlyAndPasswordsAreAsked)
{
    const std::string out = (fs::path(m_dir.Path()) / "out.alg").string();
    CFormula* pwd = m_library.Formula("PWD");
    // Only PWD gets a password, so the export should ask for one formula alone.
    pwd->m_nPasswordHash = CEncryptXOR::HashString("secret");
    CTestPortDlg port(m_library.Library(), out);
    port.m_bCheckAll = TRUE;  // the indicators
    int asked = 0;
    // The same function serves two dialogs. It first gets the export dialog, and the OK click
    // there opens the password prompt, which brings it back with another dialog. A wrong entry
    // brings it back once more, so the address comparison has to come first.
    dlgtest::RunModal(port, [&](CDialog& d) {
        if (&d != &port) {  // the password: wrong first, then right
            d.SetDlgItemText(IDC_INPUT_TEXT, ++asked == 1 ? "wrong" : "secret");
            if (asked == 2)
                EXPECT_EQ(dlgtest::Text(d, IDC_INPUT_PROMPT), "密碼錯誤,請重新輸入");
            Click(d, IDOK);
            return;
        }
        EXPECT_EQ(dlgtest::Text(d, IDOK), "匯出");
        d.CheckDlgButton(IDC_PORT_FULL_ENCRYPT, BST_CHECKED);
        Click(d, IDOK);
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(asked, 2);
    CFormulaTree back;
    // Four formulas come back, the indicators named below. The protected one is among them because
    // the second password was right.
    EXPECT_EQ(ImportFormulaFile(back, out), 4);
    for (const char* name : {"MA", "KDJ", "MACD", "PWD"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(back.FindFormula(name, FML_INDICATOR), nullptr);
        // Full encryption leaves the source text out of the file, so it reads back empty. The
        // library's own formulas must keep theirs, since the export may not alter what it reads.
        EXPECT_EQ(back.FindFormula(name, FML_INDICATOR)->m_strSource, "");
        EXPECT_EQ(m_library.Formula(name)->m_strSource, "X:C;");
    }
    EXPECT_EQ(back.FindFormula("E1", FML_EXPLORATION), nullptr);  // only the first kind was checked
}

TEST_F(FncPortDlgTest, RenamingABoldItemToAFreeNameImportsItWithoutAQuestion)
{
    const std::string path = ExportFile({{"KDJ", "K:1;"}});
    GetRecordingUiSink().Clear();
    EXPECT_EQ(Import(FALSE, path, [](CDialog& d) {
                  auto& port = dynamic_cast<CFncPortDlg&>(d);
                  CTreeCtrl& tree = port.GetTree();
                  // The file holds one formula, so the first child of the root is the clashing
                  // KDJ, shown in bold.
                  const HTREEITEM hItem = tree.GetChildItem(tree.GetRootItem());
                  // ASSERT returns from the lambda only; the test body goes on after the import.
                  ASSERT_NE(hItem, nullptr);
                  EXPECT_TRUE(tree.GetItemState(hItem, TVIS_BOLD) & TVIS_BOLD);
                  CEdit* edit = tree.EditLabel(hItem);
                  ASSERT_NE(edit, nullptr);
                  edit->SetWindowText("kdj2");  // typed in lower case
                  // FALSE means the edit is not cancelled, so the typed label is committed and
                  // goes through the dialog's checks: "kdj2" becomes "KDJ2", and as that name is
                  // free the bold is taken off.
                  tree.EndEditLabelNow(FALSE);
                  EXPECT_EQ(tree.GetItemText(hItem), "KDJ2");
                  EXPECT_FALSE(tree.GetItemState(hItem, TVIS_BOLD) & TVIS_BOLD);
                  Click(d, IDOK);
              }),
              1);
    EXPECT_EQ(Questions(), 0);
    ASSERT_NE(m_library.Formula("KDJ2"), nullptr);
    // The imported source sits under the new name, and the old KDJ keeps its own: a rename adds a
    // formula and replaces none.
    EXPECT_EQ(m_library.Formula("KDJ2")->m_strSource, "K:1;");
    EXPECT_EQ(m_library.Formula("KDJ")->m_strSource, "X:C;");
}
