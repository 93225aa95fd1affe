// Compiles sources into a fresh unit with a small library of referenced formulas.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "Wfl/FncParser.h"
#include "Wfl/InstrListing.h"

// Stands in for the formula store, so that compiling references needs no real formulas. The same
// name may exist once per kind; adding it again replaces the count.
class CFakeLibrary : public CFormulaLookup {
public:
    void Add(const std::string& name, int kind, int params) { m_Formulas[{name, kind}] = params; }
    int FindFormulaParamCount(const std::string& name, int kind) const override
    {
        // Only the letters a to z are folded, and only on lookup, so names passed to Add must
        // already be in upper case.
        std::string upper = name;
        for (char& c : upper)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        const auto it = m_Formulas.find({upper, kind});
        // -1 means unknown, which keeps it apart from a formula with 0 parameters such as VOL.
        return it == m_Formulas.end() ? -1 : it->second;
    }

private:
    std::map<std::pair<std::string, int>, int> m_Formulas;
};

struct tagCOMPILED {
    int nError;
    std::string strListing;
};

class CCompileFixture {
protected:
    CCompileFixture()
    {
        m_Library.Add("MACD", 0, 3);
        m_Library.Add("KDJ", 0, 3);
        m_Library.Add("VOL", 0, 0);
        m_Library.Add("BREAKOUT", 1, 1);
        m_Library.Add("TURTLE", 2, 2);
        m_Parser.SetFormulaLookup(&m_Library);
    }

    int Compile(const std::string& source, int kind = 0, const std::string& name = "TEST")
    {
        // A fresh unit keeps code and symbols of an earlier compile out of this one, while the
        // parser and its library stay in use.
        m_Unit = CCompileUnit();
        m_Unit.m_nType = kind;
        m_Unit.m_strName = name;
        m_Unit.m_strSource = source;
        m_Parser.SetSource(&m_Unit);
        return m_Parser.Compile();
    }

    tagCOMPILED CompileListing(const std::string& source, int kind = 0)
    {
        const int error = Compile(source, kind);
        // The listing is made even after an error, from whatever code the unit then holds.
        return {error, ListCode(m_Unit.m_aCode.data(), static_cast<int>(m_Unit.m_aCode.size()))};
    }

    // Declared before the parser, which is given its address, so it is destroyed after the parser.
    CFakeLibrary m_Library;
    CFncParser m_Parser;
    CCompileUnit m_Unit;
};
