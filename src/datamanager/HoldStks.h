// CHoldStks: a holdings list: the securities a composite index holds at one time and the amount
// of each. The composite index fills it (CCustomIndexBase::FillHoldings); the information
// panel lists it. User-interface thread only.
#pragma once

#include <memory>
#include <vector>

class CStk;

class CHoldStks {
public:
    struct Item {
        std::shared_ptr<CStk> spStk;
        float fAmount = 0.0f;
    };

    void Clear() { m_items.clear(); }
    void Add(std::shared_ptr<CStk> stk, float amount) { m_items.push_back({std::move(stk), amount}); }
    int GetCount() const { return static_cast<int>(m_items.size()); }
    const Item& operator[](int i) const { return m_items[static_cast<size_t>(i)]; }

private:
    std::vector<Item> m_items;
};
