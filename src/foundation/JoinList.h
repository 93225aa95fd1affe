// CJoinList<R(Args...)>: an ordered list of named entries that subsystems join, each under its
// own name, at its place in the program's start-up order (EStartupPlace): lower places run
// first, entries of one place in the order they joined. A name joins once: nobody replaces
// another subsystem's entry. An entry may join or leave lists while it runs; the call in
// progress goes on over the entries it started with. User-interface thread only.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

template <class Signature>
class CJoinList;

template <class R, class... Args>
class CJoinList<R(Args...)> {
public:
    using Entry = std::function<R(Args...)>;
    struct tagJOINED {
        std::string strName;
        int nPlace;
        Entry entry;
    };
    using Joined = std::shared_ptr<const tagJOINED>;

    // False (and nothing changes) when the name has joined already or the entry is empty.
    bool Join(std::string name, int place, Entry entry)
    {
        if (!entry || FindAt(name) != m_joined.end()) return false;
        const auto at = std::upper_bound(m_joined.begin(), m_joined.end(), place,
                                         [](int p, const Joined& joined) { return p < joined->nPlace; });
        m_joined.insert(at, std::make_shared<const tagJOINED>(tagJOINED{std::move(name), place, std::move(entry)}));
        return true;
    }
    bool Leave(const std::string& name)
    {
        const auto found = FindAt(name);
        if (found == m_joined.end()) return false;
        m_joined.erase(found);
        return true;
    }
    bool IsEmpty() const { return m_joined.empty(); }
    bool Has(const std::string& name) const { return FindAt(name) != m_joined.end(); }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const Joined& joined : m_joined) names.push_back(joined->strName);
        return names;
    }

    // The entries in their order, as they are now.
    std::vector<Joined> Snapshot() const { return m_joined; }
    // The entry of that name, when it has joined.
    Joined Find(const std::string& name) const
    {
        const auto found = FindAt(name);
        return found == m_joined.end() ? nullptr : *found;
    }

    // Every entry in its order; answers are dropped.
    void Each(Args... args) const
    {
        for (const Joined& joined : Snapshot()) joined->entry(args...);
    }
    // Every entry, the last place first: what is undone in the reverse order of its start.
    void EachReversed(Args... args) const
    {
        const std::vector<Joined> entries = Snapshot();
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) (*it)->entry(args...);
    }
    // The first answer that taken accepts (the entries after it are not asked); R() when none.
    template <class Taken>
    R FirstAnswer(Taken taken, Args... args) const
    {
        for (const Joined& joined : Snapshot())
            if (R answer = joined->entry(args...); taken(answer)) return answer;
        return R();
    }
    // The first entry that answers true ends the walk; false when none does.
    bool FirstTrue(Args... args) const
    {
        return static_cast<bool>(FirstAnswer([](const R& answer) { return static_cast<bool>(answer); }, args...));
    }
        // Every entry is asked; true when each answered true (also when none joined).
    bool EachTrue(Args... args) const
    {
        bool all = true;
        for (const Joined& joined : Snapshot()) all = joined->entry(args...) && all;
        return all;
    }

private:
    typename std::vector<Joined>::const_iterator FindAt(const std::string& name) const
    {
        return std::find_if(m_joined.begin(), m_joined.end(), [&](const Joined& joined) { return joined->strName == name; });
    }

    // Walks go over a copy of the handles, so an entry that changes the list does not disturb them.
    std::vector<Joined> m_joined;  // by place, then in the order of joining
};
