// CTimeTunnelDlg: the history replay ("訓練模式"). It owns the replay time: while it is open the
// store's recall state replays (history requests end at the replay time), every step moves the
// time by seconds, minutes or days, or by bars of the active chart, by hand or on its timer,
// publishes it to the shared document's chart views and, when recall files exist for the day,
// moves history recall there. A random pick chooses a security and a day for practice, and
// simulated trades go to the account book's training account (TrainingBook.h). One object
// serves the run: the main frame's replay command opens and closes its window (Toggle), the
// frame's end releases it. User-interface thread only.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "BaseObject/StkArray.h"
#include "chartview/replay/TrainingBook.h"
#include "platform/base/Rect.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "widgets/ClockCtrl.h"
#include "widgets/ModelessDialog.h"
#include "widgets/MyButton.h"

class CStkChartViewBase;
class CStkData;
class CStkDoc;
class CStkHisData;

class CTimeTunnelDlg : public CModelessDialog {
public:
    enum EUnit : int { kSeconds = 0, kMinutes = 1, kDays = 2 };
    static constexpr UINT_PTR kAdvanceTimer = 1;
    static constexpr UINT kFirstAdvanceMs = 1000;
    static constexpr int kPickTries = 20;
    static constexpr int kPickMinBars = 20;

    // The document's chart views follow the replay; both must outlive the dialog.
    CTimeTunnelDlg(CWnd* pParent, CStkDoc& doc, CStkData& store);
    ~CTimeTunnelDlg() override;

    // The main frame's command: makes the object on first use, then closes the window when it
    // is open or opens and shows it.
    static void Toggle(CWnd& frame, CStkDoc& doc, CStkData& store);
    static CTimeTunnelDlg* GetInstance();
    static void ReleaseInstance();
    // A chart view reloaded for the replay: the open window takes its last close.
    static void ReportQuote(float price, const StkHandle& stk);
    // The account book's entries; simulated trading needs all of them.
    static void SetTrainingBook(tagTRAINING_BOOK_ENTRIES entries);
    static const tagTRAINING_BOOK_ENTRIES& GetTrainingBook();

    // What the dialog asks of the world: the wall clock, the random numbers (seeded from the
    // clock at each pick), the active chart view (null when the active window shows none).
    void SetClock(std::function<time32_t()> clock) { m_clock = std::move(clock); }
    void SetRandom(std::function<unsigned()> random) { m_random = std::move(random); }
    void SetActiveView(std::function<CStkChartViewBase*()> view) { m_activeView = std::move(view); }

    // The first time at the screen's top right, later where the user left it; the window's
    // moves are recorded from then on.
    void PlaceOnScreen();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The price of the next trade from a chart's last bar: edit 1713 in the security's format.
    void SetQuote(float price, const StkHandle& stk);
    // One step of the step count (bars for step-by-bar); FALSE when the values do not pass or
    // the replay is already after now.
    BOOL Step(int nBars);
    void SetAutoAdvance(BOOL bOn);
    // The replay time shown in both pickers and on the clock, then published.
    void SetReplayTime(time32_t t);
    void RandomPick();

    time32_t GetReplayTime() const { return m_tReplay; }
    BOOL IsAutoAdvance() const { return m_bAutoAdvance; }
    BOOL IsExpanded() const { return m_bExpanded; }
    BOOL IsTrading() const { return m_bTrading; }
    UINT GetTimerMs() const { return m_nTimerMs; }
    const StkHandle& GetStock() const { return m_stk; }
    // The client areas of the three window sizes.
    CRect GetFullRect() const { return m_rcFull; }
    CRect GetShortRect() const { return m_rcShort; }
    CRect GetMiddleRect() const { return m_rcMiddle; }
    std::string GetStatusText() const;

protected:
    void OnFastBack() { StepBy(-10); }
    void OnBack() { StepBy(-1); }
    void OnForward() { StepBy(1); }
    void OnFastForward() { StepBy(10); }
    void OnAuto();
    void OnToggleSize();
    void OnDateChange(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTimeChange(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSpeedChange();
    void OnRandom() { RandomPick(); }
    void OnTrading();
    void OnByBar();
    void OnRecallFollows();
    void OnFromMarket();
    void OnLongBuy() { Trade(TRAINING_TRADE_BUY, 0); }
    void OnLongSell() { Trade(TRAINING_TRADE_SELL, 0); }
    void OnShortOpen() { Trade(TRAINING_TRADE_BUY, 1); }
    void OnShortClose() { Trade(TRAINING_TRADE_SELL, 1); }
    void OnRemove();
    void OnView();
    void OnTimer(UINT_PTR nIDEvent);
    void OnMove(int x, int y);
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    // Sets the step count to sign x interval and steps by |factor| bars.
    void StepBy(int factor);
    // Bar steps: the replay time moved to a bar of the active chart.
    void StepByBars(time32_t oldTime, int nBars, const CStkHisData* pBars, int nPeriod);
    time32_t CloseOfDayBar(time32_t barTime) const;
    // g_replayTime, and history recall when the day is recorded; then the chart views.
    void Publish(bool notifyViews);
    StkArray PickCandidates() const;
    void Trade(int type, int isShort);
    void RefreshStatus();
    void ShowPrice();
    void ApplySize();
    void ResizeTo(const CRect& rc);
    void EnableIntervalControls();
    void EnableMarketControls();
    void StartTimer(UINT ms);
    void StopTimer();
    void ReplayFlags(bool replay);

    CStkDoc& m_doc;
    CStkData& m_store;
    std::function<time32_t()> m_clock;
    std::function<unsigned()> m_random;
    std::function<CStkChartViewBase*()> m_activeView;

    BOOL m_bFirstPlacement = TRUE;
    BOOL m_bTrackPosition = FALSE;
    int m_x = 0;
    int m_y = 0;
    time32_t m_tNow;
    bool m_bAccount = false;                     // the training account is open
    StkHandle m_stk;
    int m_bNoWarrants = 1;
    std::array<CMyButton, 5> m_stepButtons;  // 1771..1775 with their tooltips
    CSpinButtonCtrl m_spinSpeed;
    CSpinButtonCtrl m_spinInterval;
    CDateTimeCtrl m_time;
    CDateTimeCtrl m_date;
    int m_nSpeed = 40;
    int m_nInterval = 1;
    int m_nUnit = kDays;
    float m_fPrice = 10.0f;
    UINT m_nVolume = 1000;
    int m_bTrading = 0;
    int m_bRandomFactor = 0;
    int m_bFromMarket = 0;
    int m_bByBar = 1;
    int m_bRecallFollows = 1;
    CClockCtrl m_clockCtrl;
    time32_t m_tReplay;
    int m_nStepCount = 0;
    BOOL m_bAutoAdvance = FALSE;
    BOOL m_bClosing = FALSE;
    BOOL m_bExpanded = FALSE;
    UINT m_nTimerMs = 0;
    CRect m_rcFull;
    CRect m_rcShort;
    CRect m_rcMiddle;
};
