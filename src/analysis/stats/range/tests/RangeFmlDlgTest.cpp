// The range dialog run modally offscreen over a small library: what it offers, a choice written
// back on OK, refusals that keep it open, Cancel that changes nothing, and a range shown again.
#include "analysis/stats/range/RangeFmlDlg.h"

#include <gtest/gtest.h>

#include "BaseObject/StkMarket.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "analysis/stats/range/RangeFml.h"
#include "formulas/FormulaKind.h"
#include "formulas/FormulaResultItem.h"
#include "formulas/tests/FormulaLibraryFixture.h"
#include "platform/ui/UiPump.h"
#include "res/StatsDialogRes.h"
#include "screening/CombineCondition.h"
#include "settings/tests/DialogDriver.h"

namespace {

using settest::Click;
using settest::RunModal;

// Follows the sibling links from the root's first child, so the texts come in the order the tree
// shows them and deeper levels are left out.
std::vector<std::string> TopItems(CFmlTreeWnd& tree)
{
    std::vector<std::string> texts;
    for (HTREEITEM h = tree.GetChildItem(tree.GetRootItem()); h != nullptr; h = tree.GetNextSiblingItem(h))
        texts.push_back(tree.GetItemText(h));
    return texts;
}

// Collects the text of every call the recording sink holds. The tests use an empty result as the
// sign that OK was accepted.
std::vector<std::string> Messages()
{
    std::vector<std::string> texts;
    for (const auto& call : GetRecordingUiSink().Calls())
        texts.push_back(call.text);
    return texts;
}

// Provides one security, one screening formula and one trading system for the dialog to find.
// Members are built in declaration order, and m_store needs m_install to exist first.
class RangeFmlDlgTest : public ::testing::Test {
protected:
    RangeFmlDlgTest()
    {
        // The security is entered under the bare code 2330 in market TW; the tests expect its
        // label to be "TW2330".
        m_store->AddStk(&m_store.Market("TW"), "2330", "台積電", "");
        // The page takes a formula by one of its output lines.
        for (const auto& [name, kind] : {std::pair{"E1", FML_EXPLORATION}, std::pair{"T1", FML_TRADESYSTEM}}) {
            CFormula* pFormula = m_library.Formula(name, kind);
            pFormula->m_aResults.push_back(std::make_unique<CFormulaResultItem>());
            pFormula->m_aResults.back()->m_strName = name;
        }
    }

    // Chooses the formula (or the stored condition of that name), the source and the mode, and
    // presses OK; a refusal is cancelled. The messages shown go to shown.
    INT_PTR Choose(CRangeFmlDlg& dialog, CFormula* pFormula, const char* combined, int sourceId, const char* code,
                   int modeId, std::vector<std::string>* shown = nullptr)
    {
        // The steps run while the dialog is modal, and the value returned is the one it closed
        // with: IDOK when the choice was taken, IDCANCEL after a refusal.
        return RunModal(dialog, [&](CDialog& d) {
            auto& page = dynamic_cast<CRangeFmlDlg&>(d);
            // A formula takes precedence, so a caller may pass the combined name every time and
            // have it used only when pFormula is null.
            if (pFormula)
                page.GetTree().SelectFormula(pFormula, 0);
            else if (combined)
                page.GetTree().SelectCombinedByName(combined);
            // Lets pending messages from the tree selection be handled before the other controls
            // are clicked.
            PumpUiEvents();
            Click(d, sourceId);
            // The code is typed in for every source, though OnOK looks it up only for the named
            // one.
            d.SetDlgItemText(IDC_RANGE_FML_STK, code);
            Click(d, modeId);
            Click(d, IDOK);
            // Copied while the dialog is still open, ahead of the Cancel below.
            if (shown)
                *shown = Messages();
            // Without this click a refused dialog would stay in its modal loop and RunModal would
            // not return.
            if (!Messages().empty())  // refused: the dialog stays
                Click(d, IDCANCEL);
        });
    }

    fmltest::CFormulaLibraryFixture m_library;
    CTempInstall m_install;
    CTestStore m_store{m_install};
};

}  // namespace

// Compares the whole list, so an extra heading, a missing one or a changed order fails the test.
TEST_F(RangeFmlDlgTest, ItOffersConditionsOnly)
{
    CRangeFml range;
    CRangeFmlDlg dialog(range);
    std::vector<std::string> top;
    RunModal(dialog, [&](CDialog& d) {
        top = TopItems(dynamic_cast<CRangeFmlDlg&>(d).GetTree());
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(top, (std::vector<std::string>{"條件選股", "交易系統", "組合條件"}));
}

TEST_F(RangeFmlDlgTest, OkWritesTheChoiceIntoTheRange)
{
    // Each row gives the input to the controls first, then the source, label and mode expected in
    // the range; kind serves as both. Between them the rows cover all three sources, both modes,
    // and a formula of each kind as well as a combined condition.
    struct tagCASE {
        const char* what;
        const char* formula;   // screening formula or trading system; null: the combined condition
        int kind;
        int sourceId;
        const char* code;
        int modeId;
        int source;
        const char* label;     // stored for the named source
        int mode;
    } const cases[] = {
        {"own, every chart", "E1", FML_EXPLORATION, IDC_RANGE_FML_OWN, "", IDC_RANGE_FML_EVERY,
         CRangeFml::kSourceOwn, "", CRangeFml::kModeEveryChart},
        {"the index, not the main chart", "T1", FML_TRADESYSTEM, IDC_RANGE_FML_INDEX, "", IDC_RANGE_FML_NOT_MAIN,
         CRangeFml::kSourceIndex, "", CRangeFml::kModeNotMain},
        {"named by code", nullptr, COND_COMBINED, IDC_RANGE_FML_NAMED, "2330", IDC_RANGE_FML_EVERY,
         CRangeFml::kSourceNamed, "TW2330", CRangeFml::kModeEveryChart},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.what);
        // A new range for each row, so that no value left by the row before can satisfy a check.
        CRangeFml range;
        CRangeFmlDlg dialog(range);
        CFormula* pFormula = c.formula ? m_library.Formula(c.formula, c.kind) : nullptr;
        // The combined name goes along in every row but counts only in the last, where the formula
        // is null.
        EXPECT_EQ(Choose(dialog, pFormula, "甲組合", c.sourceId, c.code, c.modeId), IDOK);
        EXPECT_EQ(range.m_condition.m_nKind, c.kind);
        // The raw pointer must be null for every kind, while the shared one is set for the
        // combined condition alone.
        EXPECT_EQ(range.m_condition.m_pCombined, nullptr);
        EXPECT_EQ(range.m_spCombined != nullptr, c.kind == COND_COMBINED);
        EXPECT_TRUE(range.HasCondition());
        EXPECT_EQ(range.m_nSource, c.source);
        // In the last row "2330" is typed and "TW2330" expected, which shows that the label of the
        // security found is stored and not the input.
        EXPECT_EQ(range.m_strStk, c.label);
        EXPECT_EQ(range.m_nMode, c.mode);
    }
}

// A source that names nothing is refused with a message and the dialog stays; Cancel, then,
// leaves the range as it was.
TEST_F(RangeFmlDlgTest, ANamedSourceMustNameASecurity)
{
    CRangeFml range;
    // The range starts with E1, the default source and the not-main mode, while the dialog is
    // given T1, a named source and every chart. Each of the three differs, so a write made before
    // the refusal would show up.
    range.m_condition.SetFormula(m_library.Formula("E1", FML_EXPLORATION), 8);
    range.m_nMode = CRangeFml::kModeNotMain;
    // The empty text is turned down without a search, "TW9999" because the store has no such
    // security; both end in the same message.
    for (const char* code : {"", "TW9999"}) {
        SCOPED_TRACE(code);
        CRangeFmlDlg dialog(range);
        std::vector<std::string> shown;
        EXPECT_EQ(Choose(dialog, m_library.Formula("T1", FML_TRADESYSTEM), nullptr, IDC_RANGE_FML_NAMED, code,
                         IDC_RANGE_FML_EVERY, &shown),
                  IDCANCEL);
        EXPECT_EQ(shown, std::vector<std::string>{"找不到指定的品種"});
        EXPECT_EQ(range.m_condition.m_strText, "E1");
        EXPECT_EQ(range.m_nSource, CRangeFml::kSourceOwn);
        EXPECT_EQ(range.m_nMode, CRangeFml::kModeNotMain);
    }
}

// The source and mode set here differ from a new range's defaults, so a dialog that ignored the
// range would fail the checks.
TEST_F(RangeFmlDlgTest, ItOpensOnTheRangeAsItStands)
{
    CRangeFml range;
    range.m_condition.SetFormula(m_library.Formula("T1", FML_TRADESYSTEM), 8);
    range.m_nSource = CRangeFml::kSourceNamed;
    range.m_strStk = "TW2330";
    range.m_nMode = CRangeFml::kModeNotMain;
    CRangeFmlDlg dialog(range);
    // The results start as null, empty or false, so the checks also fail if the steps inside the
    // dialog never run.
    const CFormula* shown = nullptr;
    std::string code;
    bool named = false;
    bool notMain = false;
    RunModal(dialog, [&](CDialog& d) {
        // The controls are read while the dialog is open and compared only after it has closed.
        shown = dynamic_cast<CRangeFmlDlg&>(d).GetSelectedFormula();
        d.GetDlgItemText(IDC_RANGE_FML_STK, code);
        named = d.IsDlgButtonChecked(IDC_RANGE_FML_NAMED) != 0;
        notMain = d.IsDlgButtonChecked(IDC_RANGE_FML_NOT_MAIN) != 0;
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(shown, m_library.Formula("T1", FML_TRADESYSTEM));
    EXPECT_EQ(code, "TW2330");
    EXPECT_TRUE(named);
    EXPECT_TRUE(notMain);
}
