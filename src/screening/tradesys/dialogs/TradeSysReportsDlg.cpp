/*
 * Shows finished trading-system tests as a sortable table with a row per series, sliders that find
 * a series by its parameters, and a report view. SetRange and SetTests must come before the window
 * is made, since OnInitDialog builds the entry box, title and sliders from them. m_rows holds the
 * displayed order of one test's series, and the list fetches its texts from it on demand.
 * Selecting a row moves the sliders and moving a slider selects a row, with m_nSliderPos
 * remembering the last positions. Tests and series are plain pointers that are not freed here.
 */
#include "screening/tradesys/dialogs/TradeSysReportsDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "BaseObject/Stk.h"
#include "formulas/TradeSystem.h"
#include "foundation/NumberText.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/SystemHelpers.h"
#include "foundation/ui/ClipboardText.h"
#include "platform/res/ResString.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/UiMessageMap.h"
#include "res/TradeSysDialogRes.h"
#include "screening/tradesys/TradeDate.h"
#include "screening/tradesys/TradeSysCompare.h"
#include "screening/tradesys/TradeSysTest.h"
#include "screening/tradesys/dialogs/TradeDetailWindow.h"
#include "screening/tradesys/dialogs/TradeSysChart.h"

namespace {

// Header boxes, list columns and the message map's command range all count with this, so the
// header ids must be consecutive.
constexpr int kColumns = 12;
constexpr UINT IDS_PERIOD_NAMES = 63110;
constexpr UINT IDS_DATE = 62402;
constexpr const char* kCopyHead =
    "\r\n序號/指標參數\t總收益率(%)\t平均收益(%)\t去頂收益(%)\t盈利平均(%)\t虧損平均(%)\t最大收益(%)\t最大虧損(%)"
    "\t總交易數(次)\t盈利交易(次)\t虧損交易(次)\t盈虧係數(%)\r\n";

// Steps of a parameter's range, and the step of a value: one more for a fraction left above 0.01.
int StepOf(float value, const tagFML_PARAM& param)
{
    // A parameter without a positive step has no steps to count, and the division below needs one.
    if (param.fStep <= 0) return 0;
    const float steps = (value - param.fMin) / param.fStep;
    // With minimum 5 and step 2, value 9 gives 2, and value 10 gives 2.5 and so 3. The 0.01
    // allowance keeps a small rounding error of the division from adding a step.
    const int whole = static_cast<int>(steps);
    return whole + (steps - static_cast<float>(whole) > 0.01f ? 1 : 0);
}

int TruncatedStep(float value, const tagFML_PARAM& param)
{
    // Drops any fraction: minimum 5, step 2 and value 10 give 2. A parameter without a step gives
    // 0, which is also the one position its slider has.
    return param.fStep > 0 ? static_cast<int>((value - param.fMin) / param.fStep) : 0;
}

// "虧損平均(%)" and "最大虧損(%)" sort the most negative first.
bool SortsAscending(int header)
{
    return header == 0 || header == 5 || header == 7;
}

}  // namespace

BEGIN_MESSAGE_MAP(CTradeSysReportsDlg, CDialog)
    ON_WM_DESTROY()
    ON_WM_HSCROLL()
    ON_CBN_SELCHANGE(IDC_TSR_ENTRIES, OnSelChangeEntry)
    ON_COMMAND_RANGE(IDC_TSR_FIRST_HEADER, IDC_TSR_FIRST_HEADER + kColumns - 1, OnHeader)
    ON_COMMAND_RANGE(IDC_TSR_LIST_MODE, IDC_TSR_LIST_MODE + 2, OnViewMode)
    ON_BN_CLICKED(IDC_TSR_AVERAGE, OnAverage)
    ON_BN_CLICKED(IDC_TSR_DETAILS, OnDetails)
    ON_BN_CLICKED(IDC_TSR_COPY, OnCopy)
    ON_BN_CLICKED(IDC_TSR_CLOSE, OnClose)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_TSR_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_TSR_LIST, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_TSR_LIST, OnDblClk)
END_MESSAGE_MAP()

CTradeSysReportsDlg::CTradeSysReportsDlg(CWnd* pParent) : CDialog(IDD_TRADESYS_REPORTS, pParent) {}

void CTradeSysReportsDlg::SetRange(time32_t tBegin, time32_t tEnd, int nPeriodKind)
{
    m_tBegin = tBegin;
    m_tEnd = tEnd;
    m_nPeriodKind = nPeriodKind;
}

// Takes over the vector but not the tests in it: they and pAverage must live until the dialog has
// closed. pAverage may be null, and ListTest then keeps to the current test.
void CTradeSysReportsDlg::SetTests(StkHandle stk, std::vector<CTradeSysTest*> tests, CTradeSysTest* pAverage)
{
    m_stk = std::move(stk);
    m_tests = std::move(tests);
    m_pAverage = pAverage;
}

void CTradeSysReportsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TSR_LIST, m_list);
}

BOOL CTradeSysReportsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    GetDlgItem(IDC_TSR_REPORT)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_TSR_AVERAGE)->ShowWindow(SeveralStocks() ? SW_SHOW : SW_HIDE);
    CheckDlgButton(IDC_TSR_LIST_MODE, BST_CHECKED);
    RECT a{}, b{}, c{};
    GetDlgItem(IDC_TSR_FIRST_HEADER)->GetWindowRect(&a);
    GetDlgItem(IDC_TSR_FIRST_HEADER + 1)->GetWindowRect(&b);
    GetDlgItem(IDC_TSR_FIRST_HEADER + 2)->GetWindowRect(&c);
    // Column widths come from the distances between the header boxes, to keep the two in line.
    // Left edges at 10, 130 and 190 give 115 for the first column and 60 for each other one, so
    // the boxes from the second on should be evenly spaced.
    m_list.InsertColumn(0, "", LVCFMT_LEFT, b.left - a.left - 5);
    for (int i = 1; i < kColumns; ++i) m_list.InsertColumn(i, "", LVCFMT_RIGHT, c.left - b.left);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    auto* box = static_cast<CComboBox*>(GetDlgItem(IDC_TSR_ENTRIES));
    for (CTradeSysTest* test : m_tests) {
        // A test without ready results gets no entry.
        if (!test || !test->m_bResultsReady) continue;
        std::string text = SeveralStocks() ? (test->m_spStk ? test->m_spStk->GetName() : std::string())
                                           : (test->m_pFormula ? test->m_pFormula->m_strName + " - " + test->m_pFormula->m_strDescription
                                                               : std::string());
        // With one security the text holds at least the dash, so this drops just a test without a
        // formula; with several it drops a test whose security is missing or nameless.
        if (text.empty()) continue;
        // m_finished and the box grow together, so a box index is also an index into m_finished,
        // as EntryTest relies on. A box that sorted its strings would break this.
        m_finished.push_back(test);
        box->SetItemDataPtr(box->AddString(text.c_str()), test);
    }
    m_strTitle = "測試結果-[" + LoadStringEx(IDS_PERIOD_NAMES + m_nPeriodKind) + "]";
    if (!SeveralStocks()) m_strTitle += "[" + m_stk->GetName() + "]";
    const std::string format = LoadStringEx(IDS_DATE);
    m_strTitle += "(" + FormatTradeDate(m_tBegin, format.c_str()) + "-" + FormatTradeDate(m_tEnd, format.c_str()) + ")";
    SetWindowText(m_strTitle.c_str());
    // With several securities the formula is taken once, from the last test, and ApplyEntry leaves
    // it alone. With one security each entry brings its own formula, and ApplyEntry sets up the
    // sliders again.
    if (SeveralStocks() && !m_tests.empty() && m_tests.back()) {
        m_pFormula = m_tests.back()->m_pFormula;
        SetupSliders();
    }
    box->SetCurSel(0);
    ApplyEntry();
    // ApplyEntry has already sorted and selected by the earlier column. Sorting moves the series
    // but not the selection, so the top row is selected again afterwards.
    m_nSortColumn = 1;
    CheckDlgButton(IDC_TSR_FIRST_HEADER + 1, BST_CHECKED);
    Sort();
    SelectRow(0);
    return TRUE;
}

// With no finished test even entry 0 is out of range, and the null result makes Refill empty the
// list.
CTradeSysTest* CTradeSysReportsDlg::EntryTest() const
{
    return m_nEntry >= 0 && m_nEntry < static_cast<int>(m_finished.size()) ? m_finished[static_cast<size_t>(m_nEntry)]
                                                                            : nullptr;
}

// Tells which test the list's rows come from, so that SeriesIndex looks for a row's series in the
// right one.
CTradeSysTest* CTradeSysReportsDlg::ListTest() const
{
    return m_bAverage && m_pAverage ? m_pAverage : m_pCurrentTest;
}

void CTradeSysReportsDlg::OnSelChangeEntry()
{
    // Without a selection the box answers -1, which becomes the first entry.
    m_nEntry = std::max(static_cast<const CComboBox*>(GetDlgItem(IDC_TSR_ENTRIES))->GetCurSel(), 0);
    ApplyEntry();
}

void CTradeSysReportsDlg::ApplyEntry()
{
    // In average mode the rows stay as they are, and a new entry matters to the report alone,
    // which shows the series at the same index in that entry's test.
    if (!m_bAverage) {
        m_pCurrentTest = EntryTest();
        if (!SeveralStocks() && m_pCurrentTest) {
            m_pFormula = m_pCurrentTest->m_pFormula;
            SetupSliders();
        }
        Refill(m_pCurrentTest);
    }
    if (m_nViewMode == kReportMode) ShowReport(EntryTest(), m_nSeriesIndex);
}

void CTradeSysReportsDlg::SetupSliders()
{
    // A formula with more parameters than sliders shows the first kSliders of them; without a
    // formula all are hidden.
    const int shown = m_pFormula ? std::min<int>(kSliders, m_pFormula->m_nParamCount) : 0;
    for (int n = 0; n < kSliders; ++n) {
        GetDlgItem(IDC_TSR_FIRST_PARAM + n)->ShowWindow(n < shown ? SW_SHOW : SW_HIDE);
        auto* slider = static_cast<CSliderCtrl*>(GetDlgItem(IDC_TSR_FIRST_SLIDER + n));
        slider->ShowWindow(n < shown ? SW_SHOW : SW_HIDE);
        if (n >= shown) continue;
        const tagFML_PARAM& param = m_pFormula->m_aParam[n];
        // One position per step: a parameter from 5 to 20 in steps of 5 gets the range 0 to 3.
        slider->SetRange(0, StepOf(param.fMax, param), TRUE);
    }
}

void CTradeSysReportsDlg::Refill(const CTradeSysTest* test)
{
    // A null test leaves the list empty. Rows start in the test's own order, which the stable sort
    // keeps among equals.
    m_rows.clear();
    for (int i = 0; test && i < test->GetSeriesCount(); ++i) m_rows.push_back(test->GetSeries(i));
    m_list.SetItemCount(static_cast<int>(m_rows.size()));
    Sort();
    SelectRow(0);
}

void CTradeSysReportsDlg::Sort()
{
    const int header = m_nSortColumn;
    // The comparison numbers its columns differently from the headers: header 0 becomes column 1
    // and any other moves up by two, so header 1 compares column 3 and header 11 column 13.
    const int column = header == 0 ? 1 : header + 2;
    const bool ascending = SortsAscending(header);
    // Rows that compare equal keep their earlier order, so sorting by one header and then another
    // leaves ties in the order of the first.
    std::stable_sort(m_rows.begin(), m_rows.end(), [column, ascending](const CTradeSeries* a, const CTradeSeries* b) {
        return (ascending ? CompareSeriesAscending(a, b, column) : CompareSeriesDescending(a, b, column)) < 0;
    });
    m_list.Invalidate();
}

void CTradeSysReportsDlg::SelectRow(int row)
{
    // Old selections are cleared before the range check, so a row out of range, such as 0 in an
    // empty list, leaves nothing selected.
    for (int r = m_list.GetNextItem(-1, LVNI_SELECTED); r >= 0; r = m_list.GetNextItem(r, LVNI_SELECTED))
        m_list.SetItemState(r, 0, LVIS_SELECTED);
    if (row < 0 || row >= GetRowCount()) return;
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.EnsureVisible(row, FALSE);
    m_pCurrentSeries = m_rows[static_cast<size_t>(row)];
    m_nSeriesIndex = std::max(SeriesIndex(ListTest(), m_pCurrentSeries), 0);
    MoveSliders();
}

// Compares addresses, so a series with the same parameters in another test is not a match; -1
// means not found.
int CTradeSysReportsDlg::SeriesIndex(const CTradeSysTest* test, const CTradeSeries* series) const
{
    for (int i = 0; test && i < test->GetSeriesCount(); ++i)
        if (test->GetSeries(i) == series) return i;
    return -1;
}

void CTradeSysReportsDlg::MoveSliders()
{
    if (!m_pFormula || !m_pCurrentSeries) return;
    for (int n = 0; n < std::min<int>(kSliders, m_pFormula->m_nParamCount); ++n) {
        // The position is remembered along with the move; otherwise the next scroll message would
        // count this slider as changed by the user.
        m_nSliderPos[n] = StepOf(m_pCurrentSeries->m_fParams[n], m_pFormula->m_aParam[n]);
        static_cast<CSliderCtrl*>(GetDlgItem(IDC_TSR_FIRST_SLIDER + n))->SetPos(m_nSliderPos[n]);
    }
}

// The message's arguments are not used: all shown sliders are read, and a message that moved none
// of them, such as the one ending a drag, goes no further.
void CTradeSysReportsDlg::OnHScroll(UINT, UINT, CScrollBar*)
{
    if (!m_pFormula) return;
    const int shown = std::min<int>(kSliders, m_pFormula->m_nParamCount);
    bool changed = false;
    for (int n = 0; n < shown; ++n) {
        const int pos = static_cast<CSliderCtrl*>(GetDlgItem(IDC_TSR_FIRST_SLIDER + n))->GetPos();
        changed = changed || pos != m_nSliderPos[n];
        m_nSliderPos[n] = pos;
    }
    if (!changed) return;
    const CTradeSysTest* test = m_bAverage && m_pAverage ? m_pAverage : m_nViewMode == kReportMode ? EntryTest() : m_pCurrentTest;
    if (!test || test->GetSeriesCount() == 0) return;
    // Positions that no series has fall back on the first series.
    int match = 0;
    for (int i = 0; i < test->GetSeriesCount(); ++i) {
        const CTradeSeries* series = test->GetSeries(i);
        bool all = true;
        // Parameters beyond the sliders are not compared, and the first match in the test's order
        // wins. With minimum 5, step 5 and minimum 1, step 1, sliders at 2 and 0 match a series
        // with 15 and 1.
        for (int n = 0; n < shown && all; ++n) all = TruncatedStep(series->m_fParams[n], m_pFormula->m_aParam[n]) == m_nSliderPos[n];
        if (all) {
            match = i;
            break;
        }
    }
    m_nSeriesIndex = match;
    if (m_nViewMode == kReportMode) {
        ShowReport(test, match);
        return;
    }
    // match counts in the test's order while the list is sorted, so the row is found again by
    // pointer: series 4 may well stand in row 0.
    const auto it = std::find(m_rows.begin(), m_rows.end(), test->GetSeries(match));
    if (it == m_rows.end()) return;
    const int row = static_cast<int>(it - m_rows.begin());
    for (int r = m_list.GetNextItem(-1, LVNI_SELECTED); r >= 0; r = m_list.GetNextItem(r, LVNI_SELECTED))
        m_list.SetItemState(r, 0, LVIS_SELECTED);
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.EnsureVisible(row, FALSE);
    m_pCurrentSeries = m_rows[static_cast<size_t>(row)];
}

void CTradeSysReportsDlg::ShowReport(const CTradeSysTest* test, int index)
{
    // A null test or an index outside it falls back on the current series, which OnViewMode asks
    // for with null and -1. With neither, the text is cleared.
    CTradeSeries* series = test && index >= 0 && index < test->GetSeriesCount() ? test->GetSeries(index) : m_pCurrentSeries;
    SetDlgItemText(IDC_TSR_REPORT, series ? series->GetReport(8).c_str() : "");
}

std::string CTradeSysReportsDlg::GetReportText() const
{
    char text[65536] = {};
    GetDlgItemText(IDC_TSR_REPORT, text, sizeof text);
    return text;
}

void CTradeSysReportsDlg::OnHeader(UINT nID)
{
    const int header = static_cast<int>(nID) - IDC_TSR_FIRST_HEADER;
    // The boxes are set before the test for the same column, so a second click on the sorted
    // header leaves it checked; it does not reverse the order.
    for (int i = 0; i < kColumns; ++i) CheckDlgButton(IDC_TSR_FIRST_HEADER + i, i == header ? BST_CHECKED : BST_UNCHECKED);
    if (header == m_nSortColumn) return;
    m_nSortColumn = header;
    Sort();
}

void CTradeSysReportsDlg::OnViewMode(UINT nID)
{
    // The mode is the id's offset from the list button, so the three ids must be consecutive and
    // in the order of the mode constants.
    const int mode = static_cast<int>(nID) - IDC_TSR_LIST_MODE;
    if (mode == m_nViewMode) return;
    m_nViewMode = mode;
    ShowMode();
    if (m_nViewMode != kReportMode) return;
    // With the average on, the report belongs to one entry's test, so it starts at the first
    // entry; otherwise the current series is reported as it stands.
    if (m_bAverage) {
        static_cast<CComboBox*>(GetDlgItem(IDC_TSR_ENTRIES))->SetCurSel(0);
        m_nEntry = 0;
        ApplyEntry();
    } else {
        ShowReport(nullptr, -1);
    }
}

void CTradeSysReportsDlg::ShowMode()
{
    const bool list = m_nViewMode == kListMode;
    for (int i = 0; i < kColumns; ++i) GetDlgItem(IDC_TSR_FIRST_HEADER + i)->ShowWindow(list ? SW_SHOW : SW_HIDE);
    m_list.ShowWindow(list ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_TSR_REPORT)->ShowWindow(m_nViewMode == kReportMode ? SW_SHOW : SW_HIDE);
    // With the average on over several securities the entry box serves the report; otherwise it
    // goes with the list. The average button is hidden in the report view, so the mode cannot be
    // switched there.
    const bool box = SeveralStocks() && m_bAverage ? m_nViewMode == kReportMode : list;
    GetDlgItem(IDC_TSR_ENTRIES)->ShowWindow(box ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_TSR_AVERAGE)->ShowWindow(SeveralStocks() && m_nViewMode != kReportMode ? SW_SHOW : SW_HIDE);
}

void CTradeSysReportsDlg::OnAverage()
{
    m_bAverage = IsDlgButtonChecked(IDC_TSR_AVERAGE) == BST_CHECKED ? 1 : 0;
    ShowMode();
    if (m_bAverage) Refill(m_pAverage);
    else ApplyEntry();
}

void CTradeSysReportsDlg::OnDetails()
{
    std::vector<CTradeSeries*> series;
    int openTradeMode = 0;
    // An average row stands for one series index across the tests, so that index is gathered from
    // each test long enough: index 3 over tests of 10, 10 and 2 series gives two series.
    if (m_bAverage) {
        for (CTradeSysTest* test : m_tests)
            if (test && m_nSeriesIndex < test->GetSeriesCount()) series.push_back(test->GetSeries(m_nSeriesIndex));
    } else if (m_pCurrentSeries) {
        series.push_back(m_pCurrentSeries);
    }
    // The first series' mode stands for the whole set, and it is read before the vector is moved
    // away.
    if (!series.empty()) openTradeMode = series.front()->m_options.nOpenTradeMode;
    ShowTradeDetails(std::move(series), openTradeMode);
}

CTradeSeries* CTradeSysReportsDlg::GetRowSeries(int row) const
{
    return row >= 0 && row < GetRowCount() ? m_rows[static_cast<size_t>(row)] : nullptr;
}

int CTradeSysReportsDlg::GetSelectedRow() const
{
    return m_list.GetNextItem(-1, LVNI_SELECTED);
}

std::string CTradeSysReportsDlg::GetCellText(int row, int column) const
{
    const CTradeSeries* s = GetRowSeries(row);
    if (!s) return {};
    // Ordered as columns 1 to 7, so column 5 reads figures[4], the average loss; a change of
    // either order must be made in both.
    const float figures[] = {s->m_fTotalProfit, s->m_fAverageProfit, s->m_fProfitNoLargestWin, s->m_fAverageWin,
                             s->m_fAverageLoss, s->m_fLargestWin,    s->m_fLargestLoss};
    switch (column) {
    // The number is the displayed position, so a series gets another one after sorting.
    case 0: return FormatStdString("%d/", row + 1) + s->GetParamText();
    case 8: return FormatStdString("%d", s->m_nTradeCount);
    case 9: return FormatStdString("%d", s->m_nWinningTrades);
    case 10: return FormatStdString("%d", s->m_nLosingTrades);
    case 11:
        // From 100 up, in either sign, the fraction is dropped: 123.7 reads 123.
        return std::fabs(s->m_fCoefficient) < 100 ? FormatVolumeText(s->m_fCoefficient, 4)
                                                  : FormatStdString("%d", static_cast<int>(s->m_fCoefficient));
    default: return column >= 1 && column <= 7 ? FormatVolumeText(figures[column - 1], 4) : std::string();
    }
}

std::vector<std::string> CTradeSysReportsDlg::GetEntryTexts() const
{
    std::vector<std::string> texts;
    const auto* box = static_cast<const CComboBox*>(GetDlgItem(IDC_TSR_ENTRIES));
    for (int i = 0; box && i < box->GetCount(); ++i) {
        std::string text;
        box->GetLBText(i, text);
        texts.push_back(text);
    }
    return texts;
}

std::string CTradeSysReportsDlg::GetCopyText() const
{
    std::string text = m_strTitle + kCopyHead;
    // Rows go out in the displayed order, numbered from 1, with figures from GetResultRow and not
    // from the cells.
    for (int row = 0; row < GetRowCount(); ++row) text += FormatStdString("%4d", row + 1) + m_rows[static_cast<size_t>(row)]->GetResultRow();
    return text;
}

void CTradeSysReportsDlg::OnCopy()
{
    CopyTextToClipboard(GetCopyText());
}

void CTradeSysReportsDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT*)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    if ((item.mask & LVIF_TEXT) == 0 || !item.pszText) return;
    std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s", GetCellText(item.iItem, item.iSubItem).c_str());
}

void CTradeSysReportsDlg::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* change = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    // The notification also comes when a row loses its selection or focus, and those changes are
    // passed over. A change to all items at once carries item -1, for which GetRowSeries gives
    // null.
    if ((change->uNewState & LVIS_SELECTED) == 0 || !GetRowSeries(change->iItem)) return;
    m_pCurrentSeries = GetRowSeries(change->iItem);
    m_nSeriesIndex = std::max(SeriesIndex(ListTest(), m_pCurrentSeries), 0);
    MoveSliders();
}

void CTradeSysReportsDlg::OnDblClk(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // A double-click beside the rows carries item -1 and so finds no series.
    const CTradeSeries* series = GetRowSeries(reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR)->iItem);
    if (!series) return;
    if (series->m_spStk) OpenTradeSystemChart(series->m_spStk, m_pFormula, series->m_fParams);
}

void CTradeSysReportsDlg::OnClose()
{
    EndDialog(IDCANCEL);
}

void CTradeSysReportsDlg::OnDestroy()
{
    // The details window was handed pointers to the series shown here, so it is released before
    // this window goes.
    ReleaseTradeDetails();
    CDialog::OnDestroy();
}
