// CSelfDataManage: the sets and their definitions file.
#include "datamanager/SelfDataManage.h"

#include <strings.h>

#include "foundation/DebugOutput.h"
#include "foundation/FileHelpers.h"
#include "foundation/UserDataFile.h"
#include "platform/base/Archive.h"
#include "platform/base/ArchiveException.h"

// Constructor and destructor are defined here because the unique_ptr member needs the full
// CUserDataFile type, which the header only declares.
CSelfDataManage::CSelfDataManage() = default;
CSelfDataManage::~CSelfDataManage() = default;

CSelfDataManage& GetSelfDataManage()
{
    // Built on the first call; the language makes that first call safe from several threads at
    // once.
    static CSelfDataManage sets;
    return sets;
}

void CSelfDataManage::SetFolder(const std::string& folder)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_strFolder = folder;
    // The file object was made with the old path; File() builds a new one from the new folder when
    // next needed.
    m_pFile.reset();
    for (int i = 0; i < GetSize(); ++i) GetItem(i)->SetFolder(folder);
}

std::string CSelfDataManage::GetFilePath() const
{
    return m_strFolder + kFileName;
}

CUserDataFile& CSelfDataManage::File()
{
    // Built on first use, so the folder has to be set before the first Load or Save. Callers hold
    // m_lock.
    if (m_pFile == nullptr) {
        CUserDataFile::Options options;
        options.versionName = kVersionName;
        m_pFile = std::make_unique<CUserDataFile>(GetFilePath(), kFileTypeSelfData, options);
    }
    return *m_pFile;
}

bool CSelfDataManage::Load()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    // Sets already loaded are deleted, so pointers from GetItem or FindByName do not survive a
    // Load. The second callback below deletes what a broken read had already appended.
    DeleteAll();
    m_nReserved = 0;
    const auto result = File().Load([this](CArchive& ar) { Read(ar); }, [this] { DeleteAll(); });
    return result == CUserDataFile::LoadResult::Loaded;
}

bool CSelfDataManage::Save()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return File().Save([this](CArchive& ar) { Write(ar); });
}

void CSelfDataManage::Read(CArchive& ar)
{
    int count = 0;
    ar >> m_nReserved >> count;
    // A negative count would skip the loop and pass for an empty list, so it is raised as a
    // damaged archive.
    if (count < 0)
        throw CArchiveException(CArchiveException::genericException, GetFilePath());
    for (int i = 0; i < count; ++i) {
        auto set = std::make_unique<CSelfDataDefine>();
        set->Serialize(ar);
        // The result is ignored on purpose of the format: the set has been read in full, so after
        // a refused name the archive already stands at the next set.
        Append(std::move(set));
    }
}

void CSelfDataManage::Write(CArchive& ar)
{
    // The order must match Read: reserved number, count, then the sets.
    ar << m_nReserved << GetSize();
    for (int i = 0; i < GetSize(); ++i) GetItem(i)->Serialize(ar);
}

int CSelfDataManage::FindIndexByName(const std::string& name, int kind) const
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    for (int i = 0; i < GetSize(); ++i) {
        const CSelfDataDefine& set = *GetItem(i);
        if (strcasecmp(set.m_strName.c_str(), name.c_str()) == 0 && (kind < 0 || set.GetKind() == kind))
            return i;
    }
    return -1;
}

// The search releases its lock before GetItem runs, so a caller holds Lock() around this call and
// for as long as it uses the pointer, as GetStockText does.
CSelfDataDefine* CSelfDataManage::FindByName(const std::string& name, int kind) const
{
    const int i = FindIndexByName(name, kind);
    return i < 0 ? nullptr : GetItem(i);
}

CSelfDataDefine* CSelfDataManage::Append(std::unique_ptr<CSelfDataDefine> set)
{
    // The name becomes a file or folder name in the SelfData folder.
    if (!IsValidFileName(set->m_strName.c_str())) {
        OutputDebugLine("Self-defined data: the set \"" + set->m_strName + "\" is refused, its name is no file name");
        return nullptr;
    }
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    set->SetFolder(m_strFolder);
    // From here the array owns the set; a refused one was deleted with its unique_ptr. Names
    // already present are not looked for, so a caller that needs a unique name checks first, as
    // AddSystemSeries does.
    CSelfDataDefine* added = set.release();
    Add(added);
    return added;
}

CSelfDataDefine* CSelfDataManage::CreateSet(const std::string& name, int kind)
{
    auto set = std::make_unique<CSelfDataDefine>();
    set->m_strName = name;
    set->SetKind(kind);
    return Append(std::move(set));
}

int CSelfDataManage::FillFormulaArray(int index, const StkHandle& stk, const tagHISDATA* bars, int barCount,
                                      float* values)
{
    // Held over both lookup and calculation, so the set cannot be deleted by another thread
    // meanwhile.
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    CSelfDataDefine* set = GetItem(index);
    return set != nullptr ? set->FillFormulaArray(values, bars, barCount, stk) : -1;
}

std::string CSelfDataManage::GetStockText(const std::string& name, const CStk& stk)
{
    // FindByName locks again on the same thread, which works only because the mutex is recursive.
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    CSelfDataDefine* set = FindByName(name, CSelfDataDefine::kText);
    return set != nullptr ? set->GetStockText(stk) : std::string();
}
