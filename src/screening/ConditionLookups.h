// tagCONDITION_LOOKUPS: how loaded conditions find the objects they name again. The loader's
// caller hands them in (the formula library and the pattern store lie beside or above the
// screening records); a missing look-up finds nothing. What they return is borrowed.
#pragma once

#include <functional>
#include <string>

class CCombineCondition;
class CFormula;
class CPattern;

struct tagCONDITION_LOOKUPS {
    std::function<CFormula*(const std::string& name, int type)> findFormula;
    std::function<CPattern*(const std::string& name)> findPattern;
    std::function<CCombineCondition*(const std::string& name)> findCombined;
};
