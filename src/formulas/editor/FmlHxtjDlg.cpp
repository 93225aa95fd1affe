#include "formulas/editor/FmlHxtjDlg.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <memory>

#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "app/WindowOpeners.h"
#include "chart/ChartColors.h"
#include "chart/KMemDC.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/ui/ClipboardText.h"
#include "foundation/ui/ListCtrlText.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/SysColor.h"
#include "platform/res/ResString.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/DateTimeDefs.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UiMessageMap.h"
#include "res/FormulaDialogRes.h"
#include "settings/ColorEntries.h"
#include "settings/pickers/SeleFmlDlg.h"
#include "settings/pickers/SeleStkBlkDlg.h"

namespace {

constexpr int kMargin = 3;            // between the list and the chart, and at the client's edges
constexpr int kDay = 86400;
constexpr int kValueSteps = 10;
constexpr int kLegendGap = 6;
constexpr int kIndicatorKinds = 64;   // the picker's indicators
constexpr const char* kTitle = "指標橫向分佈-";
constexpr const char* kStatNames[] = {"最大值", "最小值", "平均值", "中位數", "標準差", "總和"};

std::unique_ptr<CFmlHxtjDlg>& Instance()
{
    static std::unique_ptr<CFmlHxtjDlg> instance;
    return instance;
}

int YmdOf(time32_t t)
{
    std::tm tm{};
    return LocalTime32(t, &tm) ? (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday : 0;
}

SYSTEMTIME DayStart(int year, int month, int day)
{
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(year);
    st.wMonth = static_cast<WORD>(month);
    st.wDay = static_cast<WORD>(day);
    return st;
}

// The second line colour: the first is the chart text's colour in the usual schemes.
COLORREF BarColor() { return ChartColor(CLR_INDICATOR_LINE1 + 1); }

}  // namespace

BEGIN_MESSAGE_MAP(CFmlHxtjDlg, CModelessDialog)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_NOTIFY(LVN_GETDISPINFO, IDC_HXTJ_LIST, OnGetDispInfo)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_HXTJ_LIST, OnCustomDraw)
    ON_NOTIFY(NM_DBLCLK, IDC_HXTJ_LIST, OnListDoubleClick)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_HXTJ_DATE, OnDateChange)
    ON_BN_CLICKED(IDC_HXTJ_CHOOSE, OnChooseIndicator)
    ON_BN_CLICKED(IDC_HXTJ_UPDATE, UpdateIndicator)
    ON_BN_CLICKED(IDC_HXTJ_ADD_TO_BLOCK, OnAddToBlock)
    ON_BN_CLICKED(IDC_HXTJ_COPY, OnCopyList)
    ON_BN_CLICKED(IDC_HXTJ_PREV_DAY, OnPrevDay)
    ON_BN_CLICKED(IDC_HXTJ_NEXT_DAY, OnNextDay)
    ON_BN_CLICKED(IDC_HXTJ_AUTO_PLAY, OnAutoPlay)
    ON_BN_CLICKED(IDC_HXTJ_USE_PREVIOUS, ShowDay)
    ON_BN_CLICKED(IDC_HXTJ_LEAVE_OUT, ShowDay)
END_MESSAGE_MAP()

CFmlHxtjDlg::CFmlHxtjDlg(CWnd* pParent) : CModelessDialog(IDD_FML_HXTJ, 0, pParent), m_tDate(Time32Now()) {}

CFmlHxtjDlg::~CFmlHxtjDlg() = default;

CFmlHxtjDlg* CFmlHxtjDlg::GetInstance()
{
    return Instance().get();
}

void CFmlHxtjDlg::ReleaseInstance()
{
    std::unique_ptr<CFmlHxtjDlg>& instance = Instance();
    if (instance != nullptr)
        instance->DestroyModeless();
    instance.reset();
}

CFmlHxtjDlg* CFmlHxtjDlg::Open(CWnd* pParent, CStkBlock* block, const CCondition& condition, time32_t date)
{
    std::unique_ptr<CFmlHxtjDlg>& instance = Instance();
    if (instance == nullptr)
        instance = std::make_unique<CFmlHxtjDlg>(pParent);
    CFmlHxtjDlg& dialog = *instance;
    if (dialog.m_distribution.IsRunning())
        return &dialog;
    dialog.SetBlock(block);
    dialog.Condition() = condition;
    dialog.SetDate(date);
    if (dialog.GetSafeHwnd() != nullptr) {
        dialog.FillRangeBox();
        dialog.UpdateIndicator();
    } else if (!dialog.CreateModeless(FALSE)) {
        return nullptr;
    }
    dialog.ShowWindow(SW_RESTORE);
    return &dialog;
}

void CFmlHxtjDlg::SetDate(time32_t date)
{
    m_tDate = date;
    if (GetSafeHwnd() != nullptr)
        WriteDate(date);
}

void CFmlHxtjDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HXTJ_LIST, m_list);
}

BOOL CFmlHxtjDlg::OnInitDialog()
{
    CModelessDialog::OnInitDialog();
    auto* picker = static_cast<CDateTimeCtrl*>(GetDlgItem(IDC_HXTJ_DATE));
    const SYSTEMTIME range[2] = {DayStart(1970, 1, 2), DayStart(2038, 1, 1)};
    picker->SetRange(&range[0], &range[1]);
    WriteDate(m_tDate);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CRect client;
    m_list.GetClientRect(&client);
    const int shared = std::max(client.Width() - 49, 2) / 2;
    m_list.InsertColumn(0, "序", LVCFMT_RIGHT, 30);
    m_list.InsertColumn(1, "股票名稱", LVCFMT_LEFT, shared);
    m_list.InsertColumn(2, "指標數值", LVCFMT_RIGHT, shared);
    CheckRadioButton(IDC_HXTJ_USE_PREVIOUS, IDC_HXTJ_LEAVE_OUT,
                     m_nGapMode == CEstDataDistribute::kUsePrevious ? IDC_HXTJ_USE_PREVIOUS : IDC_HXTJ_LEAVE_OUT);
    FillRangeBox();
    UpdateIndicator();
    return TRUE;
}

void CFmlHxtjDlg::OnDestroy()
{
    KillTimer(kPlayTimer);
    m_bAutoPlay = FALSE;
    m_bDragging = false;
    CModelessDialog::OnDestroy();
}

// ---- range, date and computing --------------------------------------------------------------

void CFmlHxtjDlg::FillRangeBox()
{
    auto* box = static_cast<CComboBox*>(GetDlgItem(IDC_HXTJ_RANGE));
    box->ResetContent();
    int chosen = -1;
    auto add = [&](CStkBlock* block) {
        const int item = box->AddString(block->GetName().c_str());
        box->SetItemDataPtr(item, block);
        if (block == m_pBlock)
            chosen = item;
    };
    if (const CStkData* store = GetStkData())
        for (int t = 0; t < store->GetTypeCount(); ++t)
            if (const CStkType* type = store->GetType(t))
                for (int b = 0; b < type->GetBlockCount(); ++b)
                    if (CStkBlock* block = type->GetBlock(b))
                        add(block);
    if (chosen < 0 && m_pBlock != nullptr)
        add(m_pBlock);
    box->SetCurSel(chosen >= 0 ? chosen : 0);
}

CStkBlock* CFmlHxtjDlg::SelectedBlock() const
{
    const auto* box = static_cast<const CComboBox*>(GetDlgItem(IDC_HXTJ_RANGE));
    const int item = box->GetCurSel();
    return item >= 0 ? static_cast<CStkBlock*>(box->GetItemDataPtr(item)) : nullptr;
}

time32_t CFmlHxtjDlg::ReadDate() const
{
    long long t = 0;
    static_cast<const CDateTimeCtrl*>(GetDlgItem(IDC_HXTJ_DATE))->GetTime(t);
    return t > 0 ? static_cast<time32_t>(t) : m_tDate;
}

void CFmlHxtjDlg::WriteDate(time32_t date)
{
    m_tDate = date;
    static_cast<CDateTimeCtrl*>(GetDlgItem(IDC_HXTJ_DATE))->SetTime(static_cast<long long>(date));
}

void CFmlHxtjDlg::UpdateIndicator()
{
    // The run lets messages through: a second request waits for the first to end.
    if (m_distribution.IsRunning())
        return;
    m_pBlock = SelectedBlock();
    m_distribution.m_aBlocks.clear();
    if (m_pBlock != nullptr)
        m_distribution.m_aBlocks.push_back(m_pBlock);
    else
        m_distribution.SetStocks({});
    m_distribution.m_pFormula = m_condition.m_pFormula;
    m_distribution.m_nLine = m_condition.m_CondParam.m_nLine;
    m_distribution.SetParams(m_condition.m_nParamCount, m_condition.m_fParams);
    m_distribution.RunAll(m_evaluate);
    if (GetSafeHwnd() == nullptr)  // closed during the run
        return;
    SetWindowText((kTitle + m_distribution.GetTitle()).c_str());
    ShowDay();
}

void CFmlHxtjDlg::ShowDay()
{
    m_tDate = ReadDate();
    m_nGapMode = IsDlgButtonChecked(IDC_HXTJ_USE_PREVIOUS) == BST_CHECKED ? CEstDataDistribute::kUsePrevious
                                                                          : CEstDataDistribute::kLeaveOut;
    m_distribution.m_nGapMode = m_nGapMode;
    m_distribution.CalcDay(YmdOf(m_tDate));
    ++m_nShownDays;
    m_fHigh = m_distribution.m_fMax;
    m_fLow = m_distribution.m_fMin;
    m_nInBand = m_distribution.m_nValidCount;
    m_rows.clear();
    for (size_t i = 0; i < m_distribution.m_aValues.size(); ++i)
        m_rows.push_back({m_distribution.m_aValueStks[i], m_distribution.m_aValues[i], 0});
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const tagSTKINDI_VALUE& a, const tagSTKINDI_VALUE& b) { return a.fValue > b.fValue; });
    m_list.SetItemCount(static_cast<int>(m_rows.size()));
    UpdateSelection();
    Invalidate();
}

void CFmlHxtjDlg::StepDay(int direction)
{
    const time32_t old = ReadDate();
    time32_t date = old + direction * kDay;
    std::tm tm{};
    if (LocalTime32(date, &tm)) {
        if (tm.tm_wday == 0)
            date += (direction < 0 ? -2 : 1) * kDay;
        else if (tm.tm_wday == 6)
            date += (direction < 0 ? -1 : 2) * kDay;
    }
    if (date <= 0 || date > MakeTime(YmdOf(Time32Now()), 235959)) {
        m_tDate = old;
        return;
    }
    WriteDate(date);
    ShowDay();
}

void CFmlHxtjDlg::OnDateChange(NMHDR*, LRESULT*)
{
    if (YmdOf(ReadDate()) != YmdOf(m_tDate))
        ShowDay();
}

void CFmlHxtjDlg::OnPrevDay() { StepDay(-1); }
void CFmlHxtjDlg::OnNextDay() { StepDay(1); }

void CFmlHxtjDlg::OnAutoPlay()
{
    m_bAutoPlay = !m_bAutoPlay;
    CheckDlgButton(IDC_HXTJ_AUTO_PLAY, m_bAutoPlay ? BST_CHECKED : BST_UNCHECKED);
    if (m_bAutoPlay)
        SetTimer(kPlayTimer, kPlayPeriodMs, nullptr);
    else
        KillTimer(kPlayTimer);
}

void CFmlHxtjDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kPlayTimer)
        return;
    KillTimer(kPlayTimer);
    StepDay(1);
    if (m_bAutoPlay)
        SetTimer(kPlayTimer, kPlayPeriodMs, nullptr);
}

void CFmlHxtjDlg::OnChooseIndicator()
{
    CSeleFmlDlg picker(this);
    picker.SetKindFilter(kIndicatorKinds, 0);
    picker.ShowCondition(m_condition);
    if (picker.DoModal() == IDOK)
        m_condition.Copy(picker.GetCondition());
}

// ---- the band -------------------------------------------------------------------------------

void CFmlHxtjDlg::UpdateSelection()
{
    m_nInBand = 0;
    if (m_distribution.IsValid())
        for (int bin = m_distribution.BinOf(m_fLow); bin <= m_distribution.BinOf(m_fHigh); ++bin)
            m_nInBand += m_distribution.m_nBins[bin];
    int first = -1;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        m_rows[i].bInBand = m_fLow <= m_rows[i].fValue && m_rows[i].fValue <= m_fHigh ? 1 : 0;
        if (m_rows[i].bInBand != 0 && first < 0)
            first = static_cast<int>(i);
    }
    // The rows after the first one in the band come into view, the first one last so that it stays.
    if (first >= 0) {
        m_list.EnsureVisible(std::min(first + m_list.GetCountPerPage() - 1, static_cast<int>(m_rows.size()) - 1), FALSE);
        m_list.EnsureVisible(first, FALSE);
    }
    m_list.Invalidate();
}

std::string CFmlHxtjDlg::GetBandText() const
{
    const int valid = m_distribution.m_nValidCount;
    if (valid < 1)
        return {};
    return FormatStdString(LoadResString(IDS_HXTJ_BAND).c_str(), m_fLow, m_fHigh, m_nInBand, valid,
                           m_nInBand * 100.0 / valid);
}

CRect CFmlHxtjDlg::GetChartRect() const
{
    CRect client, list;
    GetClientRect(&client);
    m_list.GetWindowRect(&list);
    ScreenToClient(&list);
    return CRect(list.right + kMargin, list.top, client.right - kMargin, client.bottom - kMargin);
}

CPoint CFmlHxtjDlg::ClampToChart(CPoint point) const
{
    const CRect chart = GetChartRect();
    return CPoint(std::clamp(point.x, chart.left, chart.right - 1), std::clamp(point.y, chart.top, chart.bottom - 1));
}

void CFmlHxtjDlg::InvertBand()
{
    CClientDC dc(this);
    CRect band(std::min(m_ptStart.x, m_ptLast.x), std::min(m_ptStart.y, m_ptLast.y),
               std::max(m_ptStart.x, m_ptLast.x) + 1, std::max(m_ptStart.y, m_ptLast.y) + 1);
    dc.InvertRect(&band);
}

void CFmlHxtjDlg::OnLButtonDown(UINT, CPoint point)
{
    if (!GetChartRect().PtInRect(point))
        return;
    // The mouse is held, not the cursor confined: the band follows it inside the chart.
    SetCapture();
    m_bDragging = true;
    m_bBandDrawn = false;
    m_ptStart = m_ptLast = point;
}

void CFmlHxtjDlg::OnMouseMove(UINT, CPoint point)
{
    if (!m_bDragging)
        return;
    if (m_bBandDrawn)
        InvertBand();
    m_ptLast = ClampToChart(point);
    InvertBand();
    m_bBandDrawn = true;
}

void CFmlHxtjDlg::OnLButtonUp(UINT, CPoint point)
{
    if (!m_bDragging)
        return;
    m_bDragging = false;
    ReleaseCapture();
    if (m_bBandDrawn)
        InvertBand();
    m_bBandDrawn = false;
    m_ptLast = ClampToChart(point);
    if (!m_distribution.IsValid())
        return;
    const float a = YToValue(m_ptStart.y), b = YToValue(m_ptLast.y);
    m_fHigh = std::clamp(std::max(a, b), m_distribution.m_fMin, m_distribution.m_fMax);
    m_fLow = std::clamp(std::min(a, b), m_distribution.m_fMin, m_distribution.m_fMax);
    UpdateSelection();
    Invalidate();
}

float CFmlHxtjDlg::YToValue(int y)
{
    const CRect plot = GetPlotRect();
    const double span = double(m_distribution.m_fMax) - m_distribution.m_fMin;
    const int height = std::max<int>(plot.Height(), 1);
    return static_cast<float>(m_distribution.m_fMin + (plot.bottom - y) * (span / height));
}

// ---- the list -------------------------------------------------------------------------------

void CFmlHxtjDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT*)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    if ((item.mask & LVIF_TEXT) == 0 || item.iItem < 0 || item.iItem >= static_cast<int>(m_rows.size()))
        return;
    const tagSTKINDI_VALUE& row = m_rows[static_cast<size_t>(item.iItem)];
    std::string text;
    if (item.iSubItem == 0)
        text = std::to_string(item.iItem + 1);
    else if (item.iSubItem == 1)
        text = row.stk != nullptr ? row.stk->GetName() : std::string();
    else
        text = FormatStdString(std::fabs(row.fValue) >= 100000 ? "%.0f" : "%.2f", row.fValue);
    std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s", text.c_str());
}

void CFmlHxtjDlg::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    const auto row = static_cast<size_t>(draw->nmcd.dwItemSpec);
    switch (draw->nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        *pResult = CDRF_NOTIFYITEMDRAW;
        return;
    case CDDS_ITEMPREPAINT:
        if (row < m_rows.size() && m_rows[row].bInBand != 0) {
            draw->clrTextBk = ChartColor(CLR_HIGHLIGHT_BACK);
            draw->clrText = ChartColor(CLR_CHART_TEXT);
        }
        *pResult = CDRF_DODEFAULT;
        return;
    default:
        *pResult = CDRF_DODEFAULT;
        return;
    }
}

void CFmlHxtjDlg::OnListDoubleClick(NMHDR*, LRESULT*)
{
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || openers == nullptr)
        return;
    tagCHART_REQUEST request;
    request.pStk = m_rows[static_cast<size_t>(row)].stk;
    openers->OpenChartWindow(request);
}

void CFmlHxtjDlg::OnAddToBlock()
{
    std::vector<StkHandle> chosen;
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
        if (row < static_cast<int>(m_rows.size()))
            chosen.push_back(m_rows[static_cast<size_t>(row)].stk);
    if (chosen.empty()) {
        AfxMessageBox(LoadResString(IDS_HXTJ_SELECT_STOCKS));
        return;
    }
    CSeleStkBlkDlg picker(this);
    CStkBlock* block = picker.DoModal() == IDOK ? picker.GetSelectedBlock() : nullptr;
    if (block == nullptr)
        return;
    for (const StkHandle& stk : chosen)
        block->AddStk(stk, true);
    block->SetModified(true);
    if (CStkData* store = GetStkData())
        store->SaveModifiedBlocks();
    if (CWindowOpeners* openers = CWindowOpeners::Get())
        openers->BroadcastListReload();
}

void CFmlHxtjDlg::OnCopyList()
{
    if (!m_rows.empty())
        CopyTextToClipboard(ListCtrlToText(&m_list));
}

// ---- painting -------------------------------------------------------------------------------

void CFmlHxtjDlg::OnSize(UINT nType, int cx, int cy)
{
    CModelessDialog::OnSize(nType, cx, cy);
    if (m_list.GetSafeHwnd() == nullptr)
        return;
    CRect list;
    m_list.GetWindowRect(&list);
    ScreenToClient(&list);
    // The list keeps the client's height below its top, above the buttons under it.
    const int buttons = 24;
    m_list.MoveWindow(list.left, list.top, list.Width(), std::max(cy - list.top - buttons, 40));
    for (int id : {IDC_HXTJ_ADD_TO_BLOCK, IDC_HXTJ_COPY}) {
        CWnd* button = GetDlgItem(id);
        CRect rc;
        button->GetWindowRect(&rc);
        ScreenToClient(&rc);
        button->MoveWindow(rc.left, cy - buttons + 3, rc.Width(), rc.Height());
    }
    Invalidate();
}

const char* CFmlHxtjDlg::NumberFormat() const
{
    const float largest = std::max(std::fabs(m_distribution.m_fMax), std::fabs(m_distribution.m_fMin));
    return largest >= 10000 ? "%.0f" : "%.2f";
}

int CFmlHxtjDlg::ValueMargin(CDC& dc) const
{
    const float largest = std::max(std::fabs(m_distribution.m_fMax), std::fabs(m_distribution.m_fMin));
    return dc.GetTextExtent(FormatStdString(NumberFormat(), largest)).cx + 10;
}

CRect CFmlHxtjDlg::PlotRect(CDC& dc) const
{
    const CRect chart = GetChartRect();
    const int m = ValueMargin(dc);
    const int th = dc.GetTextExtent("0").cy;
    return CRect(chart.left + m, chart.top + 2 * th, chart.right - (m + 30), chart.bottom - (th + 5));
}

CRect CFmlHxtjDlg::GetPlotRect()
{
    CClientDC dc(this);
    CFont* old = dc.SelectObject(GetFont());
    const CRect plot = PlotRect(dc);
    dc.SelectObject(old);
    return plot;
}

void CFmlHxtjDlg::OnPaint()
{
    CPaintDC dc(this);
    const CRect chart = GetChartRect();
    CRect client;
    GetClientRect(&client);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    dc.FillSolidRect(chart.right, chart.top, client.right - chart.right, client.bottom - chart.top, face);
    dc.FillSolidRect(chart.left, chart.bottom, chart.Width(), client.bottom - chart.bottom, face);
    // Only the chart goes through the buffer: the rest of the client belongs to the controls.
    dc.IntersectClipRect(&chart);
    CKMemDC::Paint(&dc, [&](CDC* pDC) { PaintChart(*pDC); });
}

void CFmlHxtjDlg::PaintChart(CDC& dc)
{
    const CRect chart = GetChartRect();
    CFont* oldFont = dc.SelectObject(GetFont());
    dc.SetBkMode(TRANSPARENT);
    dc.FillSolidRect(&chart, ChartColor(CLR_CHART_BACK));
    dc.SetTextColor(ChartColor(CLR_CHART_TEXT));
    const std::string count = FormatStdString("有效股票數: %d", m_distribution.m_nValidCount);
    dc.TextOut(chart.CenterPoint().x - dc.GetTextExtent(count).cx / 2, chart.top + 2, count);
    if (m_distribution.IsValid()) {
        const char* format = NumberFormat();
        const CRect plot = PlotRect(dc);
        PaintHistogram(dc, plot, format);
        PaintLegend(dc, plot, format, ValueMargin(dc));
    }
    DrawSelectionText(dc);
    dc.SelectObject(oldFont);
}

void CFmlHxtjDlg::PaintHistogram(CDC& dc, const CRect& plot, const char* format)
{
    const int th = dc.GetTextExtent("0").cy;
    const double width = plot.Width(), height = plot.Height();
    const int largest = m_distribution.m_nMaxBinCount;
    CPen axisPen(PS_SOLID, 1, ChartColor(CLR_AXIS_LINE));
    CPen gridPen(PS_DOT, 1, ChartColor(CLR_AXIS_LINE));
    CPen* oldPen = dc.SelectObject(&axisPen);
    dc.MoveTo(plot.left, plot.top);
    dc.LineTo(plot.left, plot.bottom);
    dc.LineTo(plot.right, plot.bottom);
    dc.SetTextColor(ChartColor(CLR_AXIS_TEXT));
    const int step = largest / kValueSteps + 1;
    for (int i = 1; i <= kValueSteps && i * step <= largest; ++i) {
        const int x = plot.left + static_cast<int>(i * step * (width / largest));
        dc.MoveTo(x, plot.bottom);
        dc.LineTo(x, plot.bottom + 3);
        const std::string label = std::to_string(i * step);
        dc.TextOut(x - dc.GetTextExtent(label).cx / 2, plot.bottom + 3, label);
    }
    dc.SelectObject(&gridPen);
    auto valueLabel = [&](int y, float value) {
        const std::string label = FormatStdString(format, value);
        dc.TextOut(plot.left - 3 - dc.GetTextExtent(label).cx, y - th / 2, label);
    };
    for (int i = 1; i <= kValueSteps; ++i) {
        const int y = plot.bottom - static_cast<int>(i * (height / kValueSteps));
        dc.MoveTo(plot.left + 1, y);
        dc.LineTo(plot.right, y);
        valueLabel(y, m_distribution.m_fMin + m_distribution.m_fBinWidth * 5 * i);
    }
    valueLabel(plot.bottom, m_distribution.m_fMin);
    const double h = height / CEstDataDistribute::kBins;
    CPen barPen(PS_SOLID, std::max(1, static_cast<int>(h * 0.6)), BarColor());
    dc.SelectObject(&barPen);
    for (int i = 0; i < CEstDataDistribute::kBins; ++i) {
        const int count = m_distribution.m_nBins[i];
        if (count <= 0)
            continue;
        const int y = plot.bottom - static_cast<int>(h / 2 + i * h);
        dc.MoveTo(plot.left + 1, y);
        dc.LineTo(plot.left + 1 + static_cast<int>(count * (width / largest)), y);
    }
    dc.SelectObject(oldPen);
}

void CFmlHxtjDlg::PaintLegend(CDC& dc, const CRect& plot, const char* format, int margin)
{
    const int th = dc.GetTextExtent("0").cy;
    const CRect chart = GetChartRect();
    const float values[] = {m_distribution.m_fMax,    m_distribution.m_fMin,    m_distribution.m_fMean,
                            m_distribution.m_fMedian, m_distribution.m_fStdDev, m_distribution.m_fSum};
    const StkHandle holders[] = {m_distribution.m_pMaxStk, m_distribution.m_pMinStk};
    const int x = chart.right - (margin + 20);
    int y = plot.top + th;
    for (int i = 0; i < 6; ++i) {
        dc.SetTextColor(ChartColor(CLR_CHART_TEXT));
        dc.TextOut(x, y, kStatNames[i]);
        y += th;
        dc.SetTextColor(BarColor());
        dc.TextOut(x, y, FormatStdString(format, values[i]));
        y += th;
        if (i < 2 && holders[i] != nullptr) {
            dc.SetTextColor(ChartColor(CLR_CHART_TEXT));
            dc.TextOut(x, y, FormatStdString("(%s)", holders[i]->GetName().c_str()));
            y += th;
        }
        y += kLegendGap;
    }
}

void CFmlHxtjDlg::DrawSelectionText(CDC& dc)
{
    const std::string text = GetBandText();
    if (text.empty())
        return;
    const CRect chart = GetChartRect();
    const CSize size = dc.GetTextExtent(text);
    dc.FillSolidRect(chart.left, chart.top + 1, chart.Width(), size.cy + 2, ChartColor(CLR_CHART_BACK));
    dc.SetTextColor(ChartColor(CLR_CHART_TEXT));
    dc.TextOut(chart.CenterPoint().x - size.cx / 2, chart.top + 2, text);
}
