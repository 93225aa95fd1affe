/*
 * Runs the Gann window: it gathers the settings from its controls and passes them to the chart.
 * Edits and the date go through the data exchange into members, and Apply joins these with the
 * combo boxes' selections, hands the result to m_chart and has it laid out again. Notifications
 * can arrive before the chart control is attached, so Apply does nothing until it has a window.
 * One shared instance is built by the first Open and kept until ReleaseInstance.
 */
#include "analysis/market/dialogs/GannDlg.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "BaseObject/dialogs/DateExchange.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DateTimeDefs.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WinApp.h"
#include "res/GannRes.h"

BEGIN_MESSAGE_MAP(CGannDlg, CModelessDialog)
    ON_CBN_SELCHANGE(IDC_GANN_KIND, OnKindChange)
    ON_CBN_SELCHANGE(IDC_GANN_LABEL_MODE, Apply)
    ON_CBN_SELCHANGE(IDC_GANN_DATE_UNIT, Apply)
    ON_CBN_SELCHANGE(IDC_GANN_DIRECTION, Apply)
    ON_EN_CHANGE(IDC_GANN_START, OnEditChange)
    ON_EN_CHANGE(IDC_GANN_STEP, OnEditChange)
    ON_EN_CHANGE(IDC_GANN_RINGS, OnEditChange)
    ON_EN_CHANGE(IDC_GANN_SQUARE_RINGS, OnEditChange)
    ON_EN_CHANGE(IDC_GANN_ROTATION, OnEditChange)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_GANN_START_DATE, OnDateChange)
    ON_BN_CLICKED(IDC_GANN_ZOOM_IN, OnZoomIn)
    ON_BN_CLICKED(IDC_GANN_ZOOM_OUT, OnZoomOut)
    ON_BN_CLICKED(IDC_GANN_PAN, OnPan)
    ON_BN_CLICKED(IDC_GANN_LINES, OnLines)
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

constexpr int kWheelRings = 15;
constexpr int kOtherRings = 9;

std::unique_ptr<CGannDlg>& Instance()
{
    static std::unique_ptr<CGannDlg> instance;
    return instance;
}

// A whole number as the edit holds it, without the exchange's messages.
bool ReadsAsNumber(const std::string& text, long& value)
{
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    // The whole text must be used up: "12" passes, while "12a" and a lone "-" do not. Empty text
    // needs its own test, since there the end pointer already stands on the terminator.
    return !text.empty() && end && *end == '\0';
}

}  // namespace

CGannDlg::CGannDlg(CWnd* pParent) : CModelessDialog(IDD_GANN, 0, pParent), m_tStartDate(Time32Now()) {}

CGannDlg* CGannDlg::Open(CWnd* pParent)
{
    std::unique_ptr<CGannDlg>& instance = Instance();
    // pParent counts just when the object is built; later calls reuse the instance with its
    // settings. If the window cannot be created, the object stays and the next Open tries again.
    if (!instance) instance = std::make_unique<CGannDlg>(pParent);
    if (!instance->CreateModeless(FALSE)) return nullptr;
    instance->ShowWindow(SW_RESTORE);
    return instance.get();
}

CGannDlg* CGannDlg::GetInstance()
{
    return Instance().get();
}

void CGannDlg::ReleaseInstance()
{
    // The window is taken down while its object still exists; the reset then frees the object.
    if (Instance()) Instance()->DestroyModeless();
    Instance().reset();
}

void CGannDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GANN_LABEL_MODE, m_boxLabelMode);
    DDX_Control(pDX, IDC_GANN_KIND, m_boxKind);
    DDX_Control(pDX, IDC_GANN_DATE_UNIT, m_boxDateUnit);
    DDX_Control(pDX, IDC_GANN_DIRECTION, m_boxDirection);
    DDX_Control(pDX, IDC_GANN_ZOOM_IN, m_btnZoomIn);
    DDX_Control(pDX, IDC_GANN_ZOOM_OUT, m_btnZoomOut);
    DDX_Control(pDX, IDC_GANN_PAN, m_btnPan);
    DDX_Control(pDX, IDC_GANN_LINES, m_btnLines);
    // Members change only when every value passed, so a refused one applies nothing.
    UINT start = m_nStart, rings = m_nRings, squareRings = m_nSquareRings, rotation = m_nRotation;
    int step = m_nStep;
    time32_t date = m_tStartDate;
    DDX_Text(pDX, IDC_GANN_START, start);
    DDV_MinMaxUInt(pDX, start, 1, 100000);
    DDX_Text(pDX, IDC_GANN_STEP, step);
    DDV_MinMaxInt(pDX, step, -10000, 10000);
    DDX_Text(pDX, IDC_GANN_RINGS, rings);
    DDV_MinMaxUInt(pDX, rings, 1, 39);
    DDX_Text(pDX, IDC_GANN_SQUARE_RINGS, squareRings);
    DDV_MinMaxUInt(pDX, squareRings, 1, 39);
    DDX_Text(pDX, IDC_GANN_ROTATION, rotation);
    DDV_MinMaxUInt(pDX, rotation, 0, 360);
    DDX_DateTime32(pDX, IDC_GANN_START_DATE, date);
    // When the controls are being filled, the locals are mere copies of the members and there is
    // nothing to store.
    if (!pDX->m_bSaveAndValidate || pDX->Failed()) return;
    m_nStart = start;
    m_nStep = step;
    m_nRings = rings;
    m_nSquareRings = squareRings;
    m_nRotation = rotation;
    m_tStartDate = date;
}

BOOL CGannDlg::OnInitDialog()
{
    CModelessDialog::OnInitDialog();
    SetIcon(LoadIcon(AfxGetInstanceHandle(), IDI_GANN), TRUE);
    SetDatePickerRange(*this, IDC_GANN_START_DATE);
    // From here on the chart has a window, which is what OnEditChange and Apply wait for.
    m_chart.SubclassDlgItem(IDC_GANN_CHART, this);
    const struct {
        CMyButton& button;
        const char* tip;
        UINT picture;
    } buttons[] = {{m_btnZoomIn, "放大", IDB_GANN_ZOOM_IN},
                   {m_btnZoomOut, "縮小", IDB_GANN_ZOOM_OUT},
                   {m_btnPan, "平移", IDB_GANN_PAN_OFF},
                   {m_btnLines, "畫線", IDB_GANN_LINES_OFF}};
    for (const auto& b : buttons) {
        b.button.SetTooltip(b.tip);
        b.button.SetImage(b.picture);
    }
    // Apply passes the position in this list on as the kind, so the order must match the GANN_
    // constants. The other boxes are read by position too.
    FillBox(m_boxKind, {"四方形", "輪中輪", "六角形", "四分圖", "數字表", "偶數表"});
    FillBox(m_boxLabelMode, {"價格", "時間"});
    FillBox(m_boxDateUnit, {"日", "周", "月"});
    FillBox(m_boxDirection, {"逆時針", "順時針"});
    // Comes last, as it reads the filled boxes; it sets the rings for the first kind and leads to
    // the first drawing.
    OnKindChange();
    return TRUE;
}

void CGannDlg::FillBox(CComboBox& box, std::initializer_list<const char*> texts)
{
    for (const char* text : texts) box.AddString(text);
    // Selecting from code sends no CBN_SELCHANGE, so filling a box does not set off Apply.
    box.SetCurSel(0);
}

void CGannDlg::OnOK()
{
    // Enter redraws the chart from the values last accepted and leaves the window open, as the
    // base handler is not called.
    Apply();
}

void CGannDlg::OnKindChange()
{
    const int kind = m_boxKind.GetCurSel();
    // A change of kind replaces the ring count the user typed with the default for the new kind.
    m_nRings = kind == GANN_WHEEL || kind == GANN_HEXAGON ? kWheelRings : kOtherRings;
    for (const int id : {IDC_GANN_SQUARE_RINGS, IDC_GANN_ROTATION}) GetDlgItem(id)->EnableWindow(kind == GANN_WHEEL);
    // Once, also when the rings read the same as before.
    m_bSettingRings = true;
    // The edit sends EN_CHANGE before this call returns. The flag makes OnEditChange ignore it,
    // and the direct call below does the update instead.
    SetDlgItemInt(IDC_GANN_RINGS, m_nRings);
    m_bSettingRings = false;
    OnEditChange();
}

void CGannDlg::OnEditChange()
{
    if (!m_chart.GetSafeHwnd() || m_bSettingRings) return;  // the first exchange comes before the chart
    std::string text;
    long step = 0, start = 0;
    GetDlgItemText(IDC_GANN_STEP, text);
    // While a number is being typed the field may be empty or hold just "-"; returning here keeps
    // the exchange from answering that with a message.
    if (!ReadsAsNumber(text, step) || step == 0) return;
    GetDlgItemText(IDC_GANN_START, text);
    if (!ReadsAsNumber(text, start) || start <= 0) return;
    // The exchange still checks the ranges: a start of 200000 passes the tests above but is over
    // its limit of 100000, and then nothing is applied.
    if (UpdateData(TRUE)) Apply();
}

void CGannDlg::OnDateChange(NMHDR*, LRESULT* pResult)
{
    if (UpdateData(TRUE)) Apply();
    if (pResult) *pResult = 0;
}

void CGannDlg::Apply()
{
    if (!m_chart.GetSafeHwnd()) return;
    tagGANN_PARAMS params;
    // GetCurSel gives -1 when nothing is selected; that is taken as the first entry.
    params.nKind = std::max(0, m_boxKind.GetCurSel());
    params.bDateLabels = m_boxLabelMode.GetCurSel() == 1;
    params.bClockwise = m_boxDirection.GetCurSel() == 1;
    params.nRings = static_cast<int>(m_nRings);
    params.nStart = static_cast<int>(m_nStart);
    params.tStartDate = m_tStartDate;
    params.nStep = m_nStep;
    params.nDateUnit = std::max(0, m_boxDateUnit.GetCurSel());
    params.nSquareRings = static_cast<int>(m_nSquareRings);
    params.nRotation = static_cast<int>(m_nRotation);
    m_chart.SetParams(params);
    // Layout goes back to zoom 1 and a centred chart, so each applied change drops the user's zoom
    // and pan. Drawn lines stay.
    m_chart.Layout();
}

void CGannDlg::OnSize(UINT, int, int)
{
    Default();
    // WM_SIZE also comes while the window is being created, before the chart is attached.
    if (!m_chart.GetSafeHwnd()) return;
    CRect client, chart;
    GetClientRect(&client);
    m_chart.GetWindowRect(&chart);
    ScreenToClient(&chart);
    // The top-left corner keeps its place and the other two edges follow the window: a client area
    // of 800 by 600 puts them at 799 and 599.
    chart.right = client.right - 1;
    chart.bottom = client.bottom - 1;
    m_chart.MoveWindow(&chart);
    // The label font and the chart rectangle depend on the size, so the chart is laid out again.
    Apply();
}

void CGannDlg::OnPan()
{
    SetPanMode(!m_chart.IsPanMode());
}

void CGannDlg::OnLines()
{
    SetLineMode(!m_chart.IsLineMode());
}

// Panning and drawing never go together: turning one on turns the other off.
void CGannDlg::SetPanMode(bool on)
{
    m_chart.SetPanMode(on);
    CheckDlgButton(IDC_GANN_PAN, on ? BST_CHECKED : BST_UNCHECKED);
    m_btnPan.SetImage(on ? IDB_GANN_PAN_ON : IDB_GANN_PAN_OFF);
    // Line mode is switched off step by step here, because SetLineMode(false) would also remove
    // the drawn lines; this way they stay while the user pans.
    if (on && m_chart.IsLineMode()) {
        m_chart.SetLineMode(false);
        CheckDlgButton(IDC_GANN_LINES, BST_UNCHECKED);
        m_btnLines.SetImage(IDB_GANN_LINES_OFF);
    }
    // Leaving pan mode undoes the panning, and the zoom with it.
    if (!on) m_chart.ResetView();
}

void CGannDlg::SetLineMode(bool on)
{
    m_chart.SetLineMode(on);
    CheckDlgButton(IDC_GANN_LINES, on ? BST_CHECKED : BST_UNCHECKED);
    m_btnLines.SetImage(on ? IDB_GANN_LINES_ON : IDB_GANN_LINES_OFF);
    if (on && m_chart.IsPanMode()) {
        m_chart.SetPanMode(false);
        CheckDlgButton(IDC_GANN_PAN, BST_UNCHECKED);
        m_btnPan.SetImage(IDB_GANN_PAN_OFF);
        // Repeated here because pan mode was ended without SetPanMode(false), which would have
        // reset the view itself.
        m_chart.ResetView();
    }
    if (!on) {
        // A count of 0 is enough to drop the lines: painting stops at the count, and new lines
        // overwrite the old points.
        m_chart.SetLineCount(0);
        m_chart.Invalidate(FALSE);
    }
}
