#include "formulas/FormulaTree.h"

#include <algorithm>
#include <memory>

#include "formulas/FormulaCodeCheck.h"
#include "foundation/FileMessages.h"
#include "foundation/FileTypes.h"
#include "foundation/ProgramObject.h"
#include "foundation/TextHelpers.h"
#include "foundation/UserDataFile.h"
#include "platform/base/Archive.h"
#include "platform/base/ArchiveException.h"
#include "platform/base/Clock.h"
#include "platform/sys/RegistryStore.h"
#include "platform/sys/UiService.h"
#include "Wfl/InnerFncInfo.h"

IMPLEMENT_SERIAL(CFormulaTree, CBaseArray, 1)

namespace {

constexpr const char* kNotFormulaFile = "非指標公式檔案,無法讀取";
constexpr const char* kDefaultHotList = "0,MA;0,BOLL;0,KDJ;0,MACD;0,RSI;0,DMI;";
constexpr const char* kSystemImportPrefix = "SYS_";

// The file's name without folder and extension.
std::string BaseNameOf(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

CUserDataFile::Options LibraryFileOptions(bool keepSecondBackup)
{
    CUserDataFile::Options options;
    options.keepSecondBackup = keepSecondBackup;
    options.writeVersion = kFormulaFileVersion;
    options.versionName = kFormulaFileLabel;
    return options;
}

}  // namespace

CFormulaTree::CFormulaTree(bool globalLibrary)
    : m_bGlobal(globalLibrary), m_pRegistry(globalLibrary ? &CRegistryStore::CurrentUser() : nullptr)
{
    for (int kind = 0; kind < FML_KIND_COUNT; ++kind)
        Add(new CFormulaType(kind));
    // Stored code may call only what the engine's function table holds.
    if (globalLibrary)
        CFormulaCodeCheck::SetBuiltinCheck([](std::int32_t code) { return g_InnerFncInfo.IsCallableId(code); });
}

CFormulaTree::~CFormulaTree() = default;

// --- lookups and changes -------------------------------------------------------------------

CFormulaType* CFormulaTree::GetType(int kind) const
{
    return IsFormulaKind(kind) ? static_cast<CFormulaType*>(GetAt(kind)) : nullptr;
}

CFormula* CFormulaTree::FindFormula(std::string_view name, int kind) const
{
    const CFormulaType* type = GetType(kind);
    return type != nullptr ? type->FindFormula(name) : nullptr;
}

CFormula* CFormulaTree::AddFormula(CFormula* formula, int kind, BOOL replace)
{
    CFormulaType* type = GetType(kind);
    if (type == nullptr || formula == nullptr)
        return nullptr;
    bool found = false;
    const int pos = type->LowerBound(formula->m_strName, found);
    if (found && replace) {
        CFormula* existing = type->GetFormula(pos);
        existing->CopyFrom(*formula);
        return existing;
    }
    if (m_bGlobal)
        formula->m_nMenuId = m_nNextId;
    ++m_nNextId;
    type->InsertAt(pos, formula);
    return formula;
}

BOOL CFormulaTree::RemoveFormula(CFormula* formula, int kind)
{
    CFormulaType* type = GetType(kind);
    if (type == nullptr || !type->Remove(formula))
        return FALSE;
    m_aHot.erase(std::remove(m_aHot.begin(), m_aHot.end(), formula), m_aHot.end());
    return TRUE;
}

BOOL CFormulaTree::RemoveFormulaByName(std::string_view name, int kind)
{
    return RemoveFormula(FindFormula(name, kind), kind);
}

BOOL CFormulaTree::Contains(const CFormula* formula) const
{
    for (int kind = 0; kind < FML_KIND_COUNT; ++kind) {
        if (GetType(kind)->IndexOf(formula) >= 0)
            return TRUE;
    }
    return FALSE;
}

CFormula* CFormulaTree::FindByMenuId(int number) const
{
    for (int kind = 0; kind < FML_KIND_COUNT; ++kind) {
        const CFormulaType* type = GetType(kind);
        for (int i = 0; i < type->GetSize(); ++i) {
            if (type->GetFormula(i)->m_nMenuId == number)
                return type->GetFormula(i);
        }
    }
    return nullptr;
}

int CFormulaTree::GetFormulaCount() const
{
    int count = 0;
    for (int kind = 0; kind < FML_KIND_COUNT; ++kind)
        count += GetType(kind)->GetSize();
    return count;
}

int CFormulaTree::FindGroup(std::string_view group, int kind) const
{
    const CFormulaType* type = GetType(kind);
    if (type == nullptr)
        return -1;
    const auto it = std::find(type->m_aGroups.begin(), type->m_aGroups.end(), group);
    return it == type->m_aGroups.end() ? -1 : static_cast<int>(it - type->m_aGroups.begin());
}

void CFormulaTree::AddGroup(const std::string& group, int kind)
{
    if (CFormulaType* type = GetType(kind))
        type->m_aGroups.push_back(group);
}

void CFormulaTree::RenameGroup(std::string_view oldName, const std::string& newName, int kind)
{
    if (CFormulaType* type = GetType(kind))
        std::replace(type->m_aGroups.begin(), type->m_aGroups.end(), std::string(oldName), newName);
}

// --- files ---------------------------------------------------------------------------------

void CFormulaTree::SetFolders(const std::string& systemPath, const std::string& userPath)
{
    m_strSystemPath = systemPath;
    m_strUserPath = userPath;
    m_sysFile = std::make_unique<CUserDataFile>(GetSystemFilePath(), kFileTypeFormulaLibrary, LibraryFileOptions(false));
    m_userFile = std::make_unique<CUserDataFile>(GetUserFilePath(), kFileTypeFormulaLibrary, LibraryFileOptions(true));
}

std::string CFormulaTree::GetSystemFilePath() const { return m_strSystemPath + kFileSysFormula; }
std::string CFormulaTree::GetUserFilePath() const { return m_strUserPath + kFileUserFormula; }

int CFormulaTree::LoadFormulaFiles()
{
    if (!m_sysFile)
        SetFolders(m_strSystemPath, m_strUserPath);
    for (CUserDataFile* file : {m_sysFile.get(), m_userFile.get()}) {
        // A damaged file keeps what was read before the damage.
        const auto result = file->Load(
            [&](CArchive& ar) {
                int count = 0;
                ReadBody(file->GetPath(), ar, file->GetLoadedVersion(), FALSE, count);
            },
            [] {});
        if (result == CUserDataFile::LoadResult::OtherKind)
            AfxMessageBox(kNotFormulaFile);
    }
    LoadHotIndicators();
    return 1;
}

int CFormulaTree::LoadFile(const std::string& path, BOOL acceptExport, BOOL importMode, bool* failed)
{
    if (failed != nullptr)
        *failed = false;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return 0;
    CArchive ar(&file, CArchive::load, CArchive::kDefaultBufferSize);
    const int count = ReadFormulas(path, ar, acceptExport, importMode, failed);
    ar.Abort();
    file.Abort();
    return count;
}

int CFormulaTree::ReadFormulas(const std::string& path, CArchive& ar, BOOL acceptExport, BOOL importMode, bool* failed)
{
    bool bad = true;
    int count = 0;
    try {
        int type = 0;
        UINT version = 0;
        ar >> type >> version;
        if (type != kFileTypeFormulaLibrary.nCode && !(type == kFileTypeFormulaExport.nCode && acceptExport)) {
            AfxMessageBox(kNotFormulaFile);
        } else if (version > static_cast<UINT>(kFormulaFileVersion)) {
            ShowFileVersionError(kFormulaFileLabel);
        } else {
            ReadBody(path, ar, version, importMode, count);
            bad = false;
        }
    } catch (const CException& e) {
        ShowFileException(e, path);
    }
    if (failed != nullptr)
        *failed = bad;
    return count;
}

void CFormulaTree::ReadBody(const std::string& path, CArchive& ar, UINT version, BOOL importMode, int& count)
{
    if (version > 256)
        ar >> m_strComment;
    int nextId = 0;
    ar >> nextId;
    for (;;) {
        WORD kind = 0;
        ar >> kind;
        if (kind >= FML_KIND_COUNT)
            break;
        ReadEntry(path, ar, kind, importMode);
        ++count;
    }
    // Nothing is written after the end mark: bytes there are not a library's.
    BYTE beyond = 0;
    if (ar.ReadSome(&beyond, 1) != 0)
        throw CArchiveException(CArchiveException::genericException, path);
}

void CFormulaTree::ReadEntry(const std::string& path, CArchive& ar, WORD kind, BOOL importMode)
{
    std::unique_ptr<CFormula> formula(CFormulaType::CreateFormula(kind));
    formula->Serialize(ar);
    if (formula->HasCode() && !CFormulaCodeCheck::Verify(*formula))
        CFormulaCodeCheck::DropCode(*formula);
    if (!importMode) {
        AddFormula(formula.release(), kind, FALSE);
        return;
    }
    CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
    if (StartsWith(formula->m_strName, kDeletedFormulaPrefix)) {
        // Only the system's own update files may delete library formulas.
        if (library != nullptr && StartsWith(BaseNameOf(path), kSystemImportPrefix)) {
            const std::string target = formula->m_strName.substr(std::string_view(kDeletedFormulaPrefix).size());
            if (CFormula* gone = library->FindFormula(target, kind)) {
                library->RemoveFormula(gone, kind);
                delete gone;
            }
        }
        return;
    }
    if (formula->m_strGroup.empty())
        formula->m_strGroup = kDefaultFormulaGroup;
    if (library != nullptr && library->FindGroup(formula->m_strGroup, kind) < 0)
        library->AddGroup(formula->m_strGroup, kind);
    CFormula* added = AddFormula(formula.get(), kind, TRUE);
    if (added == formula.get())
        formula.release();
    added->m_bModified = 1;
    (added->m_bSystem ? m_bSysModified : m_bUserModified) = TRUE;
}

std::vector<const CFormula*> CFormulaTree::FormulasToWrite(BOOL system, BOOL writeAll) const
{
    std::vector<const CFormula*> out;
    for (int kind = 0; kind < FML_KIND_COUNT; ++kind) {
        const CFormulaType* type = GetType(kind);
        for (int i = 0; i < type->GetSize(); ++i) {
            const CFormula* f = type->GetFormula(i);
            if (f->m_bPersistent && (writeAll || (f->m_bSystem != 0) == (system != 0)))
                out.push_back(f);
        }
    }
    return out;
}

void CFormulaTree::WriteEntries(CArchive& ar, const std::string& comment, int nextId,
                                const std::vector<const CFormula*>& formulas)
{
    ar << comment << nextId;
    for (const CFormula* f : formulas) {
        ar << static_cast<WORD>(f->m_nType);
        const_cast<CFormula*>(f)->Serialize(ar);  // storing leaves the formula as it was
    }
    ar << kFormulaListEnd;
}

bool CFormulaTree::WriteLibrary(CUserDataFile& file, BOOL system, BOOL writeAll, int& written) const
{
    const std::vector<const CFormula*> formulas = FormulasToWrite(system, writeAll);
    written = 0;
    if (!file.Save([&](CArchive& ar) { WriteEntries(ar, m_strComment, m_nNextId, formulas); }))
        return false;
    written = static_cast<int>(formulas.size());
    return true;
}

int CFormulaTree::WriteFile(const std::string& path, BOOL system, BOOL writeAll)
{
    CUserDataFile file(path, kFileTypeFormulaLibrary, LibraryFileOptions(false));
    int written = 0;
    WriteLibrary(file, system, writeAll, written);
    return written;
}

bool CFormulaTree::SaveLibrary(BOOL system, int& written)
{
    if (!m_sysFile)
        SetFolders(m_strSystemPath, m_strUserPath);
    return WriteLibrary(system ? *m_sysFile : *m_userFile, system, FALSE, written);
}

int CFormulaTree::SaveFile(BOOL system)
{
    int written = 0;
    SaveLibrary(system, written);
    return written;
}

bool CFormulaTree::SaveFormulaFiles()
{
    bool ok = true;
    int written = 0;
    if (m_bSysModified) {
        if (SaveLibrary(TRUE, written))
            m_bSysModified = FALSE;
        else
            ok = false;
    }
    if (m_bUserModified) {
        if (SaveLibrary(FALSE, written))
            m_bUserModified = FALSE;
        else
            ok = false;
    }
    return ok;
}

// --- merging -------------------------------------------------------------------------------

BOOL CFormulaTree::ImportFormulas(CFormulaTree& source, BOOL forThisRun, BOOL quiet)
{
    static const std::vector<std::string> kButtons = {"全都是", "是", "否", "取消"};
    bool replaceAll = false;
    for (int kind = 0; kind < FML_KIND_COUNT; ++kind) {
        const CFormulaType* type = source.GetType(kind);
        for (int i = 0; i < type->GetSize(); ++i) {
            CFormula* f = type->GetFormula(i);
            if (FindFormula(f->m_strName, kind) != nullptr) {
                // Quiet merges (formulas the driver delivers) never replace a library formula.
                if (quiet)
                    continue;
                if (!replaceAll) {
                    const int answer = AskQuestion(f->m_strName + ":系統中存在同名指標,是否將它覆蓋?", kButtons);
                    if (answer == 0)
                        replaceAll = true;
                    else if (answer == 2)
                        continue;
                    else if (answer != 1)
                        return FALSE;
                }
            }
            if (f->m_strGroup.empty())
                f->m_strGroup = kDefaultFormulaGroup;
            if (FindGroup(f->m_strGroup, kind) < 0)
                AddGroup(f->m_strGroup, kind);
            f->m_bPersistent = forThisRun ? 0 : 1;
            if (f->m_strShortcut.empty())
                f->MakeShortcut();
            std::unique_ptr<CFormula> copy(CFormulaType::CreateFormula(kind));
            copy->CopyFrom(*f);
            CFormula* added = AddFormula(copy.get(), kind, TRUE);
            if (added == copy.get())
                copy.release();
            added->m_tStamp = Time32Now();
            added->m_bModified = 1;
        }
    }
    return TRUE;
}

// --- hot indicators ------------------------------------------------------------------------

void CFormulaTree::LoadHotIndicators()
{
    if (m_pRegistry != nullptr && m_pRegistry->CreateKey(kHotIndicatorKey)) {
        std::string value;
        if (m_pRegistry->ReadString(kHotIndicatorKey, kHotIndicatorValue, value))
            m_strHotList = value;
        else
            m_pRegistry->WriteString(kHotIndicatorKey, kHotIndicatorValue, m_strHotList);
    }
    if (m_strHotList.empty())
        m_strHotList = kDefaultHotList;
    std::vector<std::string> items, parts;
    SplitString(m_strHotList, items, ";");
    for (const std::string& item : items) {
        SplitString(item, parts, ",");
        if (parts.size() >= 2)
            SetHot(FindFormula(parts[1], std::atoi(parts[0].c_str())), TRUE, FALSE);
    }
}

void CFormulaTree::SetHot(CFormula* formula, BOOL on, BOOL save)
{
    if (formula == nullptr)
        return;
    formula->m_bHot = on ? 1 : 0;
    if (formula->m_nType == FML_INDICATOR) {
        const auto it = std::find(m_aHot.begin(), m_aHot.end(), formula);
        if (on && it == m_aHot.end())
            m_aHot.push_back(formula);
        else if (!on && it != m_aHot.end())
            m_aHot.erase(it);
    }
    if (!save)
        return;
    const std::string item = std::to_string(formula->m_nType) + "," + formula->m_strName + ";";
    if (on) {
        m_strHotList += item;
    } else if (const size_t at = m_strHotList.find(item); at != std::string::npos) {
        m_strHotList.erase(at, item.size());
    }
    SaveHotIndicators();
}

void CFormulaTree::SaveHotIndicators()
{
    if (m_pRegistry == nullptr || !m_pRegistry->CreateKey(kHotIndicatorKey))
        return;
    m_pRegistry->WriteString(kHotIndicatorKey, kHotIndicatorValue, m_strHotList);
    m_pRegistry->Flush();
}

void CFormulaTree::ReloadHotIndicators()
{
    m_aHot.clear();
    LoadHotIndicators();
}
