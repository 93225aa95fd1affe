// CBigTraderMenuManage: the access entries the quote server grants after login, each an id with
// its text ("-1" grants most of them). The driver's access answers fill the program's one table
// (GetBigTraderMenuManage); pages and menus ask it before they offer what an entry guards. It is
// emptied when the user logs out. Thread-safe.
#pragma once

#include <map>
#include <mutex>
#include <string>

class CBigTraderMenuManage {
public:
    void SetEntry(int id, const std::string& text);
    void Clear();
    // 1 when the entry with that id holds exactly that text, else 0.
    int HasEntryValue(int id, const std::string& text) const;

private:
    mutable std::mutex m_mutex;
    std::map<int, std::string> m_entries;
};

CBigTraderMenuManage& GetBigTraderMenuManage();
