#include "alerts/FncTrade.h"

#include <algorithm>
#include <utility>

#include "BaseObject/Stk.h"
#include "foundation/DebugOutput.h"
#include "foundation/FileTypes.h"
#include "foundation/WholeFile.h"
#include "platform/base/Archive.h"
#include "platform/base/CodePage.h"
#include "platform/base/MemFile.h"

IMPLEMENT_SERIAL(CFncTrade, CBaseObject, 1)

CFncTrade::CFncTrade(FolderSource userFolder) : m_userFolder(std::move(userFolder))
{
}

const FNC_TRADE* CFncTrade::GetAt(int i) const
{
    return i >= 0 && i < GetSize() ? &m_aTrades[static_cast<size_t>(i)] : nullptr;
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
    // Through a temporary file and a rename: the old file stays whole until the new one is.
    const std::string path = GetFilePath();
    if (!path.empty() && WriteWholeFile(path, Encode())) return 1;
    OutputDebugLine(path.empty() ? std::string("formula-signal orders: no user folder yet, ") + kFileFncTrade + " not written"
                                 : "formula-signal orders: " + path + " could not be written, the old file is kept");
    return 0;
}

std::string CFncTrade::Encode() const
{
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        ar << kFileTypeFncTrade.nCode << kFileTypeFncTrade.nVersion << GetSize();
        for (const FNC_TRADE& entry : m_aTrades)
            WriteEntry(ar, entry);
        ar.Close();
    }
    std::string bytes(static_cast<size_t>(memory.GetLength()), '\0');
    memory.SeekToBegin();
    memory.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

void CFncTrade::WriteEntry(CArchive& ar, const FNC_TRADE& entry)
{
    char label[kStkKeyBytes] = {};
    if (entry.pStk) WriteCp950Field(label, entry.pStk->GetStkLabel());
    ar << entry.m_timeTrade;
    ar.Write(label, sizeof label);
    ar << entry.nFmlType << entry.strFmlName << entry.DataPeriod << entry.iTradeType << entry.id << entry.text;
}
