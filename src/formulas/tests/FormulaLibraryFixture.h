// A small program library for the formula windows' tests: formulas of the four kinds (system and
// user, hot, changed, protected, overlaid, in groups and without one), two combined conditions
// and three patterns (two of one name), installed as the program's stores while the fixture lives.
#pragma once

#include <memory>
#include <string>

#include "analysis/stats/PatternTree.h"
#include "formulas/FormulaTree.h"
#include "formulas/Indicator.h"
#include "foundation/ProgramObject.h"
#include "screening/ConditionTree.h"

namespace fmltest {

constexpr int kDay1 = 1704153600;  // 2024-01-02 08:00 Taipei
constexpr int kDay2 = 1704412800;  // 2024-01-05 08:00 Taipei

// The rows that fill this are positional, so the order of the fields is part of the contract: a
// field inserted in the middle would silently shift every later value. The first four have no
// default, the others may be left off at the end of a row.
struct tagFORMULA_SPEC {
    int kind;
    const char* name;
    const char* group;
    bool system;
    bool hot = false;
    bool changed = false;
    bool password = false;
    bool noSource = false;
    bool overlay = false;
    int stamp = 0;
    WORD codeFlags = 0;
};

class CFormulaLibraryFixture {
public:
    CFormulaLibraryFixture()
    {
        // No row sets noSource; a test that needs such a formula passes its own spec to Add.
        const tagFORMULA_SPEC specs[] = {
            {FML_INDICATOR, "MA", "均線", true, false, false, false, false, true, kDay1, 0x80},
            {FML_INDICATOR, "KDJ", "", false, true, false, false, false, false, kDay2},
            {FML_INDICATOR, "MACD", "趨勢", true, false, false, false, false, false, 0, 0x80},
            {FML_INDICATOR, "PWD", "趨勢", false, false, true, true, false, false, kDay2},
            {FML_EXPLORATION, "E1", "", true},
            {FML_TRADESYSTEM, "T1", "交易", false, false, true},
            {FML_CANDLESFORM, "K1", "", true},
        };
        for (const tagFORMULA_SPEC& s : specs)
            Add(s);
        for (const char* name : {"乙組合", "甲組合"}) {
            auto condition = std::make_shared<CCombineCondition>();
            condition->m_strName = name;
            m_conditions->Add(condition);
        }
        for (const char* name : {"型態A", "型態B", "型態A"}) {
            auto pattern = std::make_shared<CPattern>();
            pattern->m_strName = name;
            m_patterns->Add(pattern);
        }
    }

    // Fills the new object completely before the library gets it, and returns the pointer
    // AddFormula gives back. The raw pointer is not deleted here.
    CFormula* Add(const tagFORMULA_SPEC& s)
    {
        CFormula* f = CFormulaType::CreateFormula(s.kind);
        f->m_strName = s.name;
        f->m_strDescription = std::string(s.name) + "說明";
        f->m_strGroup = s.group;
        f->m_bSystem = s.system ? 1 : 0;
        f->m_bHot = s.hot ? 1 : 0;
        f->m_bModified = s.changed ? 1 : 0;
        f->m_nPasswordHash = s.password ? 0x1234 : 0;
        f->m_strSource = s.noSource ? "" : "X:C;";
        f->m_tStamp = s.stamp;
        f->m_wCodeFlags = s.codeFlags;
        // m_bOverlay is a member of CIndicator, so overlay has no effect in a spec of another
        // kind.
        if (auto* indicator = dynamic_cast<CIndicator*>(f))
            indicator->m_bOverlay = s.overlay ? 1 : 0;
        return m_library->AddFormula(f, s.kind, FALSE);
    }

    // The kind is part of the search and defaults to indicators, so "T1" is found only when
    // FML_TRADESYSTEM is passed too.
    CFormula* Formula(const char* name, int kind = FML_INDICATOR) { return m_library->FindFormula(name, kind); }
    CFormulaTree& Library() { return *m_library; }
    CConditionTree& Conditions() { return *m_conditions; }
    CPatternTree& Patterns() { return *m_patterns; }

private:
    // All three stores are built before the constructor body runs, which is why it can fill them;
    // they are destroyed in reverse order, the library last.
    CInstalledObject<CFormulaTree> m_library{true};
    CInstalledObject<CConditionTree> m_conditions;
    CInstalledObject<CPatternTree> m_patterns;
};

}  // namespace fmltest
