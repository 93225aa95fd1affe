// CInfoMine: the information-mine items of one security, shared by every chart that shows it
// and counted by CInfoMineManage, which makes and deletes it. The network clients fill it; the
// charts read it on the user-interface thread.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "net/InfoMineItem.h"

class CInfoMine {
public:
    explicit CInfoMine(std::string label) : m_strLabel(std::move(label)) {}

    const std::string& GetLabel() const { return m_strLabel; }
    int GetCount() const { return static_cast<int>(m_items.size()); }
    const tagINFO_MINE_ITEM* GetItems() const { return m_items.data(); }
    const tagINFO_MINE_ITEM& GetItem(int i) const { return m_items[static_cast<size_t>(i)]; }
    void AddItem(const tagINFO_MINE_ITEM& item) { m_items.push_back(item); }
    void Clear() { m_items.clear(); }

private:
    friend class CInfoMineManage;
    std::string m_strLabel;
    std::vector<tagINFO_MINE_ITEM> m_items;
    int m_nRefs = 0;
};
