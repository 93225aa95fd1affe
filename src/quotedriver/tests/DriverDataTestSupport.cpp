/*
 * Builds driver packets in memory, hands them to the link and reads back what it stored or logged.
 * The fixture's constructor sets up a store with three TW securities and their opened block files,
 * and SetUp then connects these to the one driver object that all tests share. Dispatch puts a
 * header before the records and calls the driver directly, without a real link. TearDown
 * disconnects everything again, since the driver outlives each fixture.
 */
#include "DriverDataTestSupport.h"

CDriverRecords& CDriverRecords::Head(const std::string& market, const std::string& code)
{
    tagDRV_RUN_HEAD head {};
    head.nMarker = kDrvRunMarker;
    // The head is zeroed first, so shorter market letters end in zeros. Longer ones are cut to the
    // field, which then has no closing zero.
    std::memcpy(head.szMarket, market.data(), std::min(market.size(), sizeof head.szMarket));
    WriteCp950Field(head.szCode, code);
    return Add(head);
}

CDriverRecords& CDriverRecords::IndexedHead(const std::string& market, std::int32_t index)
{
    tagDRV_INDEXED_HEAD head {};
    head.nMarker = kDrvRunMarker;
    std::memcpy(head.szMarket, market.data(), std::min(market.size(), sizeof head.szMarket));
    head.nIndex = index;
    return Add(head);
}

CDriverRecords& CDriverRecords::Dated(std::int32_t first)
{
    return Add(first);
}

namespace {

constexpr const char* kTests = "tests";

}  // namespace

// The callbacks hold this object's address, so it must outlive their use by the driver.
tagDRV_LINK_ENTRIES CRecordingEntries::Entries()
{
    tagDRV_LINK_ENTRIES e;
    e.findSelfData.Join(kTests, 0, [this](const std::string& name, const StkHandle&, time32_t& lastPoint) {
        const auto found = m_series.find(name);
        if (found == m_series.end()) return false;
        // The map is ordered by time, so its last key is the newest point. A series without points
        // reports 0, which differs from a missing series, where the answer is false and lastPoint
        // is left alone.
        lastPoint = found->second.points.empty() ? 0 : found->second.points.rbegin()->first;
        return true;
    });
    e.addSelfData.Join(kTests, 0, [this](const std::string& name, const std::string& description, const StkHandle& stk) {
        // Adding a name again replaces the series and drops its points.
        m_series[name] = {description, stk, {}};
        m_added.push_back(name);
        return true;
    });
    e.saveSelfData.Join(kTests, 0, [this] {
        ++m_nSaves;
        return true;
    });
    e.storeSelfData.Join(kTests, 0, [this](const std::string& name, const StkHandle&, const std::vector<tagSELF_DATA_POINT>& points) {
        // A point at a time already stored overwrites the old value, and an unknown name starts a
        // new series.
        for (const tagSELF_DATA_POINT& point : points) m_series[name].points[point.time] = point.value;
        m_stored.push_back(name);
    });
    e.openInfoMine.Join(kTests, 0, [this](const std::string& code) { m_opened.push_back(code); });
    e.showInfoMineMessage.Join(kTests, 0, [this](const tagINFO_MINE_MESSAGE& message) { m_messages.push_back(message); });
    e.sendContractMonths.Join(kTests, 0, [this](const ContractMonths& months) { m_months.push_back(months); });
    e.importRegistryScript.Join(kTests, 0, [this](const std::string& path) {
        // The path is recorded even when the import is refused.
        m_scripts.push_back(path);
        return m_bImportAccepted;
    });
    return e;
}

CDriverDataTest::CDriverDataTest(std::vector<tagMARKET_INFO> rows)
{
    m_store = std::make_unique<CTestStore>(m_install, std::move(rows));
    m_definitions.Infos = m_store->Rows();
    // The driver store is built on the store and the definitions, so both are filled before it.
    m_driverStore = std::make_unique<CStkDataDriverStore>(**m_store, m_definitions);
    for (const char* code : {"2330", "2317", "1101"})
        (*m_store)->AddStk(&Market(), code, std::string("股") + code, {});
    m_files = std::make_shared<CHisMarketFiles>(Market(), m_install.DataFolder() + "TW");
    Market().SetHisFiles(m_files);
    for (int file = 0; file < COldHisFiles::kFileCount; ++file)
        m_files->Files().Open(file);
}

void CDriverDataTest::SetUp()
{
    CSTKDRV& drv = GetStkDrv();
    drv.SetHost(&m_host);
    drv.SetStore(m_driverStore.get());
    drv.SetV6Host(&m_v6);
    // Clearing the log's position and count hides the lines of earlier tests, so LogLines() starts
    // empty. m_nRecordTotal is not cleared here.
    drv.m_nLogIndex = 0;
    drv.m_nLogCount = 0;
    SetHisBarOptions({});
    GetRecordingUiSink().Clear();
}

void CDriverDataTest::TearDown()
{
    CSTKDRV& drv = GetStkDrv();
    drv.SetHost(nullptr);
    drv.SetStore(nullptr);
    drv.SetV6Host(nullptr);
    drv.SetEntries({});
    Market().SetHisFiles(nullptr);
}

// The count goes into the header as given and is not checked against the records, so a test can
// announce more or fewer than it sends. Pointers into the packet are taken after the last append,
// as growing the vector may move its bytes.
int CDriverDataTest::Dispatch(std::int32_t code, std::int32_t count, const std::vector<BYTE>& records)
{
    tagDRV_DATA header {};
    header.nCode = code;
    header.nCount = count;
    // The records start right behind the header, so their offset is the header's size.
    header.dwRecords = sizeof header;
    std::vector<BYTE> packet;
    AppendWire(packet, header);
    AppendWireBytes(packet, records.data(), records.size());
    const tagDRV_PACKET handed {DRV_PKT_QUOTE_DATA, DriverMessageCode(DRV_PKT_QUOTE_DATA), packet.data(),
                                static_cast<int>(packet.size()), packet.data() + sizeof header,
                                static_cast<int>(records.size())};
    return GetStkDrv().OnDriverData(handed.dwMessageCode, handed);
}

std::vector<tagHISDATA> CDriverDataTest::Stored(const std::string& code, int kind) const
{
    std::unique_ptr<CStkHisData> bars;
    const int n = LoadHisBars(*Stk(code), bars, kind, 0);
    // Zero or a negative result gives an empty list without touching bars, which may then be null.
    return n > 0 ? std::vector<tagHISDATA>(bars->GetData(), bars->GetData() + n) : std::vector<tagHISDATA> {};
}

std::vector<std::string> CDriverDataTest::LogLines() const
{
    std::vector<std::string> lines;
    // Cuts nine characters, the clock time and its space. substr would throw on a shorter text.
    for (const CSTKDRV::tagREQUEST_LOG& record : GetStkDrv().GetRequestLog())
        lines.push_back(record.text.substr(std::string("hh:mm:ss ").size()));
    return lines;
}
