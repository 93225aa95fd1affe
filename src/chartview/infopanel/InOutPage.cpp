/*
 * Shows the in/out table of a stock for a picked date, with buttons to step through the dates and
 * switch between day, week and month. A command becomes a date in DateOfCommand, BuildInOutUrl
 * turns the date into an address and moves the picker to it, and StartInOutDownload hands the
 * address to a worker thread. The worker shares just the state object with the page. When its
 * result is ready, TakeReady claims it once and ShowInOutFile puts the table file into the view.
 */
#include "chartview/infopanel/InOutPage.h"

#include <cstdlib>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMessages.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/StkTickets.h"
#include "app/ShellMessages.h"
#include "chartview/infopanel/InOutPages.h"
#include "chartview/infopanel/InfoPanelHost.h"
#include "foundation/WholeFile.h"
#include "res/ReplayPictures.h"

namespace {

constexpr int kRowTop = 20;
constexpr int kRowBottom = 40;
constexpr int kPickerWidth = 120;
// Also the lower limit for a usable bar time: the searches in DateOfCommand stop before a bar
// dated within the first day of the epoch.
constexpr time32_t kDay = 86400;
constexpr std::array<const char*, 4> kPeriodCaptions = {"日", "周", "月", "更新"};
constexpr std::array<UINT, 4> kPeriodIds = {CInOutPage::ID_DAY, CInOutPage::ID_WEEK, CInOutPage::ID_MONTH,
                                            CInOutPage::ID_UPDATE};

void Place(CWnd& control, const CRect& rect) { control.MoveWindow(&rect, FALSE); }

bool IsTablePeriod(int period) { return period == PERIOD_DAY || period == PERIOD_WEEK || period == PERIOD_MONTH; }

}  // namespace

CInOutPage::CInOutPage(CInfoPanelHost& host, const CBigTraderMenuManage& access) : m_host(host), m_access(access)
{
}

// With the id moved on under the lock, a worker has either finished its write or will find itself
// outdated. The threads are detached because destroying a joinable std::thread ends the program;
// they can outlive the page since they hold their own copies and a share of the state.
CInOutPage::~CInOutPage()
{
    {
        const std::lock_guard<std::mutex> lock(m_state->writeLock);
        ++m_state->nCurrent;  // every worker still running gives up
    }
    for (tagWORKER& worker : m_workers)
        worker.thread.detach();
}

bool CInOutPage::Granted() const
{
    return m_stk && m_stk->GetMarket() != nullptr && IsInOutGranted(m_stk->GetMarket()->GetMarketCode(), m_access);
}

// An empty series is returned as null too, so after one check callers may use Last() and index 0.
std::unique_ptr<CStkHisData> CInOutPage::LoadBars() const
{
    if (!m_stk)
        return nullptr;
    std::unique_ptr<CStkHisData> bars = m_stk->GetPeriodData(m_nTablePeriod);
    if (bars && bars->IsEmpty())
        bars.reset();
    return bars;
}

// Returns 0 when there is no picker or it holds no valid date.
time32_t CInOutPage::PickerTime() const
{
    long long t = 0;
    if (m_picker.GetSafeHwnd() == nullptr || m_picker.GetTime(t) != GDT_VALID)
        return 0;
    return static_cast<time32_t>(t);
}

std::string CInOutPage::PickerDate() const { return InOutDateText(PickerTime()); }

std::vector<CWnd*> CInOutPage::Controls()
{
    std::vector<CWnd*> controls = {&m_picker, &m_btnBack, &m_btnForward};
    for (CButton& button : m_btnPeriods)
        controls.push_back(&button);
    controls.push_back(&m_view);
    return controls;
}

// Does nothing once the controls exist, so a repeated call starts no second download. The controls
// are created without a size and placed by the layout at the end.
void CInOutPage::CreateInOutControls(CWnd* pParent)
{
    if (pParent == nullptr || HasControls())
        return;
    const CRect none(0, 0, 0, 0);
    const DWORD child = WS_CHILD | WS_VISIBLE;
    m_picker.Create(child | DTS_UPDOWN | DTS_LONGDATEFORMAT | DTS_RIGHTALIGN | WS_TABSTOP | WS_GROUP, none, pParent,
                    ID_PICKER);
    m_btnBack.Create("", child | BS_PUSHBUTTON, none, pParent, ID_BACK);
    m_btnBack.SetImage(IDB_TT_BACK);
    m_btnBack.RedrawWindow();
    m_btnForward.Create("", child | BS_PUSHBUTTON, none, pParent, ID_FORWARD);
    m_btnForward.SetImage(IDB_TT_FORWARD);
    for (size_t i = 0; i < m_btnPeriods.size(); ++i)
        m_btnPeriods[i].Create(kPeriodCaptions[i], child | BS_PUSHBUTTON, none, pParent, kPeriodIds[i]);
    m_nTablePeriod = PERIOD_DAY;
    m_view.Create(child, none, pParent, ID_VIEW);
    // Comes before StartInOutDownload, which reads m_strRequest. The date "0" asks for the day of
    // the last bar.
    m_strRequest = BuildInOutUrl(PERIOD_DAY, m_stk ? m_stk->GetCode() : std::string(), "0");
    StartInOutDownload();
    LayoutInOutPage(m_nWidth);
}

void CInOutPage::LayoutInOutPage(int width)
{
    // Kept even when the layout stops below, because BuildInOutUrl later lays the page out with
    // this width.
    m_nWidth = width;
    if (m_bHidden || m_view.GetSafeHwnd() == nullptr)
        return;
    const CRect& P = m_rcPage;
    Place(m_view, CRect(P.left, P.top + kRowBottom, P.right + (width != 0 ? 10 : 5), P.bottom));
    // From a left edge of 0 the picker takes 0 to 120, the arrows reach to 160, day, week and
    // month to 220, and the wider update button to 260.
    int x = P.left;
    const auto place = [&](CWnd& control, int w) {
        Place(control, CRect(x, P.top + kRowTop, x + w, P.top + kRowBottom));
        x += w;
    };
    place(m_picker, kPickerWidth);
    place(m_btnBack, 20);
    place(m_btnForward, 20);
    for (size_t i = 0; i < m_btnPeriods.size(); ++i)
        place(m_btnPeriods[i], i + 1 < m_btnPeriods.size() ? 20 : 40);
}

// Shrinks the controls to nothing whatever the argument is. Passing 0 just lifts the block on the
// layout, so LayoutInOutPage has to follow to bring them back.
void CInOutPage::HideInOutControls(int hidden)
{
    m_bHidden = hidden;
    if (!HasControls())
        return;
    for (CWnd* control : Controls())
        Place(*control, CRect(0, 0, 0, 0));
}

// Returns an address, the path of the notice file when the right is missing, or an empty string
// when there is no date or no path. It also changes the page: it may replace the table period,
// collapse the view and move the picker.
std::string CInOutPage::BuildInOutUrl(int period, const std::string& code, const std::string& date)
{
    if (!Granted()) {
        WriteWholeFile(m_setup.strNoticePath, InOutNoticePage(kInOutNoRightBody));
        return m_setup.strNoticePath;
    }
    std::string text = date;
    if (text == "0") {
        if (!IsTablePeriod(m_nTablePeriod))
            m_nTablePeriod = m_host.GetPeriodKind();
        const std::unique_ptr<CStkHisData> bars = LoadBars();
        if (!bars)
            return std::string();
        text = InOutDateText(bars->Last().time);
    }
    if (text.size() <= 1) {
        if (m_view.GetSafeHwnd() != nullptr)
            Place(m_view, CRect(0, 0, 0, 0));
        return std::string();
    }
    // Sets the picker to the requested day, so that later commands step on from there. The layout
    // also restores a view that was collapsed for want of a date.
    if (m_picker.GetSafeHwnd() != nullptr) {
        m_picker.SetTime(static_cast<long long>(MakeTime(std::atoi(text.c_str()), 0)));
        LayoutInOutPage(m_nWidth);
    }
    const std::string path = InOutRequestPath(period, code, text);
    return path.empty() ? std::string() : m_setup.strVendor + path;
}

// The new id and the waiting page go out under one lock, so an older worker can write before them
// but not over them. Ids start at 1, which leaves 0 in nReady to mean that nothing waits.
void CInOutPage::StartInOutDownload()
{
    tagINOUT_JOB job;
    {
        const std::lock_guard<std::mutex> lock(m_state->writeLock);
        job.nId = ++m_state->nCurrent;
        WriteWholeFile(m_setup.strTablePath, InOutNoticePage(Granted() ? kInOutWaitingBody : kInOutNoRightBody));
    }
    if (m_view.GetSafeHwnd() != nullptr)
        m_view.Navigate(m_setup.strTablePath);
    // Posted before the worker starts; TakeReady returns FALSE until that worker has recorded its
    // id.
    PostStkMessage(m_setup.hNotify, WM_STK_DATA_CHANGED, kChangeDay, m_stk);
    job.strUrl = m_strRequest;
    job.strTablePath = m_setup.strTablePath;
    job.stk = m_stk;
    job.hNotify = m_setup.hNotify;
    job.nStartDelayMs = m_setup.nStartDelayMs;
    ReapWorkers();
    // Shared with the thread, because a detached worker may set it after the page is gone. For the
    // same reason the lambda captures copies and not the page.
    auto done = std::make_shared<std::atomic<bool>>(false);
    m_workers.push_back({std::thread([job, state = m_state, done] {
                             CInOutDownload::Run(job, state);
                             *done = true;
                         }),
                         done});
}

// Joins just the workers that have set their flag, which is the last step of their thread, so the
// join hardly waits.
void CInOutPage::ReapWorkers()
{
    for (auto it = m_workers.begin(); it != m_workers.end();) {
        if (*it->done) {
            it->thread.join();
            it = m_workers.erase(it);
        } else {
            ++it;
        }
    }
}

// Blocks until all workers end, their start delay included. The list is cleared because the
// destructor may not detach a thread that was already joined.
void CInOutPage::WaitForDownloads()
{
    for (tagWORKER& worker : m_workers)
        worker.thread.join();
    m_workers.clear();
}

// Claims a result once: with ready 3 and current 4 it returns FALSE, with both at 4 it resets
// ready to 0 and returns TRUE. Should a worker record another id in between, the exchange fails
// and leaves that id in place.
BOOL CInOutPage::TakeReady()
{
    unsigned ready = m_state->nReady.load();
    if (ready == 0 || ready != m_state->nCurrent.load())
        return FALSE;
    return m_state->nReady.compare_exchange_strong(ready, 0) ? TRUE : FALSE;
}

void CInOutPage::ShowInOutFile()
{
    if (PickerTime() <= 0)
        return;
    // Called for its effect on the picker and the layout; the result is dropped, as the table file
    // is what gets shown.
    BuildInOutUrl(m_nTablePeriod, m_stk ? m_stk->GetCode() : std::string(), PickerDate());
    m_strRequest = m_setup.strTablePath;
    if (m_view.GetSafeHwnd() == nullptr)
        return;
    // The file could not be written and may hold an older page, so the notice goes straight to the
    // view.
    if (m_state->bUnwritable)
        m_view.ShowPage(InOutNoticePage(kInOutOfflineBody));
    else
        m_view.Navigate(m_strRequest);
}

// The table takes over the chart's period, or day if there is no table for it, and keeps the
// picked date for the new stock.
void CInOutPage::OnStockChanged()
{
    const int period = m_host.GetPeriodKind();
    m_nTablePeriod = IsTablePeriod(period) ? period : PERIOD_DAY;
    m_strRequest = BuildInOutUrl(m_nTablePeriod, m_stk ? m_stk->GetCode() : std::string(), PickerDate());
    StartInOutDownload();
}

void CInOutPage::OnInOutCommand(UINT id)
{
    const std::string date = DateOfCommand(id);
    if (date.empty())
        return;
    m_strRequest = BuildInOutUrl(m_nTablePeriod, m_stk ? m_stk->GetCode() : std::string(), date);
    StartInOutDownload();
}

// Turns a button into a date text; empty means that no download starts. Week and month remember
// the picked date as the anchor, switch the period and call this method again as a refresh.
std::string CInOutPage::DateOfCommand(UINT id)
{
    switch (id) {
    case ID_DAY: m_nTablePeriod = PERIOD_DAY; return PickerDate();
    case ID_UPDATE: return PickerDate();
    case ID_MONTH: m_nTablePeriod = PERIOD_MONTH; m_tAnchor = PickerTime(); return DateOfCommand(ID_REFRESH);
    case ID_WEEK: m_nTablePeriod = PERIOD_WEEK; m_tAnchor = PickerTime(); return DateOfCommand(ID_REFRESH);
    case ID_REFRESH:
    case ID_BACK:
    case ID_FORWARD: break;
    default: return std::string();
    }
    if (id == ID_REFRESH && m_nTablePeriod == PERIOD_MIN1)
        m_nTablePeriod = PERIOD_DAY;
    const std::unique_ptr<CStkHisData> bars = LoadBars();
    if (!bars)
        return std::string();
    const CStkHisData& B = *bars;
    const int n = B.GetCount();
    const time32_t picked = id == ID_REFRESH ? m_tAnchor : PickerTime();
    int i = 0;
    if (id == ID_REFRESH) {
        // Finds the first bar not before the anchor, or else the last one: with bars on 1, 8 and
        // 15 March and an anchor on the 12th it stops at the 15th.
        while (picked > B[i].time && i + 1 < n && B[i + 1].time >= kDay)
            ++i;
        if (m_host.GetPeriodKind() == PERIOD_MIN1 && i > 0 && m_nTablePeriod == PERIOD_DAY)
            --i;
    } else if (id == ID_BACK) {
        // Searches from the end for the last bar before the picked time: from the 8th it goes to
        // the 1st. On the first bar it stays there.
        i = n - 1;
        while (picked <= B[i].time && i > 0 && B[i - 1].time >= kDay)
            --i;
    } else {
        // The local day: whole UTC days would split Taipei's trading day at 08:00.
        if (InOutDateText(B.Last().time) == InOutDateText(picked))
            return std::string();
        // Finds the first bar after the picked time, from the 8th to the 15th, and stops at the
        // last bar if there is none.
        while (picked >= B[i].time && i + 1 < n && B[i + 1].time >= kDay)
            ++i;
    }
    return InOutDateText(B[i].time);
}
