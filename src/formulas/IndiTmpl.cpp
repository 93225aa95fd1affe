/*
 * Reads and writes one template per file through CUserDataFile, which calls back into LoadRecord
 * and StoreRecord. Serialize uses the same two methods, so they must keep one field order between
 * them. After a load, LoadFile attaches each item's formula from the library by name and kind.
 * m_bFileFailed carries a failed load over to SaveFile, which then moves the unreadable file aside
 * before writing.
 */
#include "formulas/IndiTmpl.h"

#include <memory>

#include "formulas/FormulaTree.h"
#include "foundation/FileHelpers.h"
#include "foundation/FileMessages.h"
#include "foundation/FileTypes.h"
#include "foundation/PinyinInitials.h"
#include "foundation/ProgramObject.h"
#include "foundation/UserDataFile.h"
#include "platform/base/Archive.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"

IMPLEMENT_SERIAL(CIndiTmpl, CBaseArray, 1)

namespace {

constexpr UINT IDS_BAD_NAME = 64408;  // "名稱不合法"

CUserDataFile TemplateFile(const std::string& path)
{
    return CUserDataFile(path, kFileTypeIndicatorTemplate, CUserDataFile::Options{.versionName = kTemplateFileLabel});
}

// A record that cannot be this program's: the load fails with the file's format message.
[[noreturn]] void ThrowBadRecord(const CArchive& ar)
{
    throw CArchiveException(CArchiveException::badIndex, ar.GetFile() != nullptr ? ar.GetFile()->GetFilePath() : "");
}

}  // namespace

CIndiTmpl::CIndiTmpl(std::string folder, std::string name) : m_strName(std::move(name)), m_strFolder(std::move(folder))
{
}

void CIndiTmpl::SetShortcut()
{
    char code[kPinyinCodeSize] = {};
    if (!m_strName.empty())
        GetPinyinInitials(m_strName.c_str(), code);
    m_strShortcut = code;
}

bool CIndiTmpl::IsValidName(const std::string& name)
{
    // The name goes straight into GetFilePath, where a separator or ".." could lead out of the
    // template folder.
    return IsValidFileName(name.c_str()) != 0 && name.find_first_of("/\\") == std::string::npos
        && name.find("..") == std::string::npos;
}

std::string CIndiTmpl::GetFilePath() const
{
    return m_strFolder + m_strName + "." + kExtCHT;
}

int CIndiTmpl::LoadFile(const CFormulaTree* library)
{
    if (library == nullptr)
        library = CProgramObject<CFormulaTree>::Get();
    // Emptied before the name check, so a load that fails leaves no items of an earlier one.
    DeleteAll();
    if (!IsValidName(m_strName))
        return 0;
    CUserDataFile file = TemplateFile(GetFilePath());
    const auto result = file.Load([&](CArchive& ar) { LoadRecord(ar); }, [&] { DeleteAll(); });
    // A missing file is no failure: SaveFile has nothing to set aside for it.
    m_bFileFailed = result != CUserDataFile::LoadResult::Loaded && result != CUserDataFile::LoadResult::Missing;
    if (result != CUserDataFile::LoadResult::Loaded)
        return 0;
    for (int i = 0; i < GetSize(); ++i) {
        CIndiTmplItem* item = GetItem(i);
        item->m_pFormula = library != nullptr ? library->FindFormula(item->m_strName, item->m_nType) : nullptr;
    }
    return 1;
}

int CIndiTmpl::SaveFile()
{
    if (!IsValidName(m_strName)) {
        AfxMessageBox(LoadResString(IDS_BAD_NAME));
        return 0;
    }
    const std::string path = GetFilePath();
    // A file that could not be read is not overwritten: it is first renamed, and if that fails
    // nothing is written.
    if (m_bFileFailed && CFile::Exists(path) && !CFile::Rename(path, path + ".err", true)) {
        ShowFileRWError(CFileException(CFileException::accessDenied, -1, path), path, FALSE);
        return 0;
    }
    // Cleared so that the next save does not move the newly written file aside.
    m_bFileFailed = false;
    CUserDataFile file = TemplateFile(path);
    return file.Save([&](CArchive& ar) { StoreRecord(ar); }) ? 1 : 0;
}

void CIndiTmpl::Serialize(CArchive& ar)
{
    CBaseObject::Serialize(ar);
    if (ar.IsStoring())
        StoreRecord(ar);
    else
        LoadRecord(ar);
}

void CIndiTmpl::StoreRecord(CArchive& ar)
{
    ar << kVersion << m_strShortcut;
    for (int setting : m_nSettings)
        ar << setting;
    ar << m_nPaneCount;
    for (int i = 0; i < m_nPaneCount && i < kMaxTemplatePanes; ++i)
        ar << m_fWeights[i];
    // Null slots are skipped below, so the count covers just the items written; the reader expects
    // exactly that many.
    int count = 0;
    for (int i = 0; i < GetSize(); ++i)
        count += GetItem(i) != nullptr ? 1 : 0;
    ar << count;
    for (int i = 0; i < GetSize(); ++i)
        if (CIndiTmplItem* item = GetItem(i))
            item->Serialize(ar);
}

void CIndiTmpl::LoadRecord(CArchive& ar)
{
    UINT version = 0;
    ar >> version;
    // Records up to version 256 hold no shortcut, so it is derived from the name; reading one
    // there would shift the fields after it.
    if (version > 256)
        ar >> m_strShortcut;
    else
        SetShortcut();
    for (int& setting : m_nSettings)
        ar >> setting;
    ar >> m_nPaneCount;
    // The record holds at most 20 weights.
    if (m_nPaneCount < 0 || m_nPaneCount > kMaxTemplatePanes)
        ThrowBadRecord(ar);
    // Every slot is set, so no weight of an earlier load remains: with 3 panes, slots 0 to 2 are
    // read and 3 to 19 become 0.
    for (int i = 0; i < kMaxTemplatePanes; ++i) {
        m_fWeights[i] = 0;
        if (i < m_nPaneCount)
            ar >> m_fWeights[i];
    }
    int count = 0;
    ar >> count;
    if (count < 0)
        ThrowBadRecord(ar);
    for (int i = 0; i < count; ++i) {
        // Held here until the record is read, so an exception from Serialize frees the item.
        auto item = std::make_unique<CIndiTmplItem>();
        item->Serialize(ar);
        Add(item.release());
    }
}
