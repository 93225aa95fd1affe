/*
 * Keeps the recall and replay state behind one lock, so that fields set by one call change
 * together and Get copies them all from a single moment. Separate calls may see different moments.
 */
#include "BaseObject/RecallState.h"

CRecallState::CRecallState(time32_t t)
{
    m_state.tStart = t;
    // Both times start equal; SetStartTime and SetReplayTime later move them independently.
    m_state.tReplay = t;
}

tagRECALL_STATE CRecallState::Get() const
{
    std::lock_guard guard(m_lock);
    return m_state;
}

time32_t CRecallState::GetStartTime() const
{
    std::lock_guard guard(m_lock);
    return m_state.tStart;
}

void CRecallState::SetStartTime(time32_t t)
{
    std::lock_guard guard(m_lock);
    m_state.tStart = t;
}

void CRecallState::BeginRecall(int day)
{
    std::lock_guard guard(m_lock);
    m_state.nRecallDay = day;
    m_state.bRecall = true;
    m_state.bHistoryDisplay = true;
}

void CRecallState::EndRecall()
{
    std::lock_guard guard(m_lock);
    m_state.nRecallDay = 0;
    m_state.bRecall = false;
    // Also ends a history display that SetHistoryDisplay switched on by itself.
    m_state.bHistoryDisplay = false;
}

void CRecallState::SetHistoryDisplay(bool on)
{
    std::lock_guard guard(m_lock);
    m_state.bHistoryDisplay = on;
}

void CRecallState::SetReplay(bool replay, bool training, float factor)
{
    std::lock_guard guard(m_lock);
    m_state.bReplay = replay;
    m_state.bTraining = training;
    m_state.fTrainingFactor = factor;
}

void CRecallState::SetReplayTime(time32_t t)
{
    std::lock_guard guard(m_lock);
    m_state.tReplay = t;
}
