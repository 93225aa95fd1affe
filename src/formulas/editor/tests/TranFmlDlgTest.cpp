// The formula browser offscreen over a temporary folder of formula files: what it lists and
// shows, what conversion writes and reports, the Enter key in the folder box, removing files.
#include "formulas/editor/TranFmlDlg.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/ProgramObject.h"
#include "formulas/FmlTreeWnd.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaType.h"
#include "formulas/tests/FncFileWriter.h"
#include "formulas/tests/FormulaTestSupport.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/VirtualKeys.h"
#include "res/FormulaDialogRes.h"
#include "widgets/tests/WidgetTestSupport.h"

using namespace fmltest;
namespace fs = std::filesystem;

namespace {

// Fills only the name and the source; the other fields keep what a default FncRecord holds. Tests
// that look at names alone leave the source to the default.
FncRecord Record(const std::string& name, const std::string& source = "OUT:CLOSE;")
{
    FncRecord r;
    r.name = name;
    r.source = source;
    return r;
}

// The fixture points the dialog's shared folders at a fresh temporary pair, so each test starts
// with an empty "src" and "out". Tests write their files first and call Open() afterwards.
class TranFmlDlgTest : public ::testing::Test {
protected:
    TranFmlDlgTest()
    {
        // The sink outlives a single test, so messages recorded earlier are dropped here; some
        // tests compare the whole recorded list.
        GetRecordingUiSink().Clear();
        fs::create_directory(m_dir / "src");
        fs::create_directory(m_dir / "out");
        // Both folders are static to the dialog class and are set through the returned reference.
        // They must be in place before Open(), which lists the source folder.
        CTranFmlDlg::SourceFolder() = m_dir / "src";
        CTranFmlDlg::TargetFolder() = m_dir / "out";
    }
    ~TranFmlDlgTest() override
    {
        // The window goes first, while the library and the temporary folder still exist. The
        // message box answer and the two folders are shared state and would otherwise carry over
        // into the next test.
        m_dialog.DestroyModeless();
        GetRecordingUiSink().SetMessageBoxAnswer(0);
        CTranFmlDlg::SourceFolder().clear();
        CTranFmlDlg::TargetFolder().clear();
    }

    void Open() { ASSERT_TRUE(m_dialog.CreateModeless(TRUE)); }
    std::string Source(const std::string& name) const { return m_dir / ("src/" + name); }

    // A library file of formulas of that name, source and password hash.
    void WriteLibrary(const std::string& name, const std::vector<std::tuple<std::string, std::string, DWORD>>& formulas)
    {
        // A tree of its own, apart from m_library, so writing a file leaves the installed library
        // as it was. Each formula goes in as an indicator.
        CFormulaTree tree;
        for (const auto& [fname, source, hash] : formulas) {
            CFormula* f = AddNamedFormula(tree, FML_INDICATOR, fname);
            f->m_strSource = source;
            // A hash other than 0 makes the formula a protected one; 0 leaves its source open to
            // view.
            f->m_nPasswordHash = hash;
        }
        ASSERT_GT(tree.WriteFile(Source(name), FALSE, TRUE), 0);
    }

    // Dereferences what GetDlgItem returns, so this and the helpers below need the dialog to be
    // open.
    CListCtrl& Files() { return *static_cast<CListCtrl*>(m_dialog.GetDlgItem(IDC_TRAN_FILES)); }
    CListCtrl& Formulas() { return *static_cast<CListCtrl*>(m_dialog.GetDlgItem(IDC_TRAN_FORMULAS)); }
    std::vector<std::string> Column(CListCtrl& list, int column)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < list.GetItemCount(); ++i)
            texts.push_back(list.GetItemText(i, column));
        return texts;
    }
    void SelectFiles(std::initializer_list<int> rows)
    {
        // Row -1 addresses all rows at once, so an earlier selection, such as the one made on
        // opening, is cleared first. An empty list of rows therefore leaves nothing selected.
        Files().SetItemState(-1, 0, LVIS_SELECTED);
        for (int row : rows)
            Files().SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    // Compares with FALSE because IsWindowEnabled gives a BOOL, where any nonzero value means
    // enabled.
    bool Enabled(int id) { return m_dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    std::string Text(int id)
    {
        std::string text;
        m_dialog.GetDlgItemText(id, text);
        return text;
    }
    // The names of the formulas a file reads back with.
    static std::vector<std::string> NamesIn(const std::string& path)
    {
        CFormulaTree tree;
        // EXPECT and not ASSERT, since a function that returns a value cannot use the fatal form.
        // A failed read is reported with its path, and the names found so far, perhaps none, are
        // still returned.
        EXPECT_GT(ImportFormulaFile(tree, path), 0) << path;
        std::vector<std::string> names;
        for (int kind = 0; kind < FML_KIND_COUNT; ++kind)
            for (int i = 0; i < tree.GetType(kind)->GetSize(); ++i)
                names.push_back(tree.GetType(kind)->GetFormula(i)->m_strName);
        return names;
    }

    // Members are destroyed in reverse order: the dialog first, then the library, then the folder
    // with its files.
    TempFolder m_dir;
    CInstalledObject<CFormulaTree> m_library{true};
    CTranFmlDlg m_dialog;
};

}  // namespace

TEST_F(TranFmlDlgTest, AFolderWithoutFormulaFilesListsNothing)
{
    // The folder is not empty but holds a type the dialog does not list, so an empty list shows
    // that files are filtered by type.
    WriteFileBytes(Source("note.txt"), {1, 2, 3});
    Open();
    EXPECT_EQ(Files().GetItemCount(), 0);
    EXPECT_FALSE(Enabled(IDC_TRAN_CONVERT));
    EXPECT_FALSE(Enabled(IDC_TRAN_IMPORT));
}

TEST_F(TranFmlDlgTest, FilesAreListedByTypeAndShowTheirFormulas)
{
    WriteLibrary("set.alg", {{"MA", "MA:MA(CLOSE,5);", 0}, {"KD", "K:CLOSE;", 0}});
    WriteLibrary("locked.sal", {{"LOCKED", "", 77}, {"PWD", "X:CLOSE;", 77}, {"OPEN", "Y:OPEN;", 0}});
    WriteFileBytes(Source("old.fnc"), FncFile({Record("OLD")}));
    Open();
    // The type decides the order before the name does: "set.alg" stands ahead of "locked.sal"
    // although l sorts before s.
    EXPECT_EQ(Column(Files(), 0), (std::vector<std::string>{"old.fnc", "set.alg", "locked.sal"}));
    EXPECT_EQ(Column(Files(), 2), (std::vector<std::string>{"fnc", "alg", "sal"}));
    EXPECT_EQ(Files().GetItemText(0, 1).size(), 8u);  // "yy/mm/dd"
    // The first file is selected: an older file can be converted.
    EXPECT_EQ(Column(Formulas(), 0), (std::vector<std::string>{"OLD"}));
    EXPECT_TRUE(Enabled(IDC_TRAN_CONVERT));

    // The file was written with MA first, yet KD is listed first, and its source and header are
    // what the text boxes show. A file that is already .alg offers no conversion.
    SelectFiles({1});
    EXPECT_EQ(Column(Formulas(), 0), (std::vector<std::string>{"KD", "MA"}));
    EXPECT_FALSE(Enabled(IDC_TRAN_CONVERT));
    EXPECT_EQ(Text(IDC_TRAN_TEXT), "K:CLOSE;");
    EXPECT_EQ(Text(IDC_TRAN_HEADER), "檔案:set.alg\r\n名稱: KD  類別:技術指標\r\n說明: \r\n公式組: ");

    SelectFiles({2});
    // LOCKED and PWD share the hash 77; what separates their notices is that LOCKED has no source
    // at all. The open formula comes last, so its real text has to replace a notice shown before
    // it.
    const struct {
        int row;
        const char* shown;
    } protections[] = {{0, "完全加密公式"}, {2, "加密公式"}, {1, "Y:OPEN;"}};  // LOCKED, OPEN, PWD
    for (const auto& p : protections) {
        Formulas().SetItemState(p.row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        EXPECT_EQ(Text(IDC_TRAN_TEXT), p.shown) << p.row;
    }
}

TEST_F(TranFmlDlgTest, ConversionWritesAlgFilesAndReportsWhatItSkipped)
{
    // Two dots in the name: only the last extension may be replaced. Cutting at the first dot
    // would give a.ALG, the same target as a.fnc on the next line.
    WriteFileBytes(Source("a.b.fnc"), FncFile({Record("AB1", "AB:CLOSE;"), Record("AB2")}));
    WriteFileBytes(Source("a.fnc"), FncFile({Record("A")}));
    // x.fnc and x.dta differ only in their extension, so both lead to x.ALG and bring up the
    // overwrite question.
    WriteFileBytes(Source("x.fnc"), FncFile({Record("X1")}));
    WriteFileBytes(Source("x.dta"), FncFile({Record("X2")}));  // one of ours under an older type's name
    WriteFileBytes(Source("y.sav"), {'S', 'A', 'V', 0, 1, 2, 3, 4});
    Open();
    // This order matters below: x.fnc is converted before x.dta, which makes x.dta the later file
    // that the question is about.
    ASSERT_EQ(Column(Files(), 0), (std::vector<std::string>{"a.b.fnc", "a.fnc", "x.fnc", "x.dta", "y.sav"}));

    SelectFiles({0, 1, 2, 3, 4});
    GetRecordingUiSink().Clear();
    GetRecordingUiSink().SetMessageBoxAnswer(IDNO);
    m_dialog.OnConvert();
    const std::vector<std::string> messages = RecordedMessages();
    // One box for the overwrite question and one for the closing report. Of five files, a.b.fnc,
    // a.fnc and x.fnc are converted; x.dta is declined and y.sav is not supported, which gives 3
    // and 2 in the status text.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "x.fnc 與 x.dta 都轉換為 x.ALG, 是否以後者覆蓋?");
    EXPECT_EQ(messages[1], "以下檔案未轉換:\r\nx.dta: 未覆蓋已轉換的檔案\r\ny.sav: 不支援的檔案格式");
    EXPECT_EQ(Text(IDC_TRAN_STATUS), "轉換完成: 轉換 3 個檔案, 略過 2 個檔案");
    EXPECT_EQ(NamesIn(m_dir / "out/a.b.ALG"), (std::vector<std::string>{"AB1", "AB2"}));
    EXPECT_EQ(NamesIn(m_dir / "out/a.ALG"), (std::vector<std::string>{"A"}));
    EXPECT_EQ(NamesIn(m_dir / "out/x.ALG"), (std::vector<std::string>{"X1"}));
    // Names alone would not show that the formula text survived, so one file is read again for its
    // source.
    CFormulaTree back;
    ASSERT_GT(ImportFormulaFile(back, m_dir / "out/a.b.ALG"), 0);
    EXPECT_EQ(back.FindFormula("AB1", FML_INDICATOR)->m_strSource, "AB:CLOSE;");

    // Agreeing writes the second file over the first.
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    // Runs on the same selection, with the first run's files still in "out". X1 is written and
    // then replaced, so X2 alone is left rather than a merge of both.
    m_dialog.OnConvert();
    EXPECT_EQ(NamesIn(m_dir / "out/x.ALG"), (std::vector<std::string>{"X2"}));
}

TEST_F(TranFmlDlgTest, EnterInTheFolderBoxListsThatFolder)
{
    fs::create_directory(m_dir / "other");
    WriteFileBytes(m_dir / "other/z.fnc", FncFile({Record("Z")}));
    Open();
    // The starting folder is empty, so z.fnc can only come from the folder typed in next.
    ASSERT_EQ(Files().GetItemCount(), 0);
    m_dialog.SetDlgItemText(IDC_TRAN_SOURCE, (m_dir / "other").c_str());
    // The key goes to the edit box itself. Besides refilling the list, it has to carry the typed
    // folder into the shared SourceFolder().
    wtest::PressKey(m_dialog.GetDlgItem(IDC_TRAN_SOURCE), VK_RETURN);
    EXPECT_EQ(Column(Files(), 0), (std::vector<std::string>{"z.fnc"}));
    EXPECT_EQ(CTranFmlDlg::SourceFolder(), m_dir / "other");
    EXPECT_NE(m_dialog.GetSafeHwnd(), nullptr);  // Enter ended nothing
}

TEST_F(TranFmlDlgTest, RemovingAsksFirstAndDeletesOnlyTheSelectedFiles)
{
    for (const char* name : {"a.fnc", "b.fnc", "c.fnc"})
        WriteFileBytes(Source(name), FncFile({Record("F")}));
    Open();
    // The first and last rows are chosen with one left between them, so a mix-up of rows while
    // deleting would hit b.fnc.
    SelectFiles({0, 2});
    GetRecordingUiSink().Clear();
    GetRecordingUiSink().SetMessageBoxAnswer(IDNO);
    m_dialog.OnRemove();
    EXPECT_EQ(RecordedMessages(), (std::vector<std::string>{"是否確認移除選中的公式檔案?"}));
    EXPECT_EQ(Files().GetItemCount(), 3);
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    // Nothing is selected again here: refusing must have kept both the files and the selection.
    m_dialog.OnRemove();
    EXPECT_EQ(Column(Files(), 0), (std::vector<std::string>{"b.fnc"}));
    // b.fnc is still listed, but unlike on opening no file's formulas are shown.
    EXPECT_EQ(Formulas().GetItemCount(), 0);
    EXPECT_FALSE(fs::exists(Source("a.fnc")));
    EXPECT_TRUE(fs::exists(Source("b.fnc")));
    EXPECT_FALSE(fs::exists(Source("c.fnc")));
}

TEST_F(TranFmlDlgTest, ImportMergesTheSelectedFilesForTheImportDialog)
{
    WriteFileBytes(Source("a.fnc"), FncFile({Record("A1"), Record("A2")}));
    WriteFileBytes(Source("b.fnc"), FncFile({Record("B1")}));
    WriteFileBytes(Source("c.sav"), {1, 2, 3, 4, 5, 6, 7, 8});  // adds nothing
    Open();
    std::vector<std::string> offered;
    tagFMLTREE_HOOKS hooks = CFmlTreeWnd::GetHooks();
    // The hooks are static and the lambda below refers to the local vector "offered", so the saved
    // set has to be put back before this test returns.
    const tagFMLTREE_HOOKS saved = hooks;
    hooks.importDialog = [&](CFormulaTree& source, BOOL forThisRun, CWnd*) {
        EXPECT_FALSE(forThisRun);
        for (int i = 0; i < source.GetType(FML_INDICATOR)->GetSize(); ++i)
            offered.push_back(source.GetType(FML_INDICATOR)->GetFormula(i)->m_strName);
        // TRUE stands for a confirmed import dialog.
        return TRUE;
    };
    CFmlTreeWnd::SetHooks(hooks);

    // Opening selects the first file, so the selection has to be emptied to reach the message.
    SelectFiles({});
    m_dialog.OnImport();
    EXPECT_EQ(RecordedMessages(), (std::vector<std::string>{"請先選中公式檔案，可多選"}));
    EXPECT_TRUE(offered.empty());

    SelectFiles({0, 1, 2});
    m_dialog.OnImport();
    EXPECT_EQ(offered, (std::vector<std::string>{"A1", "A2", "B1"}));
    // The hook changes nothing in the installed library, so both flags have to come from the
    // import around it.
    EXPECT_TRUE(m_library->m_bSysModified && m_library->m_bUserModified);
    CFmlTreeWnd::SetHooks(saved);
}
