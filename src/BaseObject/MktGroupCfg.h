// tagMKT_GROUP_CFG: a group of blocks named by a market configuration.
#pragma once

#include <string>

struct tagMKT_GROUP_CFG {
    int nId = 0;
    std::string strName;
};
