// CRecallState: history recall and the history replay as the whole program follows them: which
// recorded day is shown as if it were today, whether the windows show it or live data, and how
// far a replay has come. The shared document and the replay dialog change it on the
// user-interface thread; period building, the tick store and the charts read a copy on any
// thread. Every call takes the state's own lock. The store owns the program's one.
#pragma once

#include <limits>
#include <mutex>

#include "platform/base/Clock.h"

struct tagRECALL_STATE {
    int nRecallDay = 0;             // yyyymmdd of the recalled day; 0 when none
    time32_t tStart = 0;            // the day start markets and securities compute their trading times from
    bool bRecall = false;           // a recorded day is recalled
    bool bHistoryDisplay = false;   // the windows show the recalled day rather than live data
    time32_t tReplay = 0;           // the time the replay has reached
    bool bReplay = false;           // replaying: bars after the replay time are hidden
    bool bTraining = false;         // the training form of the replay
    float fTrainingFactor = 1;      // training multiplies the prices by it

    // Whether the windows show the recalled day, up to RecallTime: the replay time while
    // replaying, else the whole day.
    bool ShowsRecalledDay() const { return bRecall && bHistoryDisplay; }
    time32_t RecallTime() const { return bReplay ? tReplay : std::numeric_limits<time32_t>::max(); }
};

class CRecallState {
public:
    // Start and replay time begin at t; nothing is recalled or replayed.
    explicit CRecallState(time32_t t);
    CRecallState(const CRecallState&) = delete;
    CRecallState& operator=(const CRecallState&) = delete;

    tagRECALL_STATE Get() const;
    time32_t GetStartTime() const;
    void SetStartTime(time32_t t);
    // Recall of the day begins with the windows showing it; EndRecall leaves no day recalled
    // and both flags off.
    void BeginRecall(int day);
    void EndRecall();
    void SetHistoryDisplay(bool on);
    // The replay dialog's values.
    void SetReplay(bool replay, bool training, float factor);
    void SetReplayTime(time32_t t);

private:
    mutable std::mutex m_lock;
    tagRECALL_STATE m_state;
};
