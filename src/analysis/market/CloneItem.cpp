/*
 * Keeps a named candle template, a security together with a copy of its bars, and saves it as a
 * file in the template folder. The item's name decides the file path, so Save and Load both begin
 * with GetFilePath and give up when it is empty. Both use the same item record as Serialize; a
 * template file puts a type code and a version in front of it.
 */
#include "analysis/market/CloneItem.h"

#include <algorithm>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "analysis/market/CorrFiles.h"
#include "app/AppPaths.h"
#include "foundation/FileHelpers.h"
#include "foundation/FileMessages.h"
#include "foundation/FileTypes.h"
#include "foundation/ProgramObject.h"
#include "foundation/UserDataFile.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"

IMPLEMENT_SERIAL(CCloneItem, CBaseObject, 1)

namespace {

constexpr const char* kVersionName = "形態模版";
constexpr int kArchiveBuffer = 4096;

constexpr float tagHISDATA::*kFields[CCloneItem::kFieldCount] = {
    &tagHISDATA::fOpen, &tagHISDATA::fHigh, &tagHISDATA::fLow,
    &tagHISDATA::fClose, &tagHISDATA::fVolume, &tagHISDATA::fAmount,
};

bool IsTemplateFileType(int code)
{
    return code == kFileTypeCandleTemplate.nCode || code == CCloneItem::kSystemFileType;
}

}  // namespace

CCloneItem::CCloneItem() : m_tStart(Time32Now()), m_tEnd(m_tStart)
{
}

CCloneItem::~CCloneItem() = default;

std::string CCloneItem::GetFolder()
{
    const CAppPaths* paths = CProgramObject<CAppPaths>::Get();
    return paths ? paths->TemplateDir : std::string();
}

bool CCloneItem::IsValidName(const std::string& name)
{
    // The name becomes part of a path, so one with a folder in it is refused: BareFileName would
    // return something shorter.
    return IsValidFileName(name.c_str()) != 0 && BareFileName(name) == name;
}

std::string CCloneItem::GetFilePath() const
{
    const std::string folder = GetFolder();
    if (folder.empty() || !IsValidName(m_strName))
        return {};
    return folder + m_strName + "." + kExtension;
}

int CCloneItem::GetBarCount() const
{
    return m_pHisData ? m_pHisData->GetCount() : 0;
}

void CCloneItem::SetBars(const CStkHisData* source)
{
    // An empty source clears the bars, so m_pHisData set from here is never an empty series.
    if (!source || source->IsEmpty()) {
        m_pHisData.reset();
        return;
    }
    m_pHisData = std::make_unique<CStkHisData>();
    m_pHisData->CopyFrom(source);
}

void CCloneItem::GetValues(float* dst, int nField, int n) const
{
    if (nField < 0 || nField >= kFieldCount)
        return;
    const int count = GetBarCount();
    // Takes the last bars, in their stored order. With 10 bars and n = 3 it copies bars 7, 8 and
    // 9; with n = 20 it fills dst[0] to dst[9] and leaves the rest untouched.
    const int m = std::min(n, count);
    for (int i = 0; i < m; ++i)
        dst[i] = (*m_pHisData)[count - m + i].*kFields[nField];
}

int CCloneItem::Save()
{
    const std::string path = GetFilePath();
    if (path.empty())
        return 0;
    EnsureDirExists(GetFileDir(path.c_str()), 0);
    // A file that this item neither loaded nor saved is moved aside to ".err" first. If that
    // fails, nothing is written, so the other template is not overwritten.
    if (path != m_strOwnFile && CFile::Exists(path) && !CFile::Rename(path, path + ".err", true)) {
        ShowFileRWError(CFileException(CFileException::accessDenied, -1, path), path, FALSE);
        return 0;
    }
    CUserDataFile file(path, kFileTypeCandleTemplate, CUserDataFile::Options{.noBackup = true});
    if (!file.Save([this](CArchive& ar) { StoreItem(ar); }))
        return 0;
    m_strOwnFile = path;
    m_bSystem = false;
    return 1;
}

int CCloneItem::Load()
{
    const std::string path = GetFilePath();
    CFile file;
    if (path.empty() || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return 0;
    CArchive ar(&file, CArchive::load, kArchiveBuffer);
    // Reading goes into a temporary item, so a damaged or rejected file leaves this one unchanged.
    CCloneItem loaded;
    int code = 0;
    UINT version = 0;
    try {
        ar >> code >> version;
        // The record is read only when its type and version are known; the checks after the
        // archive is closed report the reason.
        if (IsTemplateFileType(code) && version <= kFileVersion)
            loaded.LoadItem(ar);
        ar.Close();
    } catch (const CException& e) {
        ar.Abort();
        ShowFileException(e, path);
        return 0;
    }
    if (!IsTemplateFileType(code))
        return 0;
    if (version > kFileVersion) {
        ShowFileVersionError(kVersionName);
        return 0;
    }
    if (!IsValidName(loaded.m_strName))
        return 0;
    m_strName = std::move(loaded.m_strName);
    m_strDesc = std::move(loaded.m_strDesc);
    m_tStart = loaded.m_tStart;
    m_tEnd = loaded.m_tEnd;
    m_spStk = std::move(loaded.m_spStk);
    m_pHisData = std::move(loaded.m_pHisData);
    m_bSystem = code == kSystemFileType;
    m_strOwnFile = path;
    // The fields have been replaced by now, so 0 here means a loaded item whose security was not
    // found or that has no bars.
    return m_spStk && GetBarCount() > 0 ? 1 : 0;
}

void CCloneItem::Serialize(CArchive& ar)
{
    CBaseObject::Serialize(ar);
    if (ar.IsStoring())
        StoreItem(ar);
    else
        LoadItem(ar);
}

void CCloneItem::StoreItem(CArchive& ar) const
{
    ar << kItemVersion << m_strName << m_strDesc << m_tStart << m_tEnd;
    char key[kStkKeyBytes];
    WriteKeyOfStk(key, sizeof key, m_spStk);
    ar.Write(key, sizeof key);
    const int count = GetBarCount();
    ar << count;
    if (count <= 0)
        return;
    ar << m_pHisData->GetKind();
    // The bars are written as raw memory, so a change to the layout of tagHISDATA changes the file
    // format.
    ar.Write(m_pHisData->GetData(), static_cast<UINT>(count * sizeof(tagHISDATA)));
}

void CCloneItem::LoadItem(CArchive& ar)
{
    UINT version = 0;
    ar >> version >> m_strName >> m_strDesc >> m_tStart >> m_tEnd;
    char key[kStkKeyBytes] = {};
    // Records older than kItemVersion hold a shorter key; the zeroed buffer fills the remainder.
    ar.Read(key, version >= kItemVersion ? kStkKeyBytes : kStkShortKeyBytes);
    m_spStk = FindStkOfKey(key, sizeof key);
    int count = 0;
    ar >> count;
    m_pHisData.reset();
    // The count comes from the file, so it is checked before memory is sized by it. No kind or
    // bars follow a count of 0.
    if (count < 1 || count > kMaxBars)
        return;
    int kind = 0;
    ar >> kind;
    auto bars = std::make_unique<CStkHisData>(count, kind);
    // Reading count bars needs a buffer of exactly that size.
    if (bars->GetCount() != count)
        return;
    ar.Read(bars->GetData(), static_cast<UINT>(count * sizeof(tagHISDATA)));
    m_pHisData = std::move(bars);
}
