// Builders of the V6 packets the decoder tests hand to the dispatcher, and the fixture that
// installs a test market of securities "TW" with its host, store and V6 host.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "FakeDriverLink.h"
#include "QuoteTestSupport.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/STKDRV.h"

// A record's bytes appended to a payload.
template <class T>
void AppendRecord(std::vector<BYTE>& out, const T& record)
{
    AppendWire(out, record);
}

class V6DecoderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CSTKDRV& drv = GetStkDrv();
        drv.SetHost(&m_host);
        drv.SetStore(&m_store);
        drv.SetV6Host(&m_v6);
        m_store.m_driverMarkets["TW"] = &m_market;
        m_host.m_options = {{1, true}};
    }
    void TearDown() override
    {
        CSTKDRV& drv = GetStkDrv();
        drv.SetHost(nullptr);
        drv.SetStore(nullptr);
        drv.SetV6Host(nullptr);
    }

    // Hands a V6 packet of the kind to the dispatcher as the packet window would.
    void Dispatch(std::int32_t kind, std::int32_t count, const std::vector<BYTE>& records, DWORD code = 0x3F001236)
    {
        std::vector<BYTE> packet;
        AppendWire(packet, kind);
        AppendWire(packet, count);
        AppendWire(packet, static_cast<std::uint32_t>(sizeof(tagV6_DATA)));
        AppendWireBytes(packet, records.data(), records.size());
        const tagDRV_PACKET handed {DRV_PKT_V6_QUOTE, code, packet.data(), static_cast<int>(packet.size()),
                                    packet.data() + sizeof(tagV6_DATA),
                                    static_cast<int>(packet.size() - sizeof(tagV6_DATA))};
        GetStkDrv().OnDriverDataV6(code, handed);
    }

    CFakeDriverHost m_host;
    CFakeDriverStore m_store;
    CQuoteTestV6Host m_v6;
    CQuoteTestMarket m_market {"TW"};
};
