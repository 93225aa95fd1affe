// The Y-axis dialog: which scales OK takes, and the follow-bars switch over the fixed values.
#include "chartview/dialogs/YAxisPropDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "res/ChartViewDialogRes.h"

namespace {

using dlgtest::Click;
using dlgtest::RunModal;

constexpr const char* kUnsound = "數值設定不合理，請重新設定";
// Same order as kEdits: maximum, minimum, major unit, minor unit. The expected lists below go by
// these positions.
constexpr int kChecks[] = {IDC_YAXIS_FIXED_MAX, IDC_YAXIS_FIXED_MIN, IDC_YAXIS_MAJOR_UNIT, IDC_YAXIS_MINOR_UNIT};
constexpr int kEdits[] = {IDC_YAXIS_MAX, IDC_YAXIS_MIN, IDC_YAXIS_MAJOR, IDC_YAXIS_MINOR};

// Takes the text of every recorded call without filtering, so an empty list means that the sink
// recorded none.
std::vector<std::string> BoxTexts()
{
    std::vector<std::string> texts;
    for (const auto& call : GetRecordingUiSink().Calls()) texts.push_back(call.text);
    return texts;
}

class YAxisPropDlgTest : public ::testing::Test {
protected:
    void SetUp() override { GetRecordingUiSink().Clear(); }
    void TearDown() override { GetRecordingUiSink().Clear(); }
};

// A fixed end needs a maximum above the minimum, so 50 over 50 and 50 over 60 are refused. A major
// unit of 0 is refused just when that unit is fixed. The last case has both an empty range and no
// unit, and passes because the scale follows the bars.
TEST_F(YAxisPropDlgTest, OkTakesOnlyASoundScale)
{
    struct Case {
        const char* name;
        int fixedMax, fixedMin, majorUnit, followBars;
        float max, min, major;
        bool accepted;
    };
    const Case cases[] = {
        {"fixed maximum equal to the minimum", 1, 0, 0, 0, 50, 50, 1, false},
        {"fixed minimum above the maximum", 0, 1, 0, 0, 50, 60, 1, false},
        {"fixed range", 1, 1, 0, 0, 60, 50, 1, true},
        {"no unit, none fixed", 0, 0, 0, 0, 60, 50, 0, true},
        {"no unit, major unit fixed", 0, 0, 1, 0, 60, 50, 0, false},
        {"major unit fixed", 0, 0, 1, 0, 60, 50, 0.5f, true},
        {"following the bars without a unit", 0, 0, 0, 1, 50, 50, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GetRecordingUiSink().Clear();
        // A new dialog for each case, so no field carries over from the one before.
        CYAxisPropDlg dlg;
        dlg.m_bFixedMax = c.fixedMax;
        dlg.m_bFixedMin = c.fixedMin;
        dlg.m_bMajorUnit = c.majorUnit;
        dlg.m_bFollowBars = c.followBars;
        dlg.m_fMax = c.max;
        dlg.m_fMin = c.min;
        dlg.m_fMajorUnit = c.major;
        // A refused OK leaves the dialog open, and the run then ends with IDCANCEL.
        const INT_PTR result = RunModal(dlg, [](CDialog& d) { Click(d, IDOK); });
        EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL);
        EXPECT_EQ(BoxTexts(), c.accepted ? std::vector<std::string>{} : std::vector<std::string>{kUnsound});
    }
}

// Clicks the follow switch on and off again and looks at the controls before, between and after.
// Switching it off enables the controls but does not bring the cleared flags back.
TEST_F(YAxisPropDlgTest, FollowingTheBarsClearsAndDisablesTheFixedValues)
{
    CYAxisPropDlg dlg;
    dlg.m_bFixedMax = dlg.m_bFixedMin = dlg.m_bMajorUnit = 1;
    dlg.m_fMax = 60;
    dlg.m_fMin = 50;
    dlg.m_fMajorUnit = 2;
    struct Seen {
        std::vector<UINT> checked;
        std::vector<bool> enabled;
    };
    std::vector<Seen> seen;
    const INT_PTR result = RunModal(dlg, [&](CDialog& d) {
        // Records the four checks first and then the four edits, which gives the eight enabled
        // entries compared below.
        auto look = [&] {
            Seen s;
            for (int id : kChecks) s.checked.push_back(d.IsDlgButtonChecked(id));
            for (int id : kChecks) s.enabled.push_back(d.GetDlgItem(id)->IsWindowEnabled() != FALSE);
            for (int id : kEdits) s.enabled.push_back(d.GetDlgItem(id)->IsWindowEnabled() != FALSE);
            seen.push_back(s);
        };
        look();
        Click(d, IDC_YAXIS_FOLLOW_BARS);
        look();
        Click(d, IDC_YAXIS_FOLLOW_BARS);
        look();
        Click(d, IDOK);
    });
    ASSERT_EQ(seen.size(), 3u);
    const std::vector<bool> allOn(8, true), allOff(8, false);
    // The fourth flag, the minor unit, is 0 from the start because the test does not set it.
    EXPECT_EQ(seen[0].checked, (std::vector<UINT>{1, 1, 1, 0}));
    EXPECT_EQ(seen[0].enabled, allOn);
    EXPECT_EQ(seen[1].checked, (std::vector<UINT>{0, 0, 0, 0}));
    EXPECT_EQ(seen[1].enabled, allOff);
    EXPECT_EQ(seen[2].checked, (std::vector<UINT>{0, 0, 0, 0}));  // the flags stay cleared
    EXPECT_EQ(seen[2].enabled, allOn);
    EXPECT_EQ(result, IDOK);
    // The flags are 0 or 1, so a sum of 0 means that each of the three was written back as
    // cleared.
    EXPECT_EQ(dlg.m_bFixedMax + dlg.m_bFixedMin + dlg.m_bMajorUnit, 0);
    EXPECT_EQ(dlg.m_bFollowBars, 0);
    // Just the flags are cleared; the maximum of 60 survives although its edit was disabled in
    // between.
    EXPECT_FLOAT_EQ(dlg.m_fMax, 60);
}

// Here the switch is on before the dialog opens, so the fixed values must be off without a click.
// The edit is read before OK, while the dialog still exists.
TEST_F(YAxisPropDlgTest, OpenedFollowingTheBarsTheFixedValuesAreOffAtOnce)
{
    CYAxisPropDlg dlg;
    dlg.m_bFixedMax = dlg.m_bMajorUnit = 1;
    dlg.m_bFollowBars = 1;
    dlg.m_fMax = 60;
    dlg.m_fMin = 50;
    bool editEnabled = true;
    RunModal(dlg, [&](CDialog& d) {
        editEnabled = d.GetDlgItem(IDC_YAXIS_MAJOR)->IsWindowEnabled() != FALSE;
        Click(d, IDOK);
    });
    EXPECT_FALSE(editEnabled);
    EXPECT_EQ(dlg.m_bFixedMax + dlg.m_bMajorUnit, 0);
    EXPECT_TRUE(BoxTexts().empty());  // a major unit of 0 while the unit is not fixed
}

}  // namespace
