// CCombineCondition: a stored combined screening condition, conditions joined by AND or OR
// under a name. The condition tree (CConditionTree) owns it through a shared handle; windows
// that show it keep weak ones. So far it holds its name and mode, which the formula tree shows.
#pragma once

#include <string>

class CCombineCondition {
public:
    static constexpr const char* kNewName = "新組合條件";

    std::string m_strName = kNewName;
    int m_bAnd = 1;  // 1: every group must hold; 0: any group
};
