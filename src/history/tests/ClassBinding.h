// Binds a security to a new class of the kind in its market's configuration (made when missing),
// so that the store reads its bars from the market's tables.
#pragma once

#include <memory>
#include <utility>

#include "BaseObject/MktCfgV6.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkMarket.h"

inline void BindStkToClass(CStkMarket& market, CStk& stk, int kind)
{
    if (!market.GetConfig()) {
        auto config = std::make_shared<MKTCFG_V6>();
        config->m_blocks.resize(1);
        market.SetConfig(config);
    }
    auto& classes = market.GetConfig()->m_blocks[0].m_classes;
    classes.emplace_back();
    classes.back().m_id = static_cast<BYTE>(classes.size());
    classes.back().m_kind = kind;
    stk.SetClassBinding(std::make_shared<std::pair<int, int>>(0, classes.back().m_id));
}
