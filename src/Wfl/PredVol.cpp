/*
 * Answers volume-share requests from a table of profiles, one per CStk object and matched by
 * address. A miss builds the profile without the lock, then looks again before adding it.
 */
#include "Wfl/PredVol.h"

#include <algorithm>

#include "BaseObject/PeriodKind.h"
#include "foundation/ProgramObject.h"

float CPredVol::GetPredictedVolume(const std::shared_ptr<CStk>& stk, int minute)
{
    if (stk == nullptr)
        return 0;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (const CPredVolItem* item = Find(stk.get()))
            return item->GetShare(minute);
    }
    // The bars load outside the lock; a build that lost the race gives way.
    auto built = std::make_unique<CPredVolItem>(stk);
    built->Build();
    std::lock_guard<std::mutex> guard(m_lock);
    if (const CPredVolItem* item = Find(stk.get()))
        return item->GetShare(minute);
    // A profile that came out empty is kept too, so the security answers 0 until RemoveStk drops
    // it.
    m_items.push_back(std::move(built));
    // The share is read while the lock is held, since RemoveStk could otherwise destroy the item.
    return m_items.back()->GetShare(minute);
}

int CPredVol::RemoveStk(const CStk& stk)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const auto it = std::find_if(m_items.begin(), m_items.end(), [&](const auto& item) { return item->GetStk() == &stk; });
    if (it == m_items.end())
        return 0;
    m_items.erase(it);
    return 1;
}

// The caller must hold m_lock, and may use the returned pointer only while holding it.
const CPredVolItem* CPredVol::Find(const CStk* stk) const
{
    for (const auto& item : m_items)
        if (item->GetStk() == stk)
            return item.get();
    return nullptr;
}

float PredictVolumeShare(const std::shared_ptr<CStk>& stk, int minutes)
{
    CPredVol* table = CProgramObject<CPredVol>::Get();
    return table != nullptr ? table->GetPredictedVolume(stk, minutes) : 0.0f;
}

void DropVolumeProfile(const CStk& stk, int kind)
{
    CPredVol* table = CProgramObject<CPredVol>::Get();
    if (table != nullptr && kind == PERIOD_MIN1)
        table->RemoveStk(stk);
}
