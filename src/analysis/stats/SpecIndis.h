// CSpecIndis: the special indicators, a numbered list of at most 200 slots, each naming a formula
// of the library (not owned) or none. The chart view's commands 3800.. choose a slot; an empty one
// is reported to the user. The program's one is CProgramObject<CSpecIndis>.
// User-interface thread only.
#pragma once

#include <vector>

class CFormula;

class CSpecIndis {
public:
    static constexpr int kMaxSlots = 200;

    int GetSize() const { return static_cast<int>(m_slots.size()); }
    // Null for an empty slot and outside the list.
    CFormula* GetAt(int i) const;
    // Appends a slot (null: an empty one); false when the list is full.
    bool Add(CFormula* formula);
    // Fills the slot, growing the list with empty slots up to it; false outside 0..199.
    bool SetAt(int i, CFormula* formula);
    void RemoveAll() { m_slots.clear(); }

private:
    std::vector<CFormula*> m_slots;
};
