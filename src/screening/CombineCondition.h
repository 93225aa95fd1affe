// CCombineCondition: a named combined screening condition: groups of conditions
// (CConditionGroup) joined by AND or OR, with the blocks to screen. Each stored one has a file of
// its own in the User folder, "<name>.FCC" (docs/formats/conditions.md). The condition tree
// (CConditionTree) holds the program's through shared handles; windows that show one keep weak
// ones, engines work on copies. The charts make one from a single formula (SetFormula) to show
// its signals. Copyable; the thread that owns the object uses it.
#pragma once

#include <string>

#include "platform/base/Clock.h"
#include "screening/ExplCondition.h"

class CFormula;
class CPattern;

class CCombineCondition : public CExplCondition {
    DECLARE_SERIAL(CCombineCondition)
public:
    static constexpr UINT kVersion = 0x101;
    static constexpr const char* kNewName = "新組合條件";
    static constexpr const char* kFileExt = "FCC";

    CCombineCondition();
    CCombineCondition(const CCombineCondition& other);
    CCombineCondition& operator=(const CCombineCondition& other);
    ~CCombineCondition() override = default;

    // Blocks, name, join, kind and the two unsaved fields, then a copy of each of the other's
    // groups in place of ours.
    void Copy(const CCombineCondition& other);

    CConditionGroup* GetFirstGroup() const { return GetGroup(0); }
    int GetFirstGroupSize() const;
    // Condition 0 of group 0, or null.
    CCondition* GetFirstCondition() const;
    // Appends the condition (owned from here on) to the group; an index past the groups appends
    // one new group for it. Returns its index in that group.
    int AddCondition(CCondition* condition, int group);
    // 0 when either index lies outside.
    int DeleteCondition(int condition, int group);
    // Every group dropped; one group of one condition on the formula for the period: a trading
    // system tests any signal, screening and candle-pattern formulas compare nothing.
    void SetFormula(CFormula* pFormula, int nPeriodKind);
    // Every group dropped; one group of one pattern condition.
    void SetPattern(CPattern* pattern);
    // One numbered line per group and per condition (each with its comparison and title).
    std::string GetDescription() const;
    // The description of the only condition of a single group, else the name.
    std::string GetTitle() const;

    // Binds every group's conditions (CConditionGroup::BindConditions); a group left empty is
    // deleted. Loading reads records as stored: the loader binds them after.
    void BindConditions(const tagCONDITION_LOOKUPS& lookups);

    // A name that may name a file of the folder: a bare file name, no separator, no "..".
    static bool IsValidName(const std::string& name);
    // "<folder><name>.FCC"; the folder ends in a separator.
    static std::string FilePath(const std::string& folder, const std::string& name);
    // Reads the file of the name from the folder and binds its conditions: 1 when it was read.
    // A missing file or another kind of file fails silently; a newer version or a damaged file
    // fails with its message, no groups left, and marks the file so that the next save sets it
    // aside (".err") before writing.
    int LoadFile(const std::string& folder, const tagCONDITION_LOOKUPS& lookups);
    // Writes the file of the name into the folder (through a temporary file); 0, after the
    // write message, for a name that is no bare file name or a failed write.
    int SaveFile(const std::string& folder);

    // The set's part (CExplCondition), version, name, kind, join, the group count and each group.
    // Kind is read only from records above version 0x100.
    void Serialize(CArchive& ar) override;

    std::string m_strName = kNewName;  // also the name of its file
    int m_bMatchAll = 1;               // 1: every group must hold; 0: one suffices
    int m_nKind = COND_COMBINED;       // of a set made from one formula or pattern: that kind
    int m_nReserved = 0;               // neither of these two is stored
    time32_t m_tCreated = 0;
    // The file of the name failed to load: it is set aside before it is written over.
    bool m_bFileFailed = false;
};
