// CSTKDRV: broker queues (code 768), which set a security's five ask and bid levels and its
// queues of broker numbers, and the broker names of market "HK" (code 769).
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "foundation/AdvMarkupMSXML.h"
#include "foundation/DebugOutput.h"
#include "foundation/MyCriticalSection.h"
#include "foundation/PackedNumber.h"
#include "platform/base/CodePage.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/STKDRV.h"

namespace {

constexpr const char* kBrokerNameMarket = "HK";
// Both bytes of a slot must hold this value to end the queue, that is, the slot 0xFFFF.
constexpr std::int8_t kQueueEnd = -1;

// Writes ask and bid of the same level together; prices arrive packed and are unpacked first,
// volumes are plain numbers. The caller must hold the security's tick lock.
void SetLevels(tagSTK_REPORT& report, const tagDRV_BROKER_QUEUE& record)
{
    for (int i = 0; i < kDrvBrokerLevels; ++i) {
        SetReportFloat(report, kAskPriceField[i], CPackedNumber(record.asks[i].dwPrice).ToFloat());
        SetReportFloat(report, kAskVolumeField[i], static_cast<float>(record.asks[i].nVolume));
        SetReportFloat(report, kBidPriceField[i], CPackedNumber(record.bids[i].dwPrice).ToFloat());
        SetReportFloat(report, kBidVolumeField[i], static_cast<float>(record.bids[i].nVolume));
    }
}

// The groups of one side's queue into the map: each group's non-zero brokers under the side
// followed by the group's level.
void DecodeQueue(const std::int16_t (&slots)[kDrvBrokerQueueSlots], const char* side, CStk::ExtMap& map)
{
    for (int i = 0; i < kDrvBrokerQueueSlots;) {
        // A head slot has the level in its low byte and the number of broker slots after it in its
        // high byte: 0x0302 means level 2 with three brokers. Going through unsigned keeps the
        // shift from dragging in a sign.
        const auto head = static_cast<std::uint16_t>(slots[i++]);
        const auto level = static_cast<std::int8_t>(head & 0xFF);
        const auto brokers = static_cast<std::int8_t>(head >> 8);
        if (level == kQueueEnd && brokers == kQueueEnd) break;
        // The end is capped at the array size, so an oversized count cannot read past the queue. A
        // negative count is taken as zero, and the next slot is then read as a new head.
        const int end = std::min(kDrvBrokerQueueSlots, i + std::max<int>(brokers, 0));
        for (; i < end; ++i) {
            // Empty slots use up the group's count but add nothing, so a group of zeros creates no
            // map entry. Groups of the same side and level append to one entry, such as "A2".
            if (slots[i] == 0) continue;
            CStk::ExtEntry& entry = map[side + std::to_string(level)];
            entry.nStep = level;
            entry.brokers.push_back(slots[i]);
        }
    }
}

}  // namespace

void CSTKDRV::OnBrokerQueue(int count, const BYTE* records)
{
    CStkData* store = GetStkData();
    if (!store) return;
    StkArray changed;
    for (int i = 0; i < count; ++i) {
        const auto record = ReadWire<tagDRV_BROKER_QUEUE>(records + sizeof(tagDRV_BROKER_QUEUE) * static_cast<std::size_t>(i));
        const CStkMarket* market = store->FindMarket(ReadCp950Field(record.szMarket));
        const StkHandle stk = market ? store->FindStkInMarket(ReadCp950Field(record.szCode), market) : nullptr;
        if (!stk) continue;
        {
            // The lock covers only the report's levels and is released before the queues are
            // decoded.
            CMyCriticalSection guard(stk->GetTickLock());
            SetLevels(stk->GetReport(), record);
        }
        // A fresh map for each record, shared by both sides; the prefixes "A" and "B" keep equal
        // levels apart.
        CStk::ExtMap queues;
        DecodeQueue(record.nAskQueue, "A", queues);
        DecodeQueue(record.nBidQueue, "B", queues);
        stk->SetExtMap(queues);
        // A security with several records has each applied in order but is announced once, after
        // the loop.
        if (std::find(changed.begin(), changed.end(), stk) == changed.end()) changed.push_back(stk);
    }
    SendChanges(changed);
}

void CSTKDRV::OnBrokerNames(const std::string& xml)
{
    CAdvMarkupMSXML doc;
    if (!doc.SetDoc(xml)) {
        OutputDebugLine("Driver broker names: the list is not XML; the names are kept");
        return;
    }
    std::map<int, std::string> names;
    // Names are collected first and handed over in one move. A repeated id keeps its last name,
    // and an id that does not start with a number becomes 0.
    for (bool found = doc.FindElem("broker"); found; found = doc.NextElem())
        names[std::atoi(doc.GetAttrib("id").c_str())] = doc.GetAttrib("name");
    CStkData* store = GetStkData();
    CStkMarket* market = store ? store->FindMarket(kBrokerNameMarket) : nullptr;
    if (market)
        market->SetBrokerNames(std::move(names));
    else
        OutputDebugLine("Driver broker names: no market HK keeps them");
}
