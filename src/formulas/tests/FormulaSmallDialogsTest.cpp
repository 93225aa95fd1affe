// The buy-signal dialog of an indicator and the report's refresh dialog, run modally with the
// test hook: what they offer, what they accept and what they refuse.
#include "formulas/IndiEnterDlg.h"
#include "formulas/IndiRefreshSettingDlg.h"

#include <gtest/gtest.h>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "FormulaTestSupport.h"
#include "formulas/Indicator.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ComboBoxDefs.h"
#include "res/FormulaDialogRes.h"

using namespace fmltest;

namespace {

// Builds an indicator with one output line per name; an empty name is allowed and leaves the line
// unnamed. The dialog receives a raw pointer, so the tests declare the indicator before the dialog
// and it is destroyed after it.
std::unique_ptr<CIndicator> IndicatorWith(std::initializer_list<const char*> lines)
{
    auto indicator = std::make_unique<CIndicator>();
    indicator->m_strName = "KD";
    for (const char* name : lines) {
        indicator->m_aResults.push_back(std::make_unique<CFormulaResultItem>());
        indicator->m_aResults.back()->m_strName = name;
    }
    return indicator;
}

// The cast is unchecked: the id must belong to a combo box that exists in the dialog.
CComboBox& Combo(CDialog& d, int id) { return *static_cast<CComboBox*>(d.GetDlgItem(id)); }

// Runs the dialog with the settings made in the hook, then OK; the result and the messages.
INT_PTR RunWith(CDialog& dialog, const std::function<void(CDialog&)>& set)
{
    // Clearing here means that the messages read after the call belong to this run alone.
    GetRecordingUiSink().Clear();
    return dlgtest::RunModal(dialog, [&](CDialog& d) {
        set(d);
        // OK is sent after the settings are made. If the dialog refuses them it stays open, and
        // the helper's result is then IDCANCEL, which is how the tests recognise a refusal.
        d.SendMessage(WM_COMMAND, IDOK);
    });
}

}  // namespace

TEST(IndiEnterDlg, OneLineOffersNumbersOnlyAndTheRecordIsWritten)
{
    auto single = IndicatorWith({"K"});
    CIndiEnterDlg dialog;
    dialog.SetIndicator(single.get());
    EXPECT_EQ(RunWith(dialog,
                      [](CDialog& d) {
                          EXPECT_EQ(Combo(d, IDC_ENTER_LINE).GetCount(), 1);
                          // The only line is the output line and cannot be compared with itself,
                          // so the operand lists are empty and a number has to be typed. With two
                          // lines the first operand offers both.
                          EXPECT_EQ(Combo(d, IDC_ENTER_FIRST).GetCount(), 0);
                          EXPECT_EQ(Combo(d, IDC_ENTER_SECOND).GetCount(), 0);
                          EXPECT_FALSE(d.GetDlgItem(IDC_ENTER_SECOND)->IsWindowVisible());
                          d.CheckDlgButton(IDC_ENTER_ON, 1);
                          Combo(d, IDC_ENTER_COMPARE).SetCurSel(3);  // "介於"
                          // SetCurSel does not notify the parent window, so the selection change
                          // is sent by hand. Without it the dialog would not know that "介於" needs
                          // a second operand and would leave that field hidden.
                          d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ENTER_COMPARE, CBN_SELCHANGE),
                                        reinterpret_cast<LPARAM>(d.GetDlgItem(IDC_ENTER_COMPARE)->GetSafeHwnd()));
                          EXPECT_TRUE(d.GetDlgItem(IDC_ENTER_SECOND)->IsWindowVisible());
                          EXPECT_EQ(dlgtest::Text(d, IDC_ENTER_BETWEEN), "與");
                          d.SetDlgItemText(IDC_ENTER_FIRST, "20");
                          d.SetDlgItemText(IDC_ENTER_SECOND, "80.5");
                      }),
              IDOK);
    // The indicator started without a condition record, so the dialog has to create one. Typed
    // text is stored as a number with the line flag at 0; 80.5 is exact as a float and can be
    // compared directly.
    ASSERT_NE(single->m_pCondParam, nullptr);
    EXPECT_EQ(single->m_bHasCondParam, 1);
    EXPECT_EQ(single->m_pCondParam->m_nCompare, 3);
    EXPECT_EQ(single->m_pCondParam->m_bFirstIsLine, 0);
    EXPECT_EQ(single->m_pCondParam->m_fFirst, 20.0f);
    EXPECT_EQ(single->m_pCondParam->m_fSecond, 80.5f);
}

TEST(IndiEnterDlg, LinesThatCannotBeOperandsAreRefused)
{
    // Each case needs a valid index for both lists: compare is the position in the list of
    // comparisons, firstLine the position in the list of operands.
    struct {
        const char* name;
        int compare;
        int firstLine;
    } const cases[] = {
        {"上穿 the output line itself", 4, 0},
        {"維持 a line as the count of periods", 6, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto kd = IndicatorWith({"K", ""});
        CIndiEnterDlg dialog;
        dialog.SetIndicator(kd.get());
        EXPECT_EQ(RunWith(dialog,
                          [&](CDialog& d) {
                              EXPECT_EQ(Combo(d, IDC_ENTER_FIRST).GetCount(), 2);
                              // A line without a name is labelled by its position counted from
                              // one, so index 1 reads as the second line.
                              std::string unnamed;
                              Combo(d, IDC_ENTER_LINE).GetLBText(1, unnamed);
                              EXPECT_EQ(unnamed, "第2條指標線");
                              d.CheckDlgButton(IDC_ENTER_ON, 1);
                              Combo(d, IDC_ENTER_COMPARE).SetCurSel(c.compare);
                              Combo(d, IDC_ENTER_FIRST).SetCurSel(c.firstLine);
                          }),
                  IDCANCEL);  // the dialog stayed open
        // Comparing the whole list also proves that the message appears once and not repeatedly.
        EXPECT_EQ(RecordedMessages(), std::vector<std::string>{"條件設定有誤"});
    }
}

TEST(IndiEnterDlg, ClearingTheCheckKeepsTheRecordSwitchedOff)
{
    auto kd = IndicatorWith({"K", "D"});
    kd->m_bHasCondParam = 1;
    kd->m_pCondParam = std::make_unique<CConditionParam>();
    kd->m_pCondParam->m_nCompare = 4;
    kd->m_pCondParam->m_bFirstIsLine = 1;
    // With the line flag set, this float is the index of a line and not a threshold: 1 means "D",
    // and the operand list is expected to open on entry 1.
    kd->m_pCondParam->m_fFirst = 1;
    CIndiEnterDlg dialog;
    dialog.SetIndicator(kd.get());
    EXPECT_EQ(RunWith(dialog,
                      [](CDialog& d) {
                          EXPECT_EQ(Combo(d, IDC_ENTER_FIRST).GetCurSel(), 1);  // the record's line
                          EXPECT_EQ(Combo(d, IDC_ENTER_COMPARE).GetCurSel(), 4);
                          d.CheckDlgButton(IDC_ENTER_ON, 0);
                      }),
              IDOK);
    // Only the flag is switched off. The record and its comparison remain, so the settings are not
    // lost with the check mark.
    EXPECT_EQ(kd->m_bHasCondParam, 0);
    ASSERT_NE(kd->m_pCondParam, nullptr);
    EXPECT_EQ(kd->m_pCondParam->m_nCompare, 4);
}

TEST(IndiRefreshSettingDlg, TheIntervalLiesFromZeroTo600Seconds)
{
    // Both limits are accepted, and the values just outside them are refused. Only the first pair
    // names its type, and the other entries take it from there.
    for (const auto& [typed, accepted] : {std::pair{"0", true}, {"600", true}, {"601", false}, {"-1", false}}) {
        SCOPED_TRACE(typed);
        CIndiRefreshSettingDlg dialog;
        // The starting value differs from all the typed ones, so a refused entry can be recognised
        // by the 30 that is still there.
        dialog.m_nInterval = 30;
        const INT_PTR result = RunWith(dialog, [&](CDialog& d) { d.SetDlgItemText(IDC_REFRESH_SECONDS, typed); });
        EXPECT_EQ(result, accepted ? IDOK : IDCANCEL);
        // The member is unsigned, so -1 has to be refused before conversion or it would become a
        // huge interval.
        EXPECT_EQ(dialog.m_nInterval, accepted ? static_cast<UINT>(std::stoi(typed)) : 30u);
        const std::vector<std::string> messages = RecordedMessages();
        EXPECT_EQ(messages.size(), accepted ? 0u : 1u);
        // The message must name the upper limit, so changing the limit means changing the text as
        // well.
        if (!accepted)
            EXPECT_NE(messages[0].find("600"), std::string::npos) << messages[0];
    }
}
