// The indicator template manager run modally on a temporary template folder and market store:
// what opening purges, what each button changes in the templates, their files and bindings.
#include "formulas/editor/IndiTplManageDlg.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "formulas/IndiTmplArray.h"
#include "formulas/tests/FormulaTestSupport.h"
#include "foundation/ProgramObject.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/ListCtrlDefs.h"
#include "res/FormulaDialogRes.h"

using namespace fmltest;
namespace fs = std::filesystem;

namespace {

// Builds a store with one known security, two saved templates and a mix of valid and stale
// bindings, then hands both objects to the dialog. Each test drives the dialog inside a modal
// hook, since its lists exist only while it is open, and checks the bindings and files after it
// closes.
class IndiTplManageDlgTest : public ::testing::Test {
protected:
    IndiTplManageDlgTest()
    {
        GetRecordingUiSink().Clear();
        m_store.SetFolders(m_dir / "DATA/", m_dir / "StkBlock/", m_dir.Path());
        auto market = std::make_unique<CStkMarket>(m_store);
        market->SetCode("TW");
        // The unique_ptr is empty after the move, so later code uses the returned pointer.
        CStkMarket* tw = m_store.AddMarket(std::move(market));
        auto stk = std::make_shared<CStk>();
        // Market code and security code together make the label used by the bindings: "TW" and
        // "2330" give "TW2330".
        stk->SetCode("2330");
        stk->SetName("台積電");
        stk->SetMarketIndex(tw->GetMarketIndex());
        m_store.InsertStk(stk, *tw);
        m_list.SetFolder(m_dir.Path());
        m_list.LoadAll();
        for (const char* name : {"KD", "均線"}) {
            CIndiTmpl* t = m_list.NewTemplate(name);
            t->SetShortcut();
            // Writes the .CHT file, which the rename and removal tests need on disk.
            EXPECT_EQ(t->SaveFile(), 1);
        }
        tagINDI_TMPL_BINDINGS& b = m_list.Bindings();
        // The two arrays are parallel: entry i of one belongs to entry i of the other. TW2330 with
        // "均線" is valid, TW9999 names no security in the store, and the last pair names a template
        // that doesn't exist, so only the first should survive opening.
        b.arrStkLabels = {"TW2330", "TW9999", "TW2330"};
        b.arrStkTemplates = {"均線", "KD", "沒有"};
        // The index is the period kind itself, here 8, the day line.
        b.arrPeriodTemplates[8] = "均線";
        b.arrTypeTemplates[0] = "均線";
        m_dialog.SetTemplates(&m_list);
        m_dialog.SetStore(&m_store);
    }

    // The cast is unchecked, so the id must be that of a list control in the dialog.
    static CListCtrl& List(CDialog& d, int id) { return *static_cast<CListCtrl*>(d.GetDlgItem(id)); }
    static void Select(CDialog& d, int id, int row)
    {
        List(d, id).SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    static std::vector<std::string> Column(CDialog& d, int id, int column)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < List(d, id).GetItemCount(); ++i)
            texts.push_back(List(d, id).GetItemText(i, column));
        return texts;
    }

    TempFolder m_dir;
    CInstalledObject<CFormulaTree> m_library{true};
    CStkData m_store;
    CIndiTmplArray m_list;
    // Declared last, so it is destroyed before the template list and the store it was given
    // pointers to.
    CIndiTplManageDlg m_dialog;
};

}  // namespace

TEST_F(IndiTplManageDlgTest, OpeningPurgesAndListsTheBindings)
{
    dlgtest::RunModal(m_dialog, [&](CDialog& d) {
        // Bindings of a missing security or template are gone; the name of a known one shows.
        EXPECT_EQ(Column(d, IDC_TPL_STOCKS, 0), (std::vector<std::string>{"台積電"}));
        EXPECT_EQ(Column(d, IDC_TPL_STOCKS, 1), (std::vector<std::string>{"均線"}));
        EXPECT_EQ(Column(d, IDC_TPL_TEMPLATES, 0), (std::vector<std::string>{"KD", "均線"}));
        // Period kinds 2 to 14, the unbound ones "(無)".
        const std::vector<std::string> periods = Column(d, IDC_TPL_PERIODS, 0);
        // Row r shows period kind r + 2, so 13 rows cover kinds 2 to 14 and row 6 is kind 8. The
        // size is asserted first because indexing a shorter vector would be undefined.
        ASSERT_EQ(periods.size(), 13u);
        EXPECT_EQ(periods.front(), "分筆成交");
        EXPECT_EQ(periods[6], "日線");
        EXPECT_EQ(periods.back(), "多秒線");
        const std::vector<std::string> bound = Column(d, IDC_TPL_PERIODS, 1);
        EXPECT_EQ(bound[6], "均線");  // the day line, period kind 8
        // Of the 13 kinds only kind 8 is bound, which leaves 12.
        EXPECT_EQ(std::count(bound.begin(), bound.end(), "(無)"), 12);
        const std::vector<std::string> types = Column(d, IDC_TPL_TYPES, 0);
        // Unlike the periods, the types have no offset: row 0 is index 0, the one bound in the
        // fixture.
        ASSERT_EQ(types.size(), 22u);
        EXPECT_EQ(types[1], "A 股");
        EXPECT_EQ(List(d, IDC_TPL_TYPES).GetItemText(0, 1), "均線");
        EXPECT_EQ(List(d, IDC_TPL_TYPES).GetItemText(1, 1), "(無)");
        d.EndDialog(IDCANCEL);
    });
    // The purge changes the stored bindings, not just the display, and closing with Cancel doesn't
    // bring the stale pairs back.
    EXPECT_EQ(m_list.Bindings().arrStkLabels, (std::vector<std::string>{"TW2330"}));
}

TEST_F(IndiTplManageDlgTest, ModifyRenamesTheTemplateAndItsFileAndKeepsTheBindings)
{
    dlgtest::RunModal(m_dialog, [&](CDialog& d) {
        // Row 0 is "KD" and row 1 "均線". Selecting a row fills the edit fields with that template.
        Select(d, IDC_TPL_TEMPLATES, 1);
        EXPECT_EQ(dlgtest::Text(d, IDC_TPL_NAME), "均線");
        d.SetDlgItemText(IDC_TPL_NAME, "長線");
        EXPECT_EQ(dlgtest::Text(d, IDC_TPL_SHORTCUT), "CX");  // the initials follow the name
        // Set after the name, because a change of name rewrites the shortcut. The lower case entry
        // is stored as "CX2".
        d.SetDlgItemText(IDC_TPL_SHORTCUT, "cx2");
        dlgtest::Click(d, IDC_TPL_MODIFY);
        EXPECT_EQ(List(d, IDC_TPL_TEMPLATES).GetItemText(1, 0), "長線");
        EXPECT_EQ(List(d, IDC_TPL_TEMPLATES).GetItemText(1, 1), "CX2");
        // A name of another template or one that cannot be a file name changes nothing.
        for (const char* refused : {"KD", "a/b", "..", ""}) {
            // Cleared on each round, so that exactly one message is expected for each refused
            // name.
            GetRecordingUiSink().Clear();
            d.SetDlgItemText(IDC_TPL_NAME, refused);
            dlgtest::Click(d, IDC_TPL_MODIFY);
            EXPECT_EQ(List(d, IDC_TPL_TEMPLATES).GetItemText(1, 0), "長線") << refused;
            EXPECT_EQ(RecordedMessages(), (std::vector<std::string>{"名稱為空或已存在"})) << refused;
        }
        d.EndDialog(IDCANCEL);
    });
    EXPECT_TRUE(fs::exists(m_dir / "長線.CHT"));
    EXPECT_FALSE(fs::exists(m_dir / "均線.CHT"));
    // A new object reads the renamed file, so the shortcut checked is the one on disk, not the one
    // in memory.
    CIndiTmpl reread(m_dir.Path(), "長線");
    ASSERT_EQ(reread.LoadFile(), 1);
    EXPECT_EQ(reread.m_strShortcut, "CX2");
    // Bindings hold template names as text, and the rename leaves that text as it was.
    EXPECT_EQ(m_list.Bindings().arrStkTemplates, (std::vector<std::string>{"均線"}));
    EXPECT_EQ(m_list.Bindings().arrPeriodTemplates[8], "均線");
}

TEST_F(IndiTplManageDlgTest, RemovingATemplateOrABindingTakesEffectAtOnce)
{
    // A reference to the live bindings, so changes made by the dialog can be seen while it is
    // still open. The two "KD" entries give the unbind buttons something to clear once "均線" is
    // gone.
    tagINDI_TMPL_BINDINGS& b = m_list.Bindings();
    b.arrPeriodTemplates[3] = "KD";
    b.arrTypeTemplates[5] = "KD";
    dlgtest::RunModal(m_dialog, [&](CDialog& d) {
        Select(d, IDC_TPL_TEMPLATES, 1);
        dlgtest::Click(d, IDC_TPL_REMOVE);  // "均線" with its bindings
        EXPECT_EQ(Column(d, IDC_TPL_TEMPLATES, 0), (std::vector<std::string>{"KD"}));
        // The one security left after the purge was bound to "均線", so its row goes with the
        // template.
        EXPECT_EQ(List(d, IDC_TPL_STOCKS).GetItemCount(), 0);
        EXPECT_TRUE(b.arrPeriodTemplates[8].empty());
        EXPECT_TRUE(b.arrTypeTemplates[0].empty());

        // Row 1 plus the offset of 2 gives kind 3, bound to "KD" above.
        Select(d, IDC_TPL_PERIODS, 1);  // period kind 3
        dlgtest::Click(d, IDC_TPL_UNBIND_PERIOD);
        EXPECT_EQ(List(d, IDC_TPL_PERIODS).GetItemText(1, 1), "(無)");
        // Rows of this list match the array index, so row 5 is entry 5.
        Select(d, IDC_TPL_TYPES, 5);
        dlgtest::Click(d, IDC_TPL_UNBIND_TYPE);
        EXPECT_EQ(List(d, IDC_TPL_TYPES).GetItemText(5, 1), "(無)");
        d.EndDialog(IDCANCEL);
    });
    EXPECT_FALSE(fs::exists(m_dir / "均線.CHT"));
    // The template "KD" itself stays; only its bindings are emptied, and they stay empty after
    // Cancel.
    EXPECT_TRUE(b.arrPeriodTemplates[3].empty());
    EXPECT_TRUE(b.arrTypeTemplates[5].empty());
}

TEST_F(IndiTplManageDlgTest, UnbindingASecurityAndThePriorityRadios)
{
    // 1 puts the period binding first and 0 the security binding. Starting from 1 shows that the
    // dialog reads the stored value when it opens.
    m_list.Bindings().nBindPriority = 1;
    dlgtest::RunModal(m_dialog, [&](CDialog& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_TPL_PERIOD_FIRST), BST_CHECKED);
        dlgtest::Click(d, IDC_TPL_STOCK_FIRST);
        EXPECT_EQ(m_list.Bindings().nBindPriority, 0);  // stored before the dialog closes
        dlgtest::Click(d, IDC_TPL_PERIOD_FIRST);
        EXPECT_EQ(m_list.Bindings().nBindPriority, 1);
        Select(d, IDC_TPL_STOCKS, 0);
        dlgtest::Click(d, IDC_TPL_UNBIND_STOCK);
        EXPECT_EQ(List(d, IDC_TPL_STOCKS).GetItemCount(), 0);
        d.EndDialog(IDCANCEL);
    });
    // Both arrays must lose the entry together, because labels and templates are paired by index
    // and a leftover in one would shift later pairs.
    EXPECT_TRUE(m_list.Bindings().arrStkLabels.empty());
    EXPECT_TRUE(m_list.Bindings().arrStkTemplates.empty());
}
