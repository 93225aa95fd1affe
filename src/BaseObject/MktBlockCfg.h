// CMktBlockCfg: one block of a market configuration: a group of classes that share a
// commodity code, a sector and a group (group 1 blocks become the market's category blocks).
// A value type; const use is thread-safe.
#pragma once

#include <string>
#include <vector>

#include "BaseObject/MktClassCfg.h"
#include "platform/base/WinTypes.h"

class CMktBlockCfg {
public:
    // The category blocks' order key: group, then sector, then id.
    int GetSortKey() const { return m_group * 65536 + m_sector * 256 + m_id; }

    BYTE m_id = 0;
    std::string m_idText;  // the id as the file writes it: the commodity key of a block without commo
    BYTE m_sector = 0;
    std::string m_name;
    std::string m_commo;
    std::string m_typeClassify;
    BYTE m_group = 0;
    BYTE m_defaultStrikeDecimal = 0;
    BYTE m_hotContractDist = 0;
    std::vector<CMktClassCfg> m_classes;
};
