// CPredVolItem: one security's intraday volume profile: entry k is the share of a normal day's
// traded amount done in the first k + 1 trading minutes, from the stored one-minute bars of the
// previous whole days. Built once (Build); without enough history it stays without entries.
#pragma once

#include <memory>
#include <vector>

class CStk;

class CPredVolItem {
public:
    explicit CPredVolItem(std::shared_ptr<CStk> stk) : m_spStk(std::move(stk)) {}

    const CStk* GetStk() const { return m_spStk.get(); }
    // Loads the last three days' one-minute bars; today's bars and a partial oldest day are left
    // out. Fewer than two days, or no amount traded, leave the profile empty.
    void Build();
    // The share done by the 1-based trading minute; 0 outside the day or without a profile.
    float GetShare(int minute) const;
    int GetCount() const { return static_cast<int>(m_profile.size()); }

private:
    std::shared_ptr<CStk> m_spStk;
    std::vector<float> m_profile;
};
