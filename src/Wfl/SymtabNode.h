// CSymtabNode: one parameter, variable or output line of a formula, shared by the compiler and
// the runner. Owned by the symbol table of a CParser; owns its series and element block.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Wfl/DataArray.h"
#include "Wfl/ValueType.h"

enum : std::int32_t {
    SYM_NAMED = 0,     // named but never assigned
    SYM_ASSIGNED = 1,  // assigned or declared
    SYM_PARAM = 2,
};

class CSymtabNode {
public:
    CSymtabNode() = default;
    CSymtabNode(const std::string& name, std::int32_t state) : m_strName(name), m_nState(state) {}
    CSymtabNode(const CSymtabNode&) = delete;
    CSymtabNode& operator=(const CSymtabNode&) = delete;
    virtual ~CSymtabNode() = default;

    std::string m_strName;              // upper case; empty for an unnamed output line
    std::int32_t m_nState = SYM_NAMED;
    std::int8_t m_nStyle = 1;           // 1 plain, 2..11 style words, -n after ALIGNn
    std::uint8_t m_nShift = 0;
    std::int8_t m_nWidth = 0;           // 2n LINETHICKn, n PXUPn, -n PXDNn
    std::int8_t m_nPrecision = 0;       // trunc(n + 1.1) PRECISIONn, 1 TFILTER
    std::int32_t m_crColor = -1;        // -1 automatic
    std::int32_t m_bNoAxis = 0;
    std::int32_t m_bOutput = 0;
    std::int32_t m_nRunFlag = 0;        // run time
    std::int32_t m_bDrawOutput = 0;     // run time: the line holds a drawing result
    std::int32_t m_nDrawIndex = 0;      // run time
    std::int32_t m_nOrdinal = 0;        // run time
    std::int32_t m_nElemCount = 0;      // elements of an array variable
    std::int32_t m_nValueType = VT_NUMBER;
    std::unique_ptr<CDataArray> m_pSeries;
    float m_fValue = kNoValue;
    std::string m_strValue;
    std::int32_t m_bArray = 0;
    std::unique_ptr<float[]> m_pElements;
    std::int32_t m_nCapacity = 0;
    std::vector<std::string> m_aTexts;
};
