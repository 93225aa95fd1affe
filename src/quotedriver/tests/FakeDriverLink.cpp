/*
 * Answers the driver link's questions from plain maps and keeps copies of what the link delivers,
 * so that tests can run it without the real program. The store looks securities up by label or by
 * address and falls back to empty strings, zeros or null for what a test did not set. The host
 * owns a real window for the link's messages and appends packets in the order they come, which the
 * counting and searching methods at the end rely on.
 */
#include "FakeDriverLink.h"

#include <algorithm>
#include <cstring>

#include "BaseObject/StkMessages.h"
#include "foundation/ProgramObject.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/STKDRV.h"

// Market and code are joined without a separator, so "TW" and "2330" are later found as "TW2330".
// The market is filed under the security's address, which stays valid because the store holds the
// handle.
StkHandle CFakeDriverStore::Add(const std::string& market, const std::string& code)
{
    auto stk = std::make_shared<CStk>();
    stk->SetCode(code);
    m_stocks[market + code] = stk;
    m_markets[stk.get()] = market;
    return stk;
}

StkHandle CFakeDriverStore::Stk(const std::string& label) const
{
    const auto it = m_stocks.find(label);
    return it == m_stocks.end() ? nullptr : it->second;
}

std::string CFakeDriverStore::GetMarketCode(const CStk& stk)
{
    const auto it = m_markets.find(&stk);
    return it == m_markets.end() ? std::string() : it->second;
}

std::string CFakeDriverStore::GetIndexCode(const std::string& market)
{
    const auto it = m_indexCodes.find(market);
    return it == m_indexCodes.end() ? std::string() : it->second;
}

bool CFakeDriverStore::HasStorage(const std::string& market, int fileKind)
{
    const auto it = m_storages.find(market);
    return it != m_storages.end() && std::find(it->second.begin(), it->second.end(), fileKind) != it->second.end();
}

// A range that was not set comes back as 0 to 0, so the caller's variables are written in either
// case.
void CFakeDriverStore::GetKeyRange(const std::string& market, const std::string& code, int fileKind, LONGLONG& first,
                                   LONGLONG& last)
{
    const auto it = m_ranges.find({market, code, fileKind});
    first = it == m_ranges.end() ? 0 : it->second.first;
    last = it == m_ranges.end() ? 0 : it->second.second;
}

// On false the caller's time is left untouched. A cleared entry still returns true, with time 0.
bool CFakeDriverStore::GetRequestTime(const CStk& stk, int key, time32_t& when)
{
    const auto it = m_requestTimes.find({&stk, key});
    if (it == m_requestTimes.end())
        return false;
    when = it->second;
    return true;
}

void CFakeDriverStore::ResetEntrustRequest(CStk& stk)
{
    m_entrustRequested[&stk] = false;
    ++m_nEntrustResets;
}

BOOL CCommandWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message >= WM_USER)
        ++m_appMessages[message];
    // Other messages take the normal way, which is how commands reach OnCommand; the status
    // message ends here.
    if (message != WM_FRAME_STATUS)
        return CMsgWnd::OnWndMsg(message, wParam, lParam, pResult);
    // Only the program's own link is looked at (a test may run one of its own).
    const CSTKDRV* link = CProgramObject<CSTKDRV>::Get();
    const int which = static_cast<int>(wParam);
    // The text is copied at the moment the message arrives, since the link may change it
    // afterwards. A number other than 1 or 2 is recorded with an empty text.
    if (link)
        m_statuses.emplace_back(which, which == 1 ? link->m_strBackfillStatus
                                                  : which == 2 ? link->m_strDownloadStatus : "");
    *pResult = 0;
    return TRUE;
}

CFakeDriverHost::CFakeDriverHost()
{
    m_wnd.CreateEx(0, nullptr, "FakeMainFrame", 0, 0, 0, 0, 0, nullptr, 0);
}

CFakeDriverHost::~CFakeDriverHost()
{
    m_wnd.DestroyWindow();
}

void CFakeDriverHost::CollectShownStocks(StkSet& shown, StkSet& used)
{
    shown = m_shown;
    used = m_used;
}

void CFakeDriverHost::OnDriverNotify(const tagDRV_PACKET& packet)
{
    // Header and records are copied, so a test can examine them after the call whatever becomes of
    // the packet's buffers. The pointer field starts at 0 and stays so for packet types not named
    // below.
    tagHANDED handed {packet.nType, packet.dwMessageCode,
                      std::vector<BYTE>(packet.pHeader, packet.pHeader + packet.nHeaderBytes),
                      std::vector<BYTE>(packet.pRecords, packet.pRecords + packet.nRecordBytes), 0};
    // The two generations of data packets keep the field at different offsets. It is read from the
    // raw bytes by value, so the header needs no alignment.
    if (packet.nType == DRV_PKT_QUOTE_DATA || packet.nType == DRV_PKT_FILE_DATA || packet.nType == DRV_PKT_OWN_DATA)
        handed.dwPointerField = ReadWire<std::uint32_t>(packet.pHeader + offsetof(tagDRV_DATA, dwRecords));
    else if (packet.nType == DRV_PKT_V6_QUOTE || packet.nType == DRV_PKT_V6_FILE)
        handed.dwPointerField = ReadWire<std::uint32_t>(packet.pHeader + offsetof(tagV6_DATA, dwData));
    m_handed.push_back(std::move(handed));
}

void CFakeDriverHost::OnPackagePacket(int type, const BYTE* body, int length)
{
    m_packages.emplace_back(type, std::vector<BYTE>(body, body + length));
}

void CFakeDriverHost::OnBackfill(const BYTE* body, int length)
{
    m_backfills.emplace_back(body, body + length);
}

// The kind or code is the first four bytes of the header. The length is tested before they are
// read, so a shorter header simply does not match.
int CFakeDriverHost::CountHanded(int type, int kindOrCode) const
{
    return static_cast<int>(std::count_if(m_handed.begin(), m_handed.end(), [&](const tagHANDED& handed) {
        return handed.nType == type && handed.header.size() >= 4 && ReadWire<std::int32_t>(handed.header.data()) == kindOrCode;
    }));
}

// Searches from the newest packet back and returns null if none matches. The pointer leads into
// m_handed, so it may dangle once another packet has been handed over.
const CFakeDriverHost::tagHANDED* CFakeDriverHost::LastHanded(int type, int kindOrCode) const
{
    for (auto it = m_handed.rbegin(); it != m_handed.rend(); ++it) {
        if (it->nType == type && it->header.size() >= 4 && ReadWire<std::int32_t>(it->header.data()) == kindOrCode)
            return &*it;
    }
    return nullptr;
}
