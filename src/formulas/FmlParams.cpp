/*
 * Keeps a list of parameter values keyed by formula and period, and moves it to and from a user
 * data file. LoadFile empties the list, reads the records and ties each to a library formula by
 * name and type. SaveFile writes the list back and clears the changed flag. SetFolder has to come
 * before the first load or save, because the file object takes its path when it is made.
 */
#include "formulas/FmlParams.h"

#include "formulas/FormulaTree.h"
#include "foundation/FileTypes.h"
#include "foundation/ProgramObject.h"
#include "foundation/UserDataFile.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CFmlParams, CBaseArray, 1)

CFmlParams::CFmlParams() = default;
CFmlParams::~CFmlParams() = default;

void CFmlParams::SetFolder(const std::string& userPath)
{
    m_strFolder = userPath;
    // The file object holds the old path and the memory of a failed load; dropping it makes File()
    // build a new one for the new folder.
    m_file.reset();
}

std::string CFmlParams::GetFilePath() const
{
    return m_strFolder + kFileParams;
}

CFmlParamsItem* CFmlParams::FindItem(const CFormula* formula, int period) const
{
    for (int i = 0; i < GetSize(); ++i) {
        CFmlParamsItem* item = GetItem(i);
        if (item != nullptr && item->m_pFormula == formula && item->m_nPeriod == period)
            return item;
    }
    return nullptr;
}

const float* CFmlParams::GetParamValues(const CFormula* formula, int period) const
{
    const CFmlParamsItem* item = FindItem(formula, period);
    // Values recorded for three parameters are not used once the formula has four: the counts
    // differ and the caller gets null.
    return item != nullptr && formula->m_nParamCount == item->m_nCount ? item->m_fValues : nullptr;
}

void CFmlParams::RecordValues(CFormula* formula, int period, const float* values)
{
    CFmlParamsItem* item = FindItem(formula, period);
    if (item == nullptr) {
        item = new CFmlParamsItem(formula, period);
        Add(item);
    }
    // The count is refreshed on an existing item too, so a set that no longer fitted the formula
    // fits again.
    item->m_nCount = std::min<int>(formula->m_nParamCount, kParamValueSlots);
    item->SetValues(item->m_nCount, values);
    m_bChanged = 1;
}

void CFmlParams::RemoveFormula(const CFormula* formula, int period)
{
    // Runs backwards because a deletion moves the later items down; going forwards, the second of
    // two neighbouring matches would be skipped.
    for (int i = GetSize() - 1; i >= 0; --i) {
        const CFmlParamsItem* item = GetItem(i);
        if (item != nullptr && item->m_pFormula == formula && (period < 1 || item->m_nPeriod == period))
            DeleteAt(i);
    }
}

CUserDataFile& CFmlParams::File()
{
    if (!m_file)
        m_file = std::make_unique<CUserDataFile>(GetFilePath(), kFileTypeParams,
                                                 CUserDataFile::Options{.versionName = kParamsFileLabel});
    return *m_file;
}

int CFmlParams::LoadFile(const CFormulaTree* library)
{
    if (library == nullptr)
        library = CProgramObject<CFormulaTree>::Get();
    // Emptied before the library is checked, so a call without a library leaves an empty list, not
    // the old one.
    DeleteAll();
    if (library == nullptr)
        return 0;
    const auto result = File().Load([&](CArchive& ar) { ReadItems(ar, *library); }, [&] { DeleteAll(); });
    return result == CUserDataFile::LoadResult::Loaded ? 1 : 0;
}

void CFmlParams::ReadItems(CArchive& ar, const CFormulaTree& library)
{
    int count = 0;
    ar >> count;
    for (int i = 0; i < count; ++i) {
        auto item = std::make_unique<CFmlParamsItem>();
        // The whole record is read even when its formula turns out to be unknown, or the next
        // record would start in the middle of this one.
        item->Serialize(ar);
        item->m_pFormula = library.FindFormula(item->m_strName, item->m_nType);
        if (item->m_pFormula != nullptr)
            Add(item.release());
    }
}

int CFmlParams::SaveFile()
{
    if (!File().Save([&](CArchive& ar) { WriteItems(ar); }))
        return 0;
    // Reached only after a successful write; after a failure the flag stays set and the values
    // still count as unsaved.
    m_bChanged = 0;
    return 1;
}

void CFmlParams::WriteItems(CArchive& ar)
{
    // Empty slots are not written, so they must not be counted: five slots with one null give a
    // count of 4 and four records.
    int count = 0;
    for (int i = 0; i < GetSize(); ++i)
        count += GetItem(i) != nullptr ? 1 : 0;
    ar << count;
    for (int i = 0; i < GetSize(); ++i)
        if (CFmlParamsItem* item = GetItem(i))
            item->Serialize(ar);
}
