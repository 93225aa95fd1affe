// MKTCFG_V6: a market's configuration as its file "cfg\mkt_<code>.xml" describes it: the
// market's names and marks, its trading session templates, groups, blocks and classes, the
// maps from blocks to category blocks, commodity codes and sectors, and the per-day cache of
// built sessions. Held by its market through a shared pointer. Loading and the day cache are
// not thread-safe; the const lookups are, while nothing changes the record.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BaseObject/MktBlockCfg.h"
#include "BaseObject/MktClassCfg.h"
#include "BaseObject/MktGroupCfg.h"
#include "BaseObject/TradeSession.h"
#include "platform/base/WinTypes.h"

struct tagMARKET_INFO;
namespace pugi {
class xml_node;
}

// A security's place in the configuration: block position and class id; (-1, 0) for none.
using ClassBinding = std::pair<int, int>;
constexpr ClassBinding kNoClass{-1, 0};

class MKTCFG_V6 {
public:
    // Parses a whole file's bytes into a fresh record. The text is UTF-8, or code page 950
    // when its declaration says so (big5, cp950, ...) or, undeclared, when it is not UTF-8.
    // False, leaving the record empty, when it is not XML. Classes whose expression or price
    // format is refused are reported (GetLoadErrors, and the debugger output); a class with a
    // bad expression is left out.
    bool Load(const std::string& text);
    const std::vector<std::string>& GetLoadErrors() const { return m_loadErrors; }

    // The first class whose expression matches the whole code: within the block filed under
    // `commo` in the commodity map when it is not empty, else over all blocks (where a ".+"
    // class of a block with a commodity code does not count).
    ClassBinding FindClass(const std::string& code, const std::string& commo) const;
    const CMktClassCfg* GetClass(const ClassBinding& binding) const;
    const CTradeSession* FindSession(BYTE id) const;

    // The positions of the blocks that become the market's category blocks, in the order they
    // are made (group 1 only, by group, sector and id; of two with one key the later one), and
    // the position map from each such block position to its category index.
    std::vector<int> MakeCategoryBlocks();
    // The configuration's code, names, main index and depth into the market's definition row.
    void CopyToMarketInfo(tagMARKET_INFO& row) const;

    std::string m_version;
    std::string m_code;  // at most two characters
    std::string m_shortName;
    std::string m_name;
    std::string m_mainIndex;
    BYTE m_custom = 0;
    BYTE m_static = 0;  // securities keep the template sessions, not date-dependent ones
    int m_settlePrice = 0;
    std::string m_classify;  // feed format name ("TAVI-GF")
    int m_depth = 5;
    std::set<BYTE> m_sessionIds;  // the session ids the classes use
    std::vector<CTradeSession> m_sessions;
    std::vector<tagMKT_GROUP_CFG> m_groups;
    std::vector<CMktBlockCfg> m_blocks;
    // Sessions built for a day, by (session id, yyyymmdd); shared, so that a security keeps
    // its session when the entry is purged.
    std::map<std::pair<BYTE, int>, std::shared_ptr<CTradeSession>> m_tradeDays;
    std::map<int, int> m_positionMap;          // block position -> category index
    std::map<std::string, int> m_commoMap;     // commo (or id text) -> block position
    std::map<int, std::string> m_sectorMap;    // block id -> commo

private:
    CMktBlockCfg ReadBlock(const pugi::xml_node& node);
    bool ReadClass(const pugi::xml_node& node, const CMktBlockCfg& block, CMktClassCfg& cls);
    void ReportError(const std::string& text);

    std::vector<std::string> m_loadErrors;
};
