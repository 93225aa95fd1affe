#include "alerts/FncTrade.h"

#include <algorithm>
#include <utility>

#include "BaseObject/Stk.h"
#include "foundation/DebugOutput.h"
#include "foundation/FileTypes.h"
#include "platform/base/Archive.h"
#include "platform/base/CodePage.h"

IMPLEMENT_SERIAL(CFncTrade, CBaseObject, 1)

CFncTrade::CFncTrade(FolderSource userFolder) : m_userFolder(std::move(userFolder))
{
}

int CFncTrade::Add(FNC_TRADE entry)
{
    m_aTrades.push_back(std::move(entry));
    return Save();
}

std::vector<FNC_TRADE>::iterator CFncTrade::FindLast(int id)
{
    const auto found = std::find_if(m_aTrades.rbegin(), m_aTrades.rend(), [id](const FNC_TRADE& e) { return e.id == id; });
    return found == m_aTrades.rend() ? m_aTrades.end() : std::prev(found.base());
}

void CFncTrade::RemoveTrade(int id)
{
    const auto found = FindLast(id);
    if (found == m_aTrades.end()) return;
    m_aTrades.erase(found);
    Save();
}

void CFncTrade::RemoveByName(const std::string& text)
{
    const auto found = std::find_if(m_aTrades.rbegin(), m_aTrades.rend(), [&](const FNC_TRADE& e) { return e.text == text; });
    if (found == m_aTrades.rend()) return;
    m_aTrades.erase(std::prev(found.base()));
    Save();
}

void CFncTrade::SetText(int id, const std::string& text)
{
    const auto found = FindLast(id);
    if (found == m_aTrades.end()) return;
    found->text = text;
    Save();
}

std::string CFncTrade::GetFilePath() const
{
    const std::string folder = m_userFolder ? m_userFolder() : std::string();
    return folder.empty() ? std::string() : folder + kFileFncTrade;
}

int CFncTrade::Save() const
{
    const std::string path = GetFilePath();
    std::string error = "the user folder is not known yet";
    if (!path.empty() && WriteFile(path, error)) return 1;
    OutputDebugLine("formula-signal orders: " + (path.empty() ? std::string(kFileFncTrade) : path) +
                    " not written, the old file kept: " + error);
    return 0;
}

bool CFncTrade::WriteFile(const std::string& path, std::string& error) const
{
    // The old file stays whole until the new one is complete.
    const std::string tempPath = path + ".tmp";
    CFile file;
    CFileException openError;
    if (!file.Open(tempPath, CFile::modeCreate | CFile::modeWrite | CFile::osWriteThrough, &openError)) {
        error = openError.GetErrorMessage();
        return false;
    }
    try {
        CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
        ar << kFileTypeFncTrade.nCode << kFileTypeFncTrade.nVersion << GetSize();
        for (const FNC_TRADE& entry : m_aTrades)
            WriteEntry(ar, entry);
        ar.Close();
        file.Flush();
        file.Close();
    } catch (const CException& e) {
        file.Abort();
        CFile::Remove(tempPath);
        error = e.GetErrorMessage();
        return false;
    }
    if (CFile::Rename(tempPath, path, true)) return true;
    CFile::Remove(tempPath);
    error = "the new file could not replace the old one";
    return false;
}

void CFncTrade::WriteEntry(CArchive& ar, const FNC_TRADE& entry)
{
    char label[kStkKeyBytes] = {};
    if (entry.pStk) WriteCp950Field(label, entry.pStk->GetStkLabel());
    ar << entry.m_timeTrade;
    ar.Write(label, sizeof label);
    ar << entry.nFmlType << entry.strFmlName << entry.DataPeriod << entry.iTradeType << entry.id << entry.text;
}
