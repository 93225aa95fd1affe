// CPattern: a K-line pattern that the pattern match looks for. The pattern tree (CPatternTree)
// owns it through a shared handle; windows that show it keep weak ones. So far it holds its
// name, which the formula tree shows.
#pragma once

#include <string>

class CPattern {
public:
    std::string m_strName;
};
