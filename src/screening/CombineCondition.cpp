/*
 * Keeps a named set of condition groups, builds it from a formula or a pattern, describes it as
 * text and stores it in a file of its own. The object owns its groups and each group takes over
 * the conditions added to it. Loading reads the groups first and then binds them through the
 * lookups, dropping groups in which nothing could be bound. A failed load is remembered in
 * m_bFileFailed, so that a later save moves the unreadable file aside before writing.
 */
#include "screening/CombineCondition.h"

#include <memory>

#include "foundation/FileHelpers.h"
#include "foundation/FileMessages.h"
#include "foundation/FileTypes.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/UserDataFile.h"
#include "formulas/Formula.h"
#include "formulas/FormulaKind.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "platform/base/FileException.h"

IMPLEMENT_SERIAL(CCombineCondition, CExplCondition, 1)

namespace {

// Named by the version message; the file keeps no backup.
CUserDataFile ConditionFile(const std::string& path)
{
    CUserDataFile::Options options;
    options.versionName = "組合條件";
    options.noBackup = true;
    return CUserDataFile(path, kFileTypeCombineCondition, options);
}

}  // namespace

CCombineCondition::CCombineCondition() : m_tCreated(Time32Now()) {}

CCombineCondition::CCombineCondition(const CCombineCondition& other) : CExplCondition()
{
    Copy(other);
}

CCombineCondition& CCombineCondition::operator=(const CCombineCondition& other)
{
    Copy(other);
    return *this;
}

void CCombineCondition::Copy(const CCombineCondition& other)
{
    // Without this test a self-assignment would delete its own groups in DeleteAll before copying
    // them.
    if (&other == this)
        return;
    CopyBlocks(other);
    m_nScope = other.m_nScope;
    m_strName = other.m_strName;
    m_bMatchAll = other.m_bMatchAll;
    m_nKind = other.m_nKind;
    m_nReserved = other.m_nReserved;
    m_tCreated = other.m_tCreated;
    DeleteAll();
    // Each group is copied into a new object, so the two sets share none. Empty slots are skipped,
    // which can give later groups a lower index than in the source.
    for (int i = 0; i < other.GetSize(); ++i)
        if (const CConditionGroup* group = other.GetGroup(i))
            Add(new CConditionGroup(*group));
}

int CCombineCondition::GetFirstGroupSize() const
{
    const CConditionGroup* group = GetFirstGroup();
    return group != nullptr ? group->GetSize() : 0;
}

CCondition* CCombineCondition::GetFirstCondition() const
{
    const CConditionGroup* group = GetFirstGroup();
    return group != nullptr ? group->GetCondition(0) : nullptr;
}

// Takes ownership of the condition. If there is no such group, a new one is appended at the end:
// asking for group 5 when two exist puts the condition in group 2. Returns what the group's Add
// returns, or -1 for a null condition, which changes nothing.
int CCombineCondition::AddCondition(CCondition* condition, int group)
{
    if (condition == nullptr)
        return -1;
    CConditionGroup* target = GetGroup(group);
    if (target == nullptr) {
        target = new CConditionGroup;
        Add(target);
    }
    return target->Add(condition);
}

int CCombineCondition::DeleteCondition(int condition, int group)
{
    CConditionGroup* target = GetGroup(group);
    return target != nullptr ? target->DeleteAt(condition) : 0;
}

// Replaces the whole set with one condition in one group. The line and the comparison are adjusted
// after the condition has taken the formula; a trading system gets both adjustments, an indicator
// neither. A null formula skips them but still leaves one condition.
void CCombineCondition::SetFormula(CFormula* pFormula, int nPeriodKind)
{
    DeleteAll();
    auto condition = std::make_unique<CCondition>();
    condition->SetFormula(pFormula, nPeriodKind);
    if (pFormula && pFormula->m_nType == FML_TRADESYSTEM)
        condition->m_CondParam.m_nLine = 0;
    if (pFormula && pFormula->m_nType != FML_INDICATOR)
        condition->m_CondParam.m_nCompare = CMP_NONE;
    // Has to come before release(), which leaves the unique_ptr null.
    m_nKind = condition->m_nKind;
    AddCondition(condition.release(), 0);
}

void CCombineCondition::SetPattern(CPattern* pattern)
{
    DeleteAll();
    auto condition = std::make_unique<CCondition>();
    condition->SetPattern(pattern);
    m_nKind = COND_PATTERN;
    AddCondition(condition.release(), 0);
}

// Numbers come from the position, not from a running count, so an empty slot leaves a gap. The
// second condition of the first group starts with "  1.2 ".
std::string CCombineCondition::GetDescription() const
{
    std::string text;
    for (int i = 0; i < GetSize(); ++i) {
        const CConditionGroup* group = GetGroup(i);
        if (group == nullptr)
            continue;
        text += FormatStdString("%d.%s\r\n", i + 1, group->GetDescription().c_str());
        for (int j = 0; j < group->GetSize(); ++j)
            if (const CCondition* condition = group->GetCondition(j))
                text += FormatStdString("  %d.%d %s\r\n", i + 1, j + 1, condition->GetDescription(1, 1).c_str());
        text += "\r\n";
    }
    return text;
}

// A set with exactly one condition is titled by that condition's description; one group with two
// conditions already shows the name.
std::string CCombineCondition::GetTitle() const
{
    if (GetSize() == 1 && GetFirstGroupSize() == 1)
        return GetFirstCondition()->GetDescription(1, 1);
    return m_strName;
}

void CCombineCondition::BindConditions(const tagCONDITION_LOOKUPS& lookups)
{
    // Runs backwards because DeleteAt moves the later groups down; going forwards would skip the
    // group after each deleted one.
    for (int i = GetSize() - 1; i >= 0; --i) {
        CConditionGroup* group = GetGroup(i);
        if (group == nullptr || group->BindConditions(lookups) == 0)
            DeleteAt(i);
    }
}

bool CCombineCondition::IsValidName(const std::string& name)
{
    // The name becomes a file name, so one that BareFileName would alter is refused as well.
    return IsValidFileName(name.c_str()) != 0 && BareFileName(name) == name;
}

std::string CCombineCondition::FilePath(const std::string& folder, const std::string& name)
{
    // Adds no separator, so the folder has to end with one.
    return folder + name + "." + kFileExt;
}

// The caller sets m_strName first, as it selects the file; reading then replaces it with the
// stored name. Returns 1 once the file is read, even if binding leaves no groups. A missing file
// returns 0 without counting as a failure.
int CCombineCondition::LoadFile(const std::string& folder, const tagCONDITION_LOOKUPS& lookups)
{
    m_bFileFailed = false;
    if (!IsValidName(m_strName))
        return 0;
    CUserDataFile file = ConditionFile(FilePath(folder, m_strName));
    const CUserDataFile::LoadResult result = file.Load([this](CArchive& ar) { Serialize(ar); }, [this] { DeleteAll(); });
    if (result != CUserDataFile::LoadResult::Loaded) {
        m_bFileFailed = result != CUserDataFile::LoadResult::Missing;
        return 0;
    }
    BindConditions(lookups);
    return 1;
}

int CCombineCondition::SaveFile(const std::string& folder)
{
    const std::string path = FilePath(folder, m_strName);
    if (!IsValidName(m_strName)) {
        ShowFileRWError(CFileException(CFileException::badPath, -1, path), path, FALSE);
        return 0;
    }
    // After a failed load the file on disk may still hold the user's conditions, and no backup is
    // kept, so it is renamed to ".err" before a new one is written. If the rename fails, nothing
    // is saved and the flag stays set, so the next save tries again.
    if (m_bFileFailed && CFile::Exists(path) && !CFile::Rename(path, path + ".err", true)) {
        ShowFileRWError(CFileException(CFileException::accessDenied, -1, path), path, FALSE);
        return 0;
    }
    m_bFileFailed = false;
    CUserDataFile file = ConditionFile(path);
    return file.Save([this](CArchive& ar) { Serialize(ar); }) ? 1 : 0;
}

// Reading and writing must keep the same order: base class, version, name, kind, match flag, group
// count, groups.
void CCombineCondition::Serialize(CArchive& ar)
{
    CExplCondition::Serialize(ar);
    if (ar.IsStoring()) {
        int count = 0;
        // Counts only the groups that the loop below writes; using GetSize() would announce
        // records that are not there if a slot is empty.
        for (int i = 0; i < GetSize(); ++i)
            count += GetGroup(i) != nullptr ? 1 : 0;
        // The kind is written unconditionally but read back only for versions above 0x100, so
        // kVersion must stay above that.
        ar << kVersion << m_strName << m_nKind << m_bMatchAll << count;
        for (int i = 0; i < GetSize(); ++i)
            if (CConditionGroup* group = GetGroup(i))
                group->Serialize(ar);
        return;
    }
    UINT version = 0;
    ar >> version >> m_strName;
    // Older files carry no kind and are taken as combined conditions.
    m_nKind = COND_COMBINED;
    if (version > 0x100)
        ar >> m_nKind;
    int count = 0;
    ar >> m_bMatchAll >> count;
    DeleteAll();
    // A damaged count ends at the end of the data: every group record takes bytes.
    for (int i = 0; i < count; ++i) {
        // The unique_ptr frees a half-read group if the archive throws at the end of the data.
        auto group = std::make_unique<CConditionGroup>();
        group->Serialize(ar);
        Add(group.release());
    }
}
