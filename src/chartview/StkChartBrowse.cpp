// The browse grid's layout, pages, selection and keys; its painting and updates are in
// StkChartBrowsePaint.cpp.
#include "chartview/StkChartBrowse.h"

#include <algorithm>
#include <cstring>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "app/GlobalSettings.h"
#include "chart/ChartAxis.h"
#include "chart/StkBrowseChart.h"
#include "chartview/BrowseGridHost.h"
#include "foundation/ProgramObject.h"
#include "foundation/TimeHelpers.h"
#include "platform/base/CodePage.h"
#include "platform/ui/VirtualKeys.h"
#include "quotedriver/DriverRecords.h"
#include "settings/OptionSlots.h"

namespace {

constexpr int kPanoramaCellsSmall = 6;   // K-line cells of a panorama with 3 columns
constexpr int kPanoramaCellsLarge = 9;   // and with 4
constexpr int kPanoramaPanelCells = 3;   // the panel pages after them
constexpr int kBarCountCap = 506;        // a step beyond this lands on kMaxBars
constexpr int kRealtimeKind = 1;         // the driver's quote and tick request
constexpr int kTodayTicksKind = 24;

// The driver's list kind of a period's stored bars, also what the page asks for first.
int BatchKind(int nPeriod)
{
    // The range tests depend on the order of the PERIOD_ constants: a period belongs to a group
    // when it lies between the group's first and last constant. A period that matches no test gets
    // the quote request.
    if (nPeriod >= PERIOD_DAY && nPeriod <= PERIOD_MULTI_DAY)
        return 4;
    if (nPeriod >= PERIOD_MIN5 && nPeriod <= PERIOD_MIN60)
        return 3;
    return nPeriod == PERIOD_MIN1 ? 10 : kRealtimeKind;
}

// The grid's two period tables of the settings (defaults without settings).
std::int32_t* PeriodTable(int nLayout)
{
    // SetPeriod writes through the returned pointer. With settings present the change lands in
    // their table, otherwise in these statics, which last until the program ends.
    static std::int32_t periods[kPeriodCells];
    static std::int32_t panorama[kPeriodCells];
    if (CGlobalSettings* pSettings = CProgramObject<CGlobalSettings>::Get())
        return nLayout == CStkChartBrowse::LAYOUT_PANORAMA ? pSettings->StkInfoPeriod : pSettings->BrowsePeriod;
    // The defaults are copied only while the first entry is zero, so a later call does not
    // overwrite a period that SetPeriod has stored.
    if (periods[0] == 0) {
        const CGlobalSettings defaults;
        std::copy_n(defaults.BrowsePeriod, kPeriodCells, periods);
        std::copy_n(defaults.StkInfoPeriod, kPeriodCells, panorama);
    }
    return nLayout == CStkChartBrowse::LAYOUT_PANORAMA ? panorama : periods;
}

}  // namespace

CStkChartBrowse::CStkChartBrowse(CBrowseGridHost& host, const StkArray* pList) : m_host(host), m_pList(pList) {}

CStkChartBrowse::~CStkChartBrowse() = default;

int CStkChartBrowse::ListSize() const
{
    // The list is read through the pointer on every call, so its size may differ from the one the
    // page was built with. No list counts as an empty one.
    return m_pList ? static_cast<int>(m_pList->size()) : 0;
}

StkHandle CStkChartBrowse::ListAt(int nPos) const
{
    // A position outside the list gives an empty handle, so a caller can test the handle instead
    // of the range.
    return nPos >= 0 && nPos < ListSize() ? (*m_pList)[static_cast<size_t>(nPos)] : StkHandle();
}

int CStkChartBrowse::Wrap(int nPos) const
{
    const int n = ListSize();
    // An empty list has to leave here, because adding or subtracting 0 would keep the loops below
    // running forever. The 0 returned is then no valid position, and ListAt turns it into an empty
    // handle.
    if (n == 0)
        return 0;
    while (nPos >= n)
        nPos -= n;
    while (nPos < 0)
        nPos += n;
    return nPos;
}

CStkBrowseChart* CStkChartBrowse::GetCell(int i) const
{
    return i >= 0 && i < static_cast<int>(m_cells.size()) ? m_cells[static_cast<size_t>(i)].get() : nullptr;
}

int CStkChartBrowse::GetPaintCount(int i) const
{
    return i >= 0 && i < static_cast<int>(m_paints.size()) ? m_paints[static_cast<size_t>(i)] : 0;
}

int CStkChartBrowse::GetKLineCells() const
{
    if (m_nLayout != LAYOUT_PANORAMA)
        return m_nInUse;
    // Taking the smaller value keeps the result at 0 while no cell is in use, so loops over the
    // K-line cells do not reach cells that are not there yet.
    return std::min(m_nInUse, m_nCols == 4 ? kPanoramaCellsLarge : kPanoramaCellsSmall);
}

int CStkChartBrowse::CellListIndex(int nCell) const
{
    // In this layout the result is -1 for a missing cell and also for a cell whose security is not
    // in the paging list.
    if (m_nLayout == LAYOUT_STOCKS) {
        const CStkBrowseChart* pCell = GetCell(nCell);
        return pCell ? pCell->m_nIndex : -1;
    }
    return Wrap(m_nIndex);
}

int CStkChartBrowse::CellPeriod(int nCell, int nCurrent) const
{
    switch (m_nLayout) {
    case LAYOUT_PERIODS: return PeriodTable(LAYOUT_PERIODS)[std::clamp(nCell, 0, kPeriodCells - 1)];
    case LAYOUT_DAYS: return PERIOD_TREND;
    case LAYOUT_PANORAMA:
        // The pages after the K-line cells are intraday, also where a 3 x 3 grid has table entries.
        return nCell >= 0 && nCell < GetKLineCells() ? PeriodTable(LAYOUT_PANORAMA)[nCell] : PERIOD_TREND;
    default: return nCurrent;
    }
}

void CStkChartBrowse::SetMetrics(int nTitleHeight, int nAxisWidth, int nTimeAxisHeight, int nLabelInset)
{
    m_nTitleHeight = nTitleHeight;
    m_nAxisWidth = nAxisWidth;
    m_nTimeAxisHeight = nTimeAxisHeight;
    m_nLabelInset = nLabelInset;
}

void CStkChartBrowse::SetRect(const CRect& rc)
{
    m_rcGrid = rc;
    LayoutCells();
}

// Integer cell sizes; the last column and row take the remainder up to the grid's edges.
void CStkChartBrowse::LayoutCells()
{
    m_nCellWidth = m_nCols > 0 ? m_rcGrid.Width() / m_nCols : 0;
    m_nCellHeight = m_nRows > 0 ? m_rcGrid.Height() / m_nRows : 0;
    // The loop covers every cell ever made, also those beyond the present grid; these land in rows
    // below it and stay unused because the other methods stop at m_nInUse.
    for (int k = 0; k < static_cast<int>(m_cells.size()); ++k) {
        const int col = k % m_nCols;
        const int row = k / m_nCols;
        CRect rc;
        rc.left = m_rcGrid.left + col * m_nCellWidth;
        rc.top = m_rcGrid.top + row * m_nCellHeight;
        // At a width of 1000 and 3 columns each cell is 333 wide, and the last one runs from 666
        // to 1000, so no strip is left uncovered.
        rc.right = col == m_nCols - 1 ? m_rcGrid.right : rc.left + m_nCellWidth;
        rc.bottom = row == m_nRows - 1 ? m_rcGrid.bottom : rc.top + m_nCellHeight;
        m_cells[static_cast<size_t>(k)]->SetChartRect(rc);
    }
}

void CStkChartBrowse::PrepareCells()
{
    // Cells are only added here, so a smaller grid keeps the surplus ones for later. m_paints
    // grows in step because both are read with the same index.
    while (static_cast<int>(m_cells.size()) < m_nCellCount) {
        auto cell = std::make_unique<CStkBrowseChart>(m_host.GetCellOwner(), FALSE);
        cell->m_pYAxis->SetCoordType(m_nCoordType, cell->m_pYAxis->m_nScale);
        m_cells.push_back(std::move(cell));
        m_paints.push_back(0);
    }
    for (int i = 0; i < m_nCellCount; ++i) {
        CStkBrowseChart& cell = *m_cells[static_cast<size_t>(i)];
        if (cell.m_nPeriodKind < 1)
            cell.m_nPeriodKind = m_nPeriodKind;  // a panel page of the last panorama is a chart again
        cell.Reset(this);
        cell.m_bAdjust = m_bAdjust;
        // The axis margin is scaled with integer division: the default width of 40 gives 240 / 7 =
        // 34, plus 2 makes 36.
        cell.SetMargins(m_nTitleHeight, m_nAxisWidth * 6 / 7 + 2, m_nTimeAxisHeight, m_nLabelInset);
    }
    LayoutCells();
}

void CStkChartBrowse::BuildPage(int nIndex)
{
    m_nIndex = nIndex;
    // The option is held to 2..5, which keeps the grid within the 25 cells of kMaxPageCells and
    // the column count above zero for LayoutCells. A panorama has only the two sizes its cell
    // split knows: 2 and 3 become 3, 4 and 5 become 4.
    const int n = std::clamp(GetOptionInt(EOption::ChartsPerRow), 2, 5);
    m_nRows = m_nCols = m_nLayout == LAYOUT_PANORAMA ? (n < 4 ? 3 : 4) : n;
    m_nCellCount = m_nRows * m_nCols;
    m_nSelected = 0;
    // The search must run before PrepareCells and the build step, while the cells and m_nInUse
    // still describe the previous page. It finds where the security stood, so that BuildStocks can
    // keep it in the same cell.
    if (m_nLayout == LAYOUT_STOCKS && nIndex >= 0 && nIndex < ListSize())
        for (int i = 0; i < m_nInUse && i < static_cast<int>(m_cells.size()); ++i)
            if (m_cells[static_cast<size_t>(i)]->m_spStk == ListAt(nIndex)) {
                m_nSelected = i;
                break;
            }
    PrepareCells();
    switch (m_nLayout) {
    case LAYOUT_PERIODS: BuildPeriods(); break;
    case LAYOUT_PANORAMA: BuildPanorama(); break;
    case LAYOUT_DAYS: BuildDays(); break;
    default: BuildStocks(); break;
    }
}

void CStkChartBrowse::BuildPeriods()
{
    const StkHandle stk = ListAt(Wrap(m_nIndex));
    const std::int32_t* table = PeriodTable(LAYOUT_PERIODS);
    m_nInUse = std::min(kPeriodCellLimit, m_nCellCount);
    for (int m = 0; m < m_nInUse; ++m) {
        CStkBrowseChart& cell = *m_cells[static_cast<size_t>(m)];
        cell.SetStock(stk);
        cell.m_nPeriodKind = table[m];
    }
    // Period kinds count from 1 and cells from 0. Kind 8 selects cell 7 in a 3 x 3 grid, but in a
    // 2 x 2 grid only 4 cells are in use and the selection goes to cell 0.
    m_nSelected = m_nPeriodKind - 1;
    if (m_nSelected >= m_nInUse)
        m_nSelected = 0;  // a period beyond the cells shown selects none of them
    // The page start is a period offset in this layout, pulled back so that a full page fits
    // within 13 periods. Kind 8 with 9 cells starts from 7, and as 7 + 9 exceeds 13 it becomes 13
    // - 9 = 4. With 16 cells the difference is negative and the start is 0.
    int start = m_nPeriodKind - 1;
    if (kPeriodCellLimit < m_nPeriodKind - 1 + m_nCellCount)
        start = std::max(kPeriodCellLimit - m_nCellCount, 0);
    FillPage(start);
}

void CStkChartBrowse::BuildPanorama()
{
    const StkHandle stk = ListAt(Wrap(m_nIndex));
    const std::int32_t* table = PeriodTable(LAYOUT_PANORAMA);
    const int k = m_nCols == 4 ? kPanoramaCellsLarge : kPanoramaCellsSmall;
    // The slots after the panel pages of a 4 x 4 grid stay empty.
    m_nInUse = k + kPanoramaPanelCells;
    for (int n = 0; n < m_nInUse; ++n) {
        CStkBrowseChart& cell = *m_cells[static_cast<size_t>(n)];
        cell.SetStock(stk);
        // Panel pages carry negative kinds: with 6 K-line cells, cells 6, 7 and 8 get -1, -2 and
        // -3. PrepareCells recognises them by a kind below 1.
        cell.m_nPeriodKind = n < k ? table[n] : -(n - k + 1);
        // When several cells have the grid's period the last of them is selected; when none has
        // it, cell 0 stays selected from BuildPage.
        if (n < k && cell.m_nPeriodKind == m_nPeriodKind)
            m_nSelected = n;
    }
    FillPage(0);
}

void CStkChartBrowse::BuildStocks()
{
    // No more cells are used than the list has entries, so a page that wraps round the end of the
    // list shows no entry twice.
    m_nInUse = std::min(ListSize(), m_nCellCount);
    for (int i = 0; i < m_nInUse; ++i) {
        CStkBrowseChart& cell = *m_cells[static_cast<size_t>(i)];
        cell.m_nBarsShown = m_nBarsPerCell;
        cell.m_nPeriodKind = m_nPeriodKind;
    }
    int start = m_nIndex;
    // The page starts as many entries before the current one as its cell number. With 20 entries,
    // index 1 and cell 3, the start is -2 and wraps to 18, which puts entry 1 back in cell 3.
    if (m_nSelected > 0) {
        start = m_nIndex - m_nSelected;
        if (start < 0)
            start += ListSize();
        // One turn round the list is not enough when the list has become shorter than the old cell
        // number; the page then begins at the current entry itself.
        if (start < 0) {
            start = m_nIndex;
            m_nSelected = 0;
        }
    }
    FillPage(std::max(start, 0));
}

// Every stored day of one-minute bars before today in a cell of its own (newest last), then
// today's real-time trend.
void CStkChartBrowse::BuildDays()
{
    const StkHandle stk = ListAt(Wrap(m_nIndex));
    m_nInUse = 0;
    if (!stk) {
        RepaintAll();
        return;
    }
    std::unique_ptr<CStkHisData> minutes = stk->LoadHisData(PERIOD_MIN1, 0);
    const int today = TimeToDateInt(stk->GetReport().time, 1);
    std::vector<std::pair<int, int>> days;  // first and last bar of each stored day
    // The bars are taken in ascending time, so the first bar of today ends the stored days. A date
    // of 0 from the report means today is unknown, and no bar is left out.
    for (int i = 0; minutes && i < minutes->GetCount(); ++i) {
        const int date = TimeToDateInt((*minutes)[i].time, 1);
        if (date == today && today != 0)
            break;
        // A new date opens a pair with this bar as both ends, and each further bar of that date
        // moves the second end along.
        if (days.empty() || TimeToDateInt((*minutes)[days.back().first].time, 1) != date)
            days.emplace_back(i, i);
        days.back().second = i;
    }
    // One cell is kept for today. With 20 stored days and 9 cells, cells 0 to 7 take the 8 newest
    // days and cell 8 takes today; with 3 stored days only 4 cells are used.
    m_nInUse = std::min(static_cast<int>(days.size()) + 1, m_nCellCount);
    for (int i = 0; i < m_nInUse; ++i) {
        CStkBrowseChart& cell = *m_cells[static_cast<size_t>(i)];
        cell.SetStock(stk);
        cell.m_nPeriodKind = PERIOD_TREND;
        cell.m_nIndex = Wrap(m_nIndex);
    }
    const std::unique_ptr<CStkHisData> dayBars = stk->LoadHisData(PERIOD_DAY, 0);
    auto d = days.rbegin();
    // Cells are filled from right to left while the days are read from the newest back. m_nInUse -
    // 1 is at most the number of days, so the iterator does not run past the oldest.
    for (int j = m_nInUse - 2; j >= 0; --j, ++d) {
        CStkBrowseChart& cell = *m_cells[static_cast<size_t>(j)];
        auto bars = std::make_unique<CStkHisData>(d->second - d->first + 1, PERIOD_TREND);
        for (int b = d->first; b <= d->second; ++b)
            (*bars)[b - d->first] = (*minutes)[b];
        cell.m_bHistoryMode = TRUE;
        cell.m_tDay = (*minutes)[d->second].time;
        // The day's opening price is only the fallback. The loop below goes back through the daily
        // bars and takes the close of the nearest earlier day, which need not be the calendar day
        // before.
        float ref = (*minutes)[d->first].fOpen;
        const int date = TimeToDateInt(cell.m_tDay, 1);
        for (int b = dayBars ? dayBars->GetCount() - 1 : -1; b >= 0; --b)
            if (TimeToDateInt((*dayBars)[b].time, 1) < date) {
                ref = (*dayBars)[b].fClose;
                break;
            }
        cell.SetHisData(std::move(bars));
        cell.m_fRefPrice = ref;
        // The price range is calculated last, once the cell has both its bars and its reference
        // price.
        cell.CalcPriceRange(FALSE);
    }
    // The last cell in use is today's; it is loaded by the ordinary reload and not from the minute
    // bars split above.
    if (m_nInUse > 0)
        ReloadCell(m_nInUse - 1);
    m_nPageStart = Wrap(m_nIndex);
    m_nSelected = 0;
    RepaintAll();
    // Both requests come after the painting, so the stored days are shown without waiting for the
    // driver. Kind 10 is the one BatchKind gives for one-minute bars.
    m_host.PostGridRequest(stk, kRealtimeKind);
    m_host.PostGridRequest(stk, 10);
}

void CStkChartBrowse::FillPage(int nStart)
{
    m_nPageStart = nStart;
    // The other layouts show one security, so nothing is loaded here: the host is told which list
    // entry is current. The start is stored unwrapped because with periods it is no list position.
    if (m_nLayout != LAYOUT_STOCKS) {
        if (ListSize() > 0)
            m_host.ShowGridStock(Wrap(m_nIndex));
        return;
    }
    m_nPageStart = nStart = Wrap(nStart);
    for (int i = 0; i < m_nInUse && i < kMaxPageCells; ++i) {
        // Positions run on past the end of the list: with 10 entries and start 6, nine cells show
        // 6 to 9 and then 0 to 4.
        const int p = Wrap(nStart + i);
        CStkBrowseChart& cell = *m_cells[static_cast<size_t>(i)];
        cell.SetStock(ListAt(p));
        cell.m_nIndex = p;
        cell.ReloadData();
    }
    RepaintAll();
    RequestPage();
}

void CStkChartBrowse::RequestPage()
{
    tagDRV_BATCH_LIST list {};
    // Cells without a security add no label, so nCount can be lower than the number of cells and
    // an empty page sends nothing.
    for (int i = 0; i < m_nInUse && i < kMaxPageCells; ++i)
        if (const StkHandle& stk = m_cells[static_cast<size_t>(i)]->m_spStk)
            WriteCp950Field(list.szLabels[list.nCount++], stk->GetStkLabel());
    if (list.nCount == 0)
        return;
    // The driver finds each security's stored range itself; the page asks for its period's
    // bars, then for the quotes.
    list.nKind = BatchKind(m_nPeriodKind);
    m_host.RequestGridBatch(list);
    // The same labels are sent again for the quotes, unless the first request was already the
    // quote request.
    if (list.nKind != kRealtimeKind) {
        list.nKind = kRealtimeKind;
        m_host.RequestGridBatch(list);
    }
}

void CStkChartBrowse::RequestOneStock(const StkHandle& stk)
{
    tagDRV_MIXED_LIST list {};
    // The cells of these layouts mix periods, so all three stored-bar kinds that BatchKind can
    // return are asked for in one list.
    for (const int kind : {10, 3, 4}) {
        list.nKinds[list.nCount] = kind;
        WriteCp950Field(list.szLabels[list.nCount++], stk->GetStkLabel());
    }
    m_host.RequestGridList(list);
}

void CStkChartBrowse::SetLayout(int nLayout)
{
    const int old = m_nLayout;
    m_nLayout = nLayout;
    // Leaving the stocks layout carries the selected cell's security over: page start 18 and cell
    // 4 make entry 22 current. The other layouts already keep their entry in m_nIndex.
    BuildPage(old != LAYOUT_STOCKS ? m_nIndex : Wrap(m_nPageStart + m_nSelected));
}

void CStkChartBrowse::SetPeriod()
{
    if (m_nLayout == LAYOUT_STOCKS) {
        for (int i = 0; i < m_nInUse; ++i)
            m_cells[static_cast<size_t>(i)]->m_nPeriodKind = m_nPeriodKind;
        // Setting the same layout again rebuilds the page. BuildPage finds the selected security
        // in its old cell, so the page start and the selection normally stay as they were.
        SetLayout(LAYOUT_STOCKS);
        return;
    }
    // The days layout has a fixed period, and a panorama's panel pages have no entry in the period
    // table, so neither takes a new one.
    if (m_nLayout == LAYOUT_DAYS || m_nSelected < 0 || m_nSelected >= GetKLineCells())
        return;
    // The table is changed as well as the cell, because the next BuildPage sets the cells' periods
    // from the table.
    PeriodTable(m_nLayout)[m_nSelected] = m_nPeriodKind;
    m_cells[static_cast<size_t>(m_nSelected)]->SetPeriodKind(m_nPeriodKind);
    Repaint({m_nSelected});
}

void CStkChartBrowse::SetCoordType(int nType)
{
    m_nCoordType = nType;
    for (const auto& cell : m_cells) {
        // Each cell keeps its own scale while the coordinate type changes. Cells made later get
        // the type from m_nCoordType in PrepareCells.
        cell->m_pYAxis->SetCoordType(nType, cell->m_pYAxis->m_nScale);
        cell->CalcPriceRange(FALSE);
    }
    RepaintAll();
}

void CStkChartBrowse::SetFormula(CFormula* pFormula, const float* pParams)
{
    if (pFormula && pFormula == m_pFormula) {
        m_pFormula = nullptr;
        return;
    }
    m_pFormula = pFormula;
    // Clearing first leaves zeros behind the new formula's last parameter, so no value of the
    // previous formula remains. The copy is held to the size of the array.
    std::fill(std::begin(m_fParams), std::end(m_fParams), 0.0f);
    if (pFormula && pParams)
        std::copy_n(pParams, std::min<int>(pFormula->m_nParamCount, kMaxFormulaParams), m_fParams);
}

void CStkChartBrowse::PlaceStock(const StkHandle& stk, int nIndex)
{
    if (!stk)
        return;
    // The number of cells depends on how many days the security has stored, so this layout is
    // built anew instead of being refilled.
    if (m_nLayout == LAYOUT_DAYS) {
        BuildPage(nIndex);
        return;
    }
    if (m_nLayout == LAYOUT_STOCKS) {
        // A real list position changes nothing in this layout; only -1 with a valid selection
        // replaces the security of one cell.
        if (nIndex != -1 || m_nSelected < 0 || m_nSelected >= m_nInUse)
            return;
        CStkBrowseChart& cell = *m_cells[static_cast<size_t>(m_nSelected)];
        cell.SetStock(stk);
        const auto it = m_pList ? std::find(m_pList->begin(), m_pList->end(), stk) : StkArray::const_iterator();
        // A security that is not in the paging list is still shown, with -1 as its position.
        cell.m_nIndex = m_pList && it != m_pList->end() ? static_cast<int>(it - m_pList->begin()) : -1;
        cell.ReloadData();
        Repaint({m_nSelected});
        if (m_nPeriodKind == PERIOD_TREND)
            m_host.PostGridRequest(stk, kRealtimeKind);
        return;
    }
    m_nIndex = nIndex;
    for (int i = 0; i < m_nInUse; ++i) {
        CStkBrowseChart& cell = *m_cells[static_cast<size_t>(i)];
        cell.SetStock(stk);
        cell.m_nIndex = nIndex;
        // Each cell reloads for itself because the same security appears in a different period or
        // panel page per cell.
        ReloadCell(i);
    }
    RepaintAll();
    RequestOneStock(stk);
    m_host.PostGridRequest(stk, kRealtimeKind);
    m_host.PostGridRequest(stk, kTodayTicksKind);
}

void CStkChartBrowse::PlaceChosenStock(const StkHandle& stk)
{
    if (!stk)
        return;
    tagDRV_BATCH_LIST list {};
    list.nKind = BatchKind(m_nPeriodKind);
    WriteCp950Field(list.szLabels[list.nCount++], stk->GetStkLabel());
    // The request goes out before PlaceStock, which in the stocks layout asks only for quotes, and
    // that only when the period is the trend.
    m_host.RequestGridBatch(list);
    PlaceStock(stk, -1);
}

void CStkChartBrowse::NextPage()
{
    const int n = ListSize();
    if (n == 0)
        return;
    if (m_nLayout != LAYOUT_STOCKS) {
        // One security is shown, so a page step moves one list entry and wraps at the end. The
        // page start is handed back unchanged, which keeps the period offset.
        m_nIndex = m_nIndex + 1 >= n ? 0 : m_nIndex + 1;
        FillPage(m_nPageStart);
    } else if (m_nCellCount < n) {
        // The step is the full number of cells: with 20 entries and 9 cells, start 18 goes to 27
        // and wraps to 7. When the whole list fits on one page nothing moves.
        FillPage(Wrap(m_nPageStart + m_nCellCount));
    }
}

void CStkChartBrowse::PrevPage()
{
    const int n = ListSize();
    if (n == 0)
        return;
    if (m_nLayout != LAYOUT_STOCKS) {
        m_nIndex = m_nIndex - 1 < 0 ? n - 1 : m_nIndex - 1;
        FillPage(m_nPageStart);
    } else if (m_nCellCount < n) {
        // Stepping back wraps the other way: with 20 entries and 9 cells, start 4 goes to -5 and
        // becomes 15.
        FillPage(Wrap(m_nPageStart - m_nCellCount));
    }
}

BOOL CStkChartBrowse::ChangeBarCount(BOOL bMore)
{
    int n = m_nBarsPerCell;
    if (bMore) {
        if (n >= kMaxBars)
            return FALSE;
        // Each step adds half, rounded down: 60, 90, 135, 202, 303, 454, and then 681, which
        // exceeds the cap and becomes 500.
        n += n / 2;
        if (n > kBarCountCap)
            n = kMaxBars;
    } else {
        if (n <= kMinBars)
            return FALSE;
        // Each step takes away half, rounded down, but stops at the minimum: 60, 30, 15, 8, and
        // then 4, which is raised to 5.
        n = std::max(n - n / 2, kMinBars);
    }
    SetBarsPerCell(n);
    return TRUE;
}

void CStkChartBrowse::SetBarsPerCell(int nBars)
{
    m_nBarsPerCell = std::clamp(nBars, kMinBars, kMaxBars);
    // Panel pages of a panorama show no bars and are left out; RecalcAll keeps to the same range.
    for (int i = 0; i < GetKLineCells(); ++i)
        m_cells[static_cast<size_t>(i)]->SetBarsShown(m_nBarsPerCell);
    RepaintAll();
}

void CStkChartBrowse::RecalcAll()
{
    for (int i = 0; i < GetKLineCells(); ++i)
        m_cells[static_cast<size_t>(i)]->Recalc();
}

int CStkChartBrowse::HitTest(CPoint pt) const
{
    if (m_nLayout == LAYOUT_DAYS)
        return 0;
    // Only cells in use are tested, so the empty slots of a page count as no cell.
    for (int i = std::min(m_nInUse, static_cast<int>(m_cells.size())) - 1; i >= 0; --i)
        if (m_cells[static_cast<size_t>(i)]->m_rcChart.PtInRect(pt))
            return i;
    return -1;
}

void CStkChartBrowse::OnKey(UINT nChar, BOOL bCtrl)
{
    // The paging keys are handled before the layout test, so they also work in the days layout,
    // where selection and bar count do not respond to keys.
    if (nChar == VK_PRIOR) {
        PrevPage();
        return;
    }
    if (nChar == VK_NEXT) {
        NextPage();
        return;
    }
    if (m_nLayout == LAYOUT_DAYS)
        return;
    switch (nChar) {
    case VK_LEFT:
        // Left and right follow the cell numbers, so they pass from the end of one row to the
        // start of the next and stop at the first and last cell in use.
        if (m_nSelected > 0)
            Select(m_nSelected - 1);
        break;
    case VK_RIGHT:
        if (m_nSelected + 1 < m_nInUse)
            Select(m_nSelected + 1);
        break;
    case VK_UP:
    case VK_SUBTRACT:
        if (!bCtrl)
            ChangeBarCount(FALSE);
        else if (m_nSelected - m_nCols >= 0)
            Select(m_nSelected - m_nCols);
        break;
    case VK_DOWN:
    case VK_ADD:
        // With Ctrl the selection moves down one row only if a cell in use lies there: with 3
        // columns and 7 cells in use, cell 3 goes to 6 but cell 5 stays.
        if (!bCtrl)
            ChangeBarCount(TRUE);
        else if (m_nSelected + m_nCols < m_nInUse)
            Select(m_nSelected + m_nCols);
        break;
    default: break;
    }
}
