// The formula editor run modally offscreen over a small program library installed in a
// temporary folder, driven through its controls' messages and commands; the dialogs it opens
// are answered by the same modal hook.
#include "formulas/editor/FncEditDlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "formulas/EncryptXOR.h"
#include "formulas/FmlParams.h"
#include "formulas/FmlPeriodDlg.h"
#include "formulas/FmlTreeWnd.h"
#include "formulas/FormulaLibrary.h"
#include "formulas/FormulaTree.h"
#include "formulas/Indicator.h"
#include "formulas/TradeSystem.h"
#include "formulas/editor/EditFormula.h"
#include "formulas/tests/FormulaLibraryFixture.h"
#include "foundation/FileTypes.h"
#include "platform/base/Clock.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/RichEditCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/TabCtrlDefs.h"
#include "platform/ui/TreeCtrlDefs.h"
#include "platform/ui/WindowGrab.h"
#include "res/FormulaDialogRes.h"
#include "settings/InputDlg.h"
#include "widgets/Label.h"
#include "settings/pickers/SeleFmlDlg.h"

namespace fs = std::filesystem;
using dlgtest::Click;
using dlgtest::Text;

namespace {

std::vector<std::string> Messages()
{
    std::vector<std::string> texts;
    for (const auto& call : GetRecordingUiSink().Calls())
        if (call.kind == CRecordingUiSink::Kind::MessageBox)
            texts.push_back(call.text);
    return texts;
}

// The editor's message line.
std::string Message(CDialog& d)
{
    std::string text;
    auto* label = dynamic_cast<CLabel*>(d.GetDlgItem(IDC_EDIT_MESSAGE));
    if (label != nullptr)
        label->GetText(text);
    return text;
}

// Moves the parameter grid to a page as the tab control does: changing, then changed.
void ShowPage(CDialog& d, int page)
{
    CWnd* tabs = d.GetDlgItem(IDC_EDIT_PARAM_TABS);
    NMHDR head{tabs->GetSafeHwnd(), static_cast<UINT_PTR>(IDC_EDIT_PARAM_TABS), TCN_SELCHANGING};
    d.SendMessage(WM_NOTIFY, IDC_EDIT_PARAM_TABS, reinterpret_cast<LPARAM>(&head));
    static_cast<CTabCtrl*>(tabs)->SetCurSel(page);
    head.code = TCN_SELCHANGE;
    d.SendMessage(WM_NOTIFY, IDC_EDIT_PARAM_TABS, reinterpret_cast<LPARAM>(&head));
}

void ShowSignal(CDialog& d, int signal)
{
    CWnd* tabs = d.GetDlgItem(IDC_EDIT_SIGNAL_TABS);
    static_cast<CTabCtrl*>(tabs)->SetCurSel(signal);
    NMHDR head{tabs->GetSafeHwnd(), static_cast<UINT_PTR>(IDC_EDIT_SIGNAL_TABS), TCN_SELCHANGE};
    d.SendMessage(WM_NOTIFY, IDC_EDIT_SIGNAL_TABS, reinterpret_cast<LPARAM>(&head));
}

struct tagROW {
    const char* name;
    const char* def;
    const char* min;
    const char* max;
    const char* step;
};

// Types the rows into the grid from the first, four to a page.
void TypeRows(CDialog& d, const std::vector<tagROW>& rows)
{
    for (size_t i = 0; i < rows.size(); ++i) {
        const int page = static_cast<int>(i) / CFncEditDlg::kPageRows;
        const int r = static_cast<int>(i) % CFncEditDlg::kPageRows;
        if (r == 0)
            ShowPage(d, page);
        d.SetDlgItemText(IDC_EDIT_PARAM_NAME + r, rows[i].name);
        d.SetDlgItemText(IDC_EDIT_PARAM_DEFAULT + r, rows[i].def);
        d.SetDlgItemText(IDC_EDIT_PARAM_MIN + r, rows[i].min);
        d.SetDlgItemText(IDC_EDIT_PARAM_MAX + r, rows[i].max);
        d.SetDlgItemText(IDC_EDIT_PARAM_STEP + r, rows[i].step);
    }
}

class FncEditDlgTest : public ::testing::Test {
protected:
    FncEditDlgTest()
    {
        fs::create_directories(m_system);
        fs::create_directories(m_user);
        m_library.Library().SetFolders(m_system.string() + "/", m_user.string() + "/");
        GetRecordingUiSink().Clear();
        CFncEditDlg::SetFormulaChangeHook([this] { ++m_broadcasts; });
    }
    ~FncEditDlgTest() override
    {
        CFncEditDlg::SetFormulaChangeHook({});
        GetRecordingUiSink().SetMessageBoxAnswer(0);
    }

    // Runs the editor on the formula: edit works the editor, nested answers each dialog the
    // editor opens (left alone, such a dialog is cancelled).
    INT_PTR Run(CFormula* formula, const std::function<void(CFncEditDlg&)>& edit,
                const std::function<void(CDialog&)>& nested = {})
    {
        CFncEditDlg editor;
        editor.SetFormula(formula);
        return dlgtest::RunModal(editor, [&](CDialog& d) {
            if (&d == &editor) {
                edit(editor);
                return;
            }
            ++m_nested;
            if (nested)
                nested(d);
        });
    }

    dlgtest::CTempDir m_dir;
    fs::path m_system = fs::path(m_dir.Path()) / "System";
    fs::path m_user = fs::path(m_dir.Path()) / "User";
    fmltest::CFormulaLibraryFixture m_library;
    int m_broadcasts = 0;
    int m_nested = 0;
};

}  // namespace

TEST_F(FncEditDlgTest, ParameterRowsAreCheckedAndClosedUp)
{
    struct {
        const char* name;
        int kind;
        std::vector<tagROW> rows;
        const char* message;
        std::vector<tagFML_PARAM> stored;
    } const cases[] = {
        {"empty names dropped, a reversed range, steps outside 0..9999 become 1", FML_INDICATOR,
         {{"N", "5", "10", "1", "1"}, {"", "7", "1", "9", "1"}, {" M ", "1", "1", "5", "0"}, {"K", "5", "1", "5", "10000"},
          {"", "", "", "", ""}, {"P6", "2.5", "0", "3", "0.5"}},
         "調試通過",
         {{5, 1, 10, 1}, {1, 1, 5, 1}, {5, 1, 5, 1}, {2.5f, 0, 3, 0.5f}}},
        {"a default below the minimum", FML_INDICATOR, {{"N", "0.5", "1", "10", "1"}}, "參數預設值超出範圍", {}},
        {"a default above the maximum", FML_INDICATOR, {{"N", "11", "1", "10", "1"}}, "參數預設值超出範圍", {}},
        {"a trading step of 0 becomes 0.0001 and is refused", FML_TRADESYSTEM, {{"N", "5", "1", "10", "0"}},
         "測試間隔過小", {{5, 1, 10, 0.0001f}}},
        {"99,000 trading combinations are within the limit", FML_TRADESYSTEM, {{"N", "5", "1", "100", "0.001"}},
         "調試通過", {{5, 1, 100, 0.001f}}},
        {"too many trading combinations", FML_TRADESYSTEM, {{"N", "5", "1", "1000", "0.001"}}, "測試間隔過小",
         {{5, 1, 1000, 0.001f}}},
        {"two trading parameters within the combinations", FML_TRADESYSTEM,
         {{"N", "5", "1", "100", "1"}, {"M", "5", "1", "100", "0.1"}}, "調試通過",
         {{5, 1, 100, 1}, {5, 1, 100, 0.1f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CFormula* formula = m_library.Formula(c.kind == FML_INDICATOR ? "KDJ" : "T1", c.kind);
        formula->m_strSource = c.kind == FML_INDICATOR ? "X:C;" : "ENTERLONG:C>O;";
        std::string message;
        std::vector<tagFML_PARAM> stored;
        Run(formula, [&](CFncEditDlg& d) {
            TypeRows(d, c.rows);
            Click(d, IDC_EDIT_COMPILE);
            message = Message(d);
            const CFormula* work = d.GetWorkingCopy();
            stored.assign(work->m_aParam, work->m_aParam + work->m_nParamCount);
            if (stored.size() > 1) {
                EXPECT_EQ(work->m_strParamName[1], "M");  // trimmed, after the dropped row
            }
        });
        EXPECT_EQ(message, c.message);
        if (c.stored.empty())
            continue;
        ASSERT_EQ(stored.size(), c.stored.size());
        for (size_t i = 0; i < stored.size(); ++i) {
            EXPECT_EQ(stored[i].fDefault, c.stored[i].fDefault) << i;
            EXPECT_EQ(stored[i].fMin, c.stored[i].fMin) << i;
            EXPECT_EQ(stored[i].fMax, c.stored[i].fMax) << i;
            EXPECT_FLOAT_EQ(stored[i].fStep, c.stored[i].fStep) << i;
        }
    }
}

TEST_F(FncEditDlgTest, AxisLinesAreReadUpToTen)
{
    struct {
        const char* text;
        std::vector<float> lines;
    } const cases[] = {
        {"10;20;;30", {10, 20, 30}},
        {"自動", {}},
        {" 5; -2.5 ;", {5, -2.5f}},
        {"1;2;3;4;5;6;7;8;9;10;11", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    CFormula* kdj = m_library.Formula("KDJ");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Run(kdj,
                      [&](CFncEditDlg& d) {
                          d.SetDlgItemText(IDC_EDIT_AXIS_LINES, c.text);
                          Click(d, IDOK);
                      }),
                  IDOK);
        EXPECT_EQ(static_cast<CIndicator*>(kdj)->m_aAxisLines, c.lines);
    }
    // The lines come back as they are shown.
    std::string shown;
    Run(kdj, [&](CFncEditDlg& d) { shown = Text(d, IDC_EDIT_AXIS_LINES); });
    EXPECT_EQ(shown, "1;2;3;4;5;6;7;8;9;10;");
}

TEST_F(FncEditDlgTest, NamesOfTheSameKindAreRefused)
{
    struct {
        const char* name;
        INT_PTR result;
    } const cases[] = {
        {"KDJ", IDCANCEL},   // another indicator
        {"  ", IDCANCEL},    // empty once trimmed
        {"MACD", IDOK},      // its own name
        {"E1", IDOK},        // an exploration's name
        {" 新指標 ", IDOK},
    };
    CFormula* macd = m_library.Formula("MACD");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GetRecordingUiSink().Clear();
        std::string message;
        EXPECT_EQ(Run(macd,
                      [&](CFncEditDlg& d) {
                          d.SetDlgItemText(IDC_EDIT_NAME, c.name);
                          Click(d, IDOK);
                          message = Message(d);
                      }),
                  c.result);
        EXPECT_EQ(message == "名稱為空或已存在", c.result == IDCANCEL);
    }
    EXPECT_EQ(macd->m_strName, "新指標");
    EXPECT_EQ(m_library.Formula("新指標"), macd);
}

TEST_F(FncEditDlgTest, PasswordIsKeptOrConfirmed)
{
    CFormula* pwd = m_library.Formula("PWD");
    const DWORD old = pwd->m_nPasswordHash;
    // An empty password text keeps the old password and asks nothing.
    EXPECT_EQ(Run(pwd,
                  [](CFncEditDlg& d) {
                      EXPECT_EQ(d.IsDlgButtonChecked(IDC_EDIT_PASSWORD_ON), 1u);
                      EXPECT_TRUE(d.GetDlgItem(IDC_EDIT_PASSWORD)->IsWindowEnabled());
                      EXPECT_EQ(Text(d, IDC_EDIT_PASSWORD), "");
                      Click(d, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(m_nested, 0);
    EXPECT_EQ(pwd->m_nPasswordHash, old);

    // A differing confirmation keeps the dialog open and the formula as it was.
    bool stayedOpen = false;
    GetRecordingUiSink().Clear();
    EXPECT_EQ(Run(
                  pwd,
                  [&](CFncEditDlg& d) {
                      d.SetDlgItemText(IDC_EDIT_PASSWORD, "abc");
                      Click(d, IDOK);
                      stayedOpen = d.GetSafeHwnd() != nullptr;
                  },
                  [](CDialog& d) {
                      ASSERT_NE(dynamic_cast<CInputDlg*>(&d), nullptr);
                      std::string caption;
                      d.GetWindowText(caption);
                      EXPECT_EQ(caption, "確認密碼：");
                      static_cast<CInputDlg&>(d).SetText("abd");
                      d.UpdateData(FALSE);
                      Click(d, IDOK);
                  }),
              IDCANCEL);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(Messages(), std::vector<std::string>{"密碼不一致"});
    EXPECT_EQ(pwd->m_nPasswordHash, old);

    // The same text twice sets the new password.
    EXPECT_EQ(Run(
                  pwd,
                  [&](CFncEditDlg& d) {
                      d.SetDlgItemText(IDC_EDIT_PASSWORD, "abc");
                      Click(d, IDOK);
                  },
                  [](CDialog& d) {
                      static_cast<CInputDlg&>(d).SetText("abc");
                      d.UpdateData(FALSE);
                      Click(d, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(pwd->m_nPasswordHash, CEncryptXOR::HashString("abc"));
}

TEST_F(FncEditDlgTest, CompileErrorSelectsItsTextInTheThirdLine)
{
    CFormula* kdj = m_library.Formula("KDJ");
    std::string message;
    std::string selected;
    LONG start = -1;
    Run(kdj, [&](CFncEditDlg& d) {
        d.SetDlgItemText(IDC_EDIT_SOURCE, "短:=C;\r\n長線:=MA(C,20);\r\n差值:=短-長線+未知量;");
        Click(d, IDC_EDIT_COMPILE);
        message = Message(d);
        auto* edit = static_cast<CRichEditCtrl*>(d.GetDlgItem(IDC_EDIT_SOURCE));
        LONG end = -1;
        edit->GetSel(start, end);
        selected = edit->GetSelText();
    });
    EXPECT_EQ(message, "行3: 未定義的標識符");
    // The edit counts one character per line break and per Chinese character.
    EXPECT_EQ(start, 6 + 14);
    EXPECT_EQ(selected.rfind("差值:=短-長線+未知量", 0), 0u) << selected;
}

TEST_F(FncEditDlgTest, CancelAfterApplyingRestoresTheTarget)
{
    for (const bool textChanged : {false, true}) {
        SCOPED_TRACE(textChanged);
        m_broadcasts = 0;
        GetRecordingUiSink().Clear();
        GetRecordingUiSink().SetMessageBoxAnswer(IDYES);  // leave without saving
        CFormula* kdj = m_library.Formula("KDJ");
        std::string applied;
        EXPECT_EQ(Run(kdj,
                      [&](CFncEditDlg& d) {
                          d.SetDlgItemText(IDC_EDIT_DESCRIPTION, "試用中");
                          ShowPage(d, 2);  // moving between pages is no change of the text
                          ShowPage(d, 0);
                          if (textChanged)
                              d.SetDlgItemText(IDC_EDIT_SOURCE, "X:O;");
                          Click(d, IDC_EDIT_APPLY);
                          applied = kdj->m_strDescription + " " + kdj->m_strSource;
                          Click(d, IDCANCEL);
                      }),
                  IDCANCEL);
        EXPECT_EQ(applied, textChanged ? "試用中 X:O;" : "試用中 X:C;");
        EXPECT_EQ(kdj->m_strDescription, "KDJ說明");
        EXPECT_EQ(kdj->m_strSource, "X:C;");
        EXPECT_EQ(m_broadcasts, 2);  // the trial and its undo
        EXPECT_EQ(GetRecordingUiSink().Calls().size(), textChanged ? 1u : 0u);
    }
}

TEST_F(FncEditDlgTest, AChangedTextIsKeptWhenTheUserGoesBack)
{
    GetRecordingUiSink().SetMessageBoxAnswer(IDNO);
    bool stayedOpen = false;
    CFormula* kdj = m_library.Formula("KDJ");
    Run(kdj, [&](CFncEditDlg& d) {
        d.SetDlgItemText(IDC_EDIT_SOURCE, "X:O;");
        Click(d, IDCANCEL);
        stayedOpen = true;
        EXPECT_EQ(Text(d, IDC_EDIT_SOURCE), "X:O;");
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(Messages(), std::vector<std::string>{"公式已被修改，是否不存檔離開?\r\n(若需存檔請選否，再按[確定])"});
    EXPECT_EQ(m_broadcasts, 0);
}

TEST_F(FncEditDlgTest, OkChecksTheCodeItRuns)
{
    struct {
        const char* name;
        const char* source;
        int overlay;
        INT_PTR result;
        const char* message;
        DWORD recompute;
    } const cases[] = {
        {"orders in a sub-chart indicator", "X:C;\r\nTBUYK(C>O,C,1,0);", 0, IDCANCEL, "含程式交易指令，必須設為主圖疊加指標", 0},
        {"orders in an overlay", "X:C;\r\nTBUYK(C>O,C,1,0);", 1, IDOK, nullptr, 0},
        {"chart parameters recompute with the view", "X:C*SYSPARAM(1);", 0, IDOK, nullptr, 2},
        {"plain code does not", "X:C;", 0, IDOK, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GetRecordingUiSink().Clear();
        CFormula* kdj = m_library.Formula("KDJ");
        kdj->m_dwDisplayFlags = 2;
        std::string label;
        EXPECT_EQ(Run(kdj,
                      [&](CFncEditDlg& d) {
                          d.SetDlgItemText(IDC_EDIT_SOURCE, c.source);
                          d.CheckDlgButton(IDC_EDIT_OVERLAY, c.overlay);
                          Click(d, IDOK);
                          label = Message(d);
                      }),
                  c.result);
        EXPECT_EQ(Messages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << label;
        if (c.result == IDOK) {
            EXPECT_EQ(kdj->m_dwDisplayFlags & 2u, c.recompute);
        }
    }
}

TEST_F(FncEditDlgTest, FastCalculationCountsFrom0To10240)
{
    struct {
        const char* typed;
        WORD bars;
        bool refused;
    } const cases[] = {
        {"0", 0, false}, {"10240", 10240, false}, {"250", 250, false},
        {"10241", 30, true}, {"-1", 30, true}, {"abc", 30, true}, {"12x", 30, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        GetRecordingUiSink().Clear();
        CFormula* kdj = m_library.Formula("KDJ");
        kdj->m_nCalcBars = 30;
        std::string offered;
        EXPECT_EQ(Run(
                      kdj,
                      [&](CFncEditDlg& d) {
                          Click(d, IDC_EDIT_FAST_CALC);
                          Click(d, IDOK);
                      },
                      [&](CDialog& d) {
                          auto& input = dynamic_cast<CInputDlg&>(d);
                          offered = input.GetText();
                          input.SetText(c.typed);
                          d.UpdateData(FALSE);
                          Click(d, IDOK);
                      }),
                  IDOK);
        EXPECT_EQ(offered, "30");
        EXPECT_EQ(kdj->m_nCalcBars, c.bars);
        EXPECT_EQ(Messages(), c.refused ? std::vector<std::string>{"數目有誤"} : std::vector<std::string>{});
    }
}

TEST_F(FncEditDlgTest, ImportAppendsParametersAndTextOrNothing)
{
    CFormula* source = m_library.Formula("E1", FML_EXPLORATION);
    source->m_strSource = "Y:=C>N;";
    source->m_aResults.push_back(std::make_unique<CFormulaResultItem>());  // the picker wants a line
    source->m_nParamCount = 3;
    for (int i = 0; i < 3; ++i) {
        source->m_strParamName[i] = "Q" + std::to_string(i + 1);
        source->m_aParam[i] = {static_cast<float>(i + 1), 0, 10, 0.5f};
    }
    CFormula* kdj = m_library.Formula("KDJ");
    struct {
        int ownParams;
        bool imported;
    } const cases[] = {{13, true}, {14, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ownParams);
        GetRecordingUiSink().Clear();
        kdj->m_nParamCount = static_cast<WORD>(c.ownParams);
        for (int i = 0; i < c.ownParams; ++i) {
            kdj->m_strParamName[i] = "P" + std::to_string(i + 1);
            kdj->m_aParam[i] = {1, 0, 10, 1};
        }
        std::vector<std::string> names;
        std::string text;
        std::string row14;
        Run(
            kdj,
            [&](CFncEditDlg& d) {
                Click(d, IDC_EDIT_IMPORT);
                ShowPage(d, 3);
                row14 = Text(d, IDC_EDIT_PARAM_NAME + 1) + " " + Text(d, IDC_EDIT_PARAM_STEP + 1);
                Click(d, IDC_EDIT_COMPILE);
                text = d.GetWorkingCopy()->m_strSource;
                for (int i = 0; i < d.GetWorkingCopy()->m_nParamCount; ++i)
                    names.push_back(d.GetWorkingCopy()->m_strParamName[i]);
            },
            [&](CDialog& d) {
                auto& picker = dynamic_cast<CSeleFmlDlg&>(d);
                CFmlTreeWnd& tree = picker.GetTree();
                tree.SelectItem(tree.FindFormulaItem(source));
                Click(d, IDOK);
            });
        EXPECT_EQ(static_cast<int>(names.size()), c.imported ? 16 : c.ownParams);
        if (c.imported) {
            EXPECT_EQ(names[13], "Q1");
            EXPECT_EQ(names[15], "Q3");
            EXPECT_EQ(row14, "Q1 0.5");
            EXPECT_NE(text.find("Y:=C>N;"), std::string::npos);
            EXPECT_TRUE(Messages().empty());
        } else {
            EXPECT_EQ(text, "X:C;");
            EXPECT_EQ(Messages(), std::vector<std::string>{"匯入失敗: 匯入的參數加上原設定的參數超過16個!"});
        }
    }
}

TEST_F(FncEditDlgTest, RestoringASystemFormulaTakesTheShippedCopy)
{
    CFormula* ma = m_library.Formula("MA");
    ASSERT_EQ(ma->m_bSystem, 1);
    for (const bool shipped : {false, true}) {
        SCOPED_TRACE(shipped);
        // The shipped library holds another formula, and MA only when shipped.
        CFormulaTree original;
        CFormula* other = original.AddFormula(CFormulaType::CreateFormula(FML_INDICATOR), FML_INDICATOR, FALSE);
        other->m_strName = "RSI";
        other->m_strSource = "R:C;";
        if (shipped) {
            CFormula* first = original.AddFormula(CFormulaType::CreateFormula(FML_INDICATOR), FML_INDICATOR, FALSE);
            first->m_strName = "MA";
            first->m_strSource = "MA1:MA(C,5);";
            first->m_bSystem = 1;
        }
        for (CFormula* f : {other})
            f->m_bSystem = 1;
        ASSERT_GT(original.WriteFile((m_system / kFileSysFormulaOld).string(), TRUE, TRUE), 0);
        std::string button;
        std::string text;
        Run(ma, [&](CFncEditDlg& d) {
            button = Text(d, IDC_EDIT_IMPORT);
            d.SetDlgItemText(IDC_EDIT_DESCRIPTION, "改過");
            Click(d, IDC_EDIT_IMPORT);
            text = Text(d, IDC_EDIT_SOURCE) + "|" + Text(d, IDC_EDIT_DESCRIPTION);
        });
        EXPECT_EQ(button, "恢復預設");
        EXPECT_EQ(text, shipped ? "MA1:MA(C,5);|" : "X:C;|改過");
    }
}

TEST_F(FncEditDlgTest, PeriodDialogSetsTheExcludedPeriodsAndTheDefault)
{
    CFormula* kdj = m_library.Formula("KDJ");
    kdj->m_wExcludedPeriods = 1u << 3;
    kdj->m_nDefaultPeriod = 8;
    std::vector<int> shown;
    EXPECT_EQ(Run(
                  kdj,
                  [](CFncEditDlg& d) {
                      Click(d, IDC_EDIT_PERIODS);
                      Click(d, IDOK);
                  },
                  [&](CDialog& d) {
                      ASSERT_NE(dynamic_cast<CFmlPeriodDlg*>(&d), nullptr);
                      auto* combo = static_cast<CComboBox*>(d.GetDlgItem(IDC_PERIOD_DEFAULT));
                      shown = {static_cast<int>(d.IsDlgButtonChecked(IDC_PERIOD_FIRST_BOX + 1)), combo->GetCurSel(),
                               combo->GetCount()};
                      d.CheckDlgButton(IDC_PERIOD_FIRST_BOX + 1, 0);
                      d.CheckDlgButton(IDC_PERIOD_FIRST_BOX + 6, 1);  // "日線"
                      combo->SetCurSel(0);
                      Click(d, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(shown, (std::vector<int>{1, 6, 13}));
    EXPECT_EQ(kdj->m_wExcludedPeriods, 1u << 8);
    EXPECT_EQ(kdj->m_nDefaultPeriod, 2);
}

TEST_F(FncEditDlgTest, OkStampsTheFormulaAndDropsItsSavedParameters)
{
    CInstalledObject<CFmlParams> sets;
    CFormula* kdj = m_library.Formula("KDJ");
    CFormula* macd = m_library.Formula("MACD");
    const float values[1] = {3};
    for (const int period : {6, 8}) {
        sets->RecordValues(kdj, period, values);
        sets->RecordValues(macd, period, values);
    }
    const time32_t before = Time32Now();
    EXPECT_EQ(Run(kdj, [](CFncEditDlg& d) { Click(d, IDOK); }), IDOK);
    EXPECT_GE(kdj->m_tStamp, before);
    EXPECT_LE(kdj->m_tStamp, Time32Now());
    EXPECT_EQ(sets->FindItem(kdj, 6), nullptr);
    EXPECT_EQ(sets->FindItem(kdj, 8), nullptr);
    EXPECT_NE(sets->FindItem(macd, 8), nullptr);
}

TEST_F(FncEditDlgTest, EditFormulaSavesThroughTheLibraryAndAFailedSaveLosesNothing)
{
    CFormula* kdj = m_library.Formula("KDJ");
    const fs::path file = m_user / kFileUserFormula;
    // The main formula tree shows the edited description.
    CWnd host;
    host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 400), nullptr, 0);
    CFmlTreeWnd tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS, CRect(0, 0, 300, 400), &host, 1589));
    tree.InitTree(1);
    CFmlTreeWnd::SetMainTree(&tree);
    auto edit = [&](const char* source) {
        CDialog::ModalHook hook = [&](CDialog& d) {
            d.SetDlgItemText(IDC_EDIT_SOURCE, source);
            d.SetDlgItemText(IDC_EDIT_DESCRIPTION, source);
            Click(d, IDOK);
        };
        CDialog::SetModalHook(hook);
        const BOOL done = EditFormula(kdj, TRUE, TRUE);
        CDialog::SetModalHook({});
        return done;
    };
    auto storedSource = [&] {
        CFormulaTree stored;
        stored.LoadFile(file.string(), FALSE, FALSE);
        const CFormula* f = stored.FindFormula("KDJ", FML_INDICATOR);
        return f != nullptr ? f->m_strSource : std::string("(none)");
    };

    EXPECT_TRUE(edit("X:H;"));
    EXPECT_EQ(storedSource(), "X:H;");
    EXPECT_EQ(tree.GetItemText(tree.FindFormulaItem(kdj)).rfind("KDJ  X:H;", 0), 0u);
    EXPECT_FALSE(m_library.Library().m_bUserModified);

    // The temporary file cannot be made: the edit stays in the library, marked for a later save.
    fs::create_directories(file.string() + ".tmp");
    EXPECT_TRUE(edit("X:L;"));
    EXPECT_EQ(kdj->m_strSource, "X:L;");
    EXPECT_EQ(storedSource(), "X:H;");
    EXPECT_TRUE(m_library.Library().m_bUserModified);
    CFmlTreeWnd::SetMainTree(nullptr);
    host.DestroyWindow();
}

TEST_F(FncEditDlgTest, EditFormulaAsksBeforeASystemFormulaAndForItsPassword)
{
    struct {
        const char* name;
        int answer;
        bool passwordGiven;
        BOOL result;
    } const cases[] = {
        {"MA", IDNO, true, FALSE},
        {"MA", IDYES, true, TRUE},
        {"PWD", IDYES, false, FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GetRecordingUiSink().Clear();
        GetRecordingUiSink().SetMessageBoxAnswer(c.answer);
        SetPasswordPrompt(c.passwordGiven ? nullptr : +[](const std::string&, const std::string&, std::string&) {
            return false;
        });
        int opened = 0;
        CDialog::SetModalHook([&](CDialog& d) {
            ++opened;
            Click(d, IDOK);
        });
        EXPECT_EQ(EditFormula(m_library.Formula(c.name), TRUE, FALSE), c.result);
        CDialog::SetModalHook({});
        SetPasswordPrompt(nullptr);
        EXPECT_EQ(opened, c.result ? 1 : 0);
    }
}

TEST_F(FncEditDlgTest, TradingSystemEditorShowsItsSignals)
{
    CTradeSystem* t1 = static_cast<CTradeSystem*>(m_library.Formula("T1", FML_TRADESYSTEM));
    t1->m_strName.clear();  // a new trading system starts from the signal template
    t1->m_nPriceRule[1] = 9;
    std::string caption;
    std::vector<int> rules;
    std::vector<COLORREF> colours;
    tagWINDOW_PICTURE picture;
    std::string png;
    Run(t1, [&](CFncEditDlg& d) {
        d.GetWindowText(caption);
        EXPECT_TRUE(d.GetDlgItem(IDC_EDIT_SIGNAL_TABS)->IsWindowVisible());
        EXPECT_TRUE(d.GetDlgItem(IDC_EDIT_PARAM_STEP)->IsWindowVisible());
        EXPECT_FALSE(d.GetDlgItem(IDC_EDIT_AXIS_LINES)->IsWindowVisible());
        EXPECT_EQ(Text(d, IDC_EDIT_STOPS), "止損條件");
        EXPECT_EQ(Text(d, IDC_EDIT_SOURCE).rfind("ENTERLONG: ; {多頭買入} \r\nEXITLONG:", 0), 0u);
        auto* rule = static_cast<CComboBox*>(d.GetDlgItem(IDC_EDIT_PRICE_RULE));
        for (int s = 0; s < CTradeSystem::kSignalCount; ++s) {
            ShowSignal(d, s);
            rules.push_back(rule->GetCurSel());
        }
        ShowSignal(d, 2);
        rule->SetCurSel(3);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EDIT_PRICE_RULE, CBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(rule->GetSafeHwnd()));
        colours.assign(d.m_fields.m_crSignal, d.m_fields.m_crSignal + CTradeSystem::kSignalCount);
        ShowSignal(d, 0);
        d.SetDlgItemText(IDC_EDIT_NAME, "突破系統");
        Click(d, IDC_EDIT_COMPILE);
        picture = CWindowGrab::Grab(d);
        png = CWindowGrab::SavePng(d, m_dir.Path(), "formula-editor");
        if (getenv("LWUI_KEEP_GRABS") != nullptr) {
            const fs::path kept = fs::temp_directory_path() / "lwwidgets-grabs";
            fs::create_directories(kept);
            CWindowGrab::SavePng(d, kept.string(), "formula-editor");
        }
        EXPECT_EQ(d.m_fields.m_nPriceRule[2], 3);
    });
    EXPECT_EQ(caption, "交易系統算法編輯-(所屬公式組:交易)");
    EXPECT_EQ(rules, (std::vector<int>{5, 9, 5, 5}));
    EXPECT_EQ(colours, (std::vector<COLORREF>{255, 65280, 16711935, 16711680}));
    EXPECT_FALSE(png.empty());
    // The colour picker shows the first signal's red beside its name.
    ASSERT_GT(picture.cx, 0);
    int red = 0;
    for (int y = 0; y < picture.cy; ++y)
        for (int x = picture.cx / 2; x < picture.cx; ++x)
            red += picture.At(x, y) == RGB(255, 0, 0) ? 1 : 0;
    EXPECT_GT(red, 20);
}

TEST_F(FncEditDlgTest, NotesAndChineseNamesChangeTheWorkingCopy)
{
    CFormula* kdj = m_library.Formula("KDJ");
    kdj->m_strUsage = "舊用法";
    std::vector<std::string> titles;
    std::string chinese;
    std::string english;
    EXPECT_EQ(Run(
                  kdj,
                  [&](CFncEditDlg& d) {
                      Click(d, IDC_EDIT_USAGE);
                      Click(d, IDC_EDIT_PARAM_GUIDE);
                      d.SetDlgItemText(IDC_EDIT_SOURCE, "X:MA(CLOSE,5);");
                      Click(d, IDC_EDIT_CHINESE);
                      chinese = Text(d, IDC_EDIT_SOURCE);
                      Click(d, IDC_EDIT_CHINESE);
                      english = Text(d, IDC_EDIT_SOURCE);
                      Click(d, IDOK);
                  },
                  [&](CDialog& d) {
                      std::string caption;
                      d.GetWindowText(caption);
                      titles.push_back(caption + "=" + Text(d, IDC_INPUT_TEXTS_EDIT));
                      d.SetDlgItemText(IDC_INPUT_TEXTS_EDIT, titles.size() == 1 ? "  新用法\r\n" : "\r\n第一個參數");
                      Click(d, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(titles, (std::vector<std::string>{"用法註釋=舊用法", "KDJ 參數精靈="}));
    EXPECT_EQ(kdj->m_strUsage, "新用法");
    EXPECT_EQ(kdj->m_strParamGuide, "第一個參數");
    EXPECT_EQ(chinese, "X:簡單移動平均(收盤價,5);");
    EXPECT_EQ(english, "X:MA(CLOSE,5);");
    EXPECT_EQ(kdj->m_strSource, "X:MA(CLOSE,5);");
}

TEST_F(FncEditDlgTest, ChecksEnableTheFieldsTheyGovern)
{
    CFormula* kdj = m_library.Formula("KDJ");
    std::vector<BOOL> states;
    Run(kdj, [&](CFncEditDlg& d) {
        auto enabled = [&](int id) { return d.GetDlgItem(id)->IsWindowEnabled(); };
        states = {enabled(IDC_EDIT_PASSWORD), enabled(IDC_EDIT_AXIS_LINES), enabled(IDC_EDIT_MAIN_CHART)};
        Click(d, IDC_EDIT_PASSWORD_ON);
        Click(d, IDC_EDIT_OVERLAY);
        states.insert(states.end(), {static_cast<BOOL>(d.IsDlgButtonChecked(IDC_EDIT_PASSWORD_ON)),
                                     enabled(IDC_EDIT_PASSWORD), enabled(IDC_EDIT_AXIS_LINES),
                                     enabled(IDC_EDIT_LIMIT_COORDS), enabled(IDC_EDIT_MAIN_CHART)});
        Click(d, IDC_EDIT_PASSWORD_ON);
        states.push_back(enabled(IDC_EDIT_PASSWORD));
    });
    EXPECT_EQ(states, (std::vector<BOOL>{FALSE, TRUE, FALSE, TRUE, TRUE, FALSE, FALSE, TRUE, FALSE}));
}
