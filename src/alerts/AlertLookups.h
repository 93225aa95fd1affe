// tagALERT_LOOKUPS: how loading the alert set finds what its conditions name: a formula's run
// unit by name and formula type (1 screening, 2 trading system) and a combined condition by
// name; the program's come from the formula library and the condition tree, a test's from its
// own objects. An empty look-up finds nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>

class CCombineCondition;
class CCompileUnit;

struct tagALERT_LOOKUPS {
    std::function<std::shared_ptr<const CCompileUnit>(const std::string& name, int type)> findFormula;
    std::function<std::shared_ptr<CCombineCondition>(const std::string& name)> findCombined;
};
