// CCompileUnit: what the compiler reads of a formula and what it writes back, as plain values.
// The formula objects of the library copy their fields in before a compilation and take the
// results out after it, so the engine never depends on the library. Not thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Wfl/FncInstr.h"
#include "Wfl/WflLimits.h"

// One parameter: default, range and optimisation step.
struct tagCOMPILE_PARAM {
    float fDefault;
    float fMin;
    float fMax;
    float fStep;
};

// The stored attributes of one output line, in the order of the formula's result items.
struct tagFML_LINE {
    std::string m_strName;
    std::int8_t m_nLineStyle = 1;    // 1 plain, 2..11 style words, -n after ALIGNn
    std::uint8_t m_nLineAttr = 0;    // SHIFTn
    std::int8_t m_nLineWidth = 0;    // 2n after LINETHICKn, n after PXUPn, -n after PXDNn
    std::int8_t m_nLineAttr2 = 0;    // precision, or 1 for TFILTER
    std::int32_t m_crColor = -1;     // -1 automatic
    std::int32_t m_nDrawFlag = 0;    // 1: NOAXIS
};

// One outside thing the code refers to (OP_CALLREF byte 4 indexes the list).
struct tagFML_REF {
    std::string m_strFirst;   // formula name (upper case), security label or DLL name
    std::string m_strSecond;  // line name (upper case), empty, or DLL function name
};

// Bits of m_wCodeFlags: which data the code needs.
enum : std::uint16_t {
    FML_NEEDS_BREADTH = 0x20,  // breadth or trade-share functions
    FML_NEEDS_TICK = 0x40,     // tick and order-book functions
    FML_NEEDS_DATAN = 0x80,    // DATA2..DATA10
};

class CCompileUnit {
public:
    // Read by the compiler; INPUT adds parameters and REFLINE replaces the axis lines.
    std::int32_t m_nType = 0;        // 0 indicator, 1 exploration, 2 trading system, 3 candle pattern
    std::string m_strName;
    std::string m_strSource;         // UTF-8
    int m_nParamCount = 0;
    std::string m_strParamName[kMaxParams];
    tagCOMPILE_PARAM m_aParam[kMaxParams] = {};
    std::vector<float> m_aAxisLines; // an indicator's reference lines

    // Written by the compiler (and by CParser::LoadCode for an old jump table).
    std::vector<tagFNC_INSTR> m_aCode;
    std::vector<std::int32_t> m_aLabels;     // jump targets of records from older versions
    std::vector<std::int32_t> m_aSymbolMap;  // per symbol after the parameters
    std::vector<tagFML_LINE> m_aResults;
    std::vector<tagFML_REF> m_aRefs;
    std::string m_strLiterals;   // UTF-8 entries, each followed by byte 0xFF
    std::string m_strVarNames;   // the same form; may start with one 0xFF
    std::string m_strScripts;    // the same form
    std::uint16_t m_wCodeFlags = 0;
    std::int32_t m_nRunMark = 0;

    // Read by the runner only: bit k set forbids period kind k.
    std::uint16_t m_wExcludedPeriods = 0;

    // Code, old jump table, symbol map, references and output lines.
    void FreeCode();
    // The labels of the securities whose fields the code reads ("2330$CLOSE"), each once, in
    // the order the code first names them.
    std::vector<std::string> GetNamedSecurities() const;
};
