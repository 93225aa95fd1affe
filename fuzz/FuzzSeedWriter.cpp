// The fuzz targets' first inputs, written with the program's own writers and taken from the
// tests' fixtures: WriteFuzzSeeds(root) makes root/<target>/ for every target.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BaseObject/tests/MarketTestSupport.h"
#include "FuzzFileKinds.h"
#include "app/AppPaths.h"
#include "app/LayoutItem.h"
#include "datamanager/ExtDataManage.h"
#include "datamanager/SelfDataDefine.h"
#include "datamanager/SelfDataManage.h"
#include "formulas/FmlParams.h"
#include "analysis/market/LunarDateInfo.h"
#include "net/tests/support/InetQuoteServer.h"
#include "news/StkTxtLabels.h"
#include "screening/CombineCondition.h"
#include "screening/backtest/TradeTestModel.h"
#include "trading/broker/Commission.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TradeCommand.h"
#include "trading/orderlink/TradeCommandTable.h"
#include "foundation/FileHelpers.h"
#include "foundation/FileTypes.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "platform/sys/Process.h"
#include "foundation/ProgramObject.h"
#include "FuzzEntries.h"
#include "app/ChartPrintRecord.h"
#include "app/IniFile.h"
#include "app/Layout.h"
#include "app/LayoutItem.h"
#include "drawing/ChartDrawObjects.h"
#include "drawing/DrawObject.h"
#include "drawing/StkDrawObjects.h"
#include "formulas/FormulaPort.h"
#include "formulas/FormulaTree.h"
#include "formulas/Indicator.h"
#include "history/TickSideFiles.h"
#include "platform/base/CodePage.h"
#include "platform/sys/CopyDataFrame.h"
#include "platform/sys/RegistryStore.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/StkDrvOrderStat.h"
#include "settings/ColorFontSchemes.h"
#include "storage/ChangeStamp.h"
#include "storage/Crc32.h"
#include "storage/RawLayout.h"
#include "storage/RawStorage.h"
#include "storage/TSStorage.h"
#include "storage/TableKind.h"
#include "storage/compress/CompressorFactory.h"
#include "widgets/DIBLite.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<BYTE>;

// Set by WriteFuzzSeeds before any seed is put; Put builds its paths from it.
std::string g_root;
// One counter for all targets, never reset: names stay unique within a run, but a target's numbers
// have gaps, and a seed added early in the run renumbers those after it.
int g_serial = 0;
constexpr ULONGLONG kDemoPatienceMs = 120000;

// The other Put helpers end here. A target's folder appears with its first seed, so a target whose
// writers all fail gets no folder.
void Put(const std::string& target, const void* data, std::size_t size)
{
    fs::create_directories(g_root + "/" + target);
    const std::string path = g_root + "/" + target + "/seed-" + std::to_string(++g_serial);
    std::ofstream(path, std::ios::binary).write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// A file that cannot be opened reads as empty and is still put, as an empty seed, whereas
// PutKindFile and PutFixture skip it. Most callers therefore check that the save succeeded first.
void PutFile(const std::string& target, const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Put(target, bytes.data(), bytes.size());
}

// Records of the size with keys from first on, their other bytes a pattern.
Bytes Records(UINT size, ULONGLONG first, int count)
{
    // The size must be at least 8, since each record starts with an 8-byte key. The product is
    // taken in size_t so it is not limited to UINT.
    Bytes records(size_t{size} * count);
    for (int i = 0; i < count; ++i) {
        BYTE* record = records.data() + size_t{size} * i;
        const ULONGLONG key = first + static_cast<ULONGLONG>(i) * 60000000ull;
        std::memcpy(record, &key, sizeof key);
        // Bytes after the key stay between 0 and 4 and shift by one from record to record: byte 8
        // is 56 % 5 = 1 in record 0 and 57 % 5 = 2 in record 1. A record of exactly 8 bytes holds
        // its key alone.
        for (UINT b = sizeof key; b < size; ++b) record[b] = static_cast<BYTE>((b * 7 + i) % 5);
    }
    return records;
}

// Seconds turned into microseconds on top of a fixed offset, the same shape as the tick key in
// TickSideSeeds. Records steps by 60000000 from here, which is one minute.
constexpr ULONGLONG kFirstKey = 210866803200000000ull + 1700000000ull * 1000000ull;

void TableSeeds(const std::string& work)
{
    for (const BYTE kind : {BYTE{1}, BYTE{4}, BYTE{6}, BYTE{7}, BYTE{22}}) {
        const std::string path = work + "/kind" + std::to_string(kind) + ".qdb";
        {
            // The table lives in its own block so that it is destroyed, and its file let go,
            // before PutFile copies it. A kind that does not open is passed over without a seed.
            stg::CTSStorage table;
            if (!table.Open(path, "TW", kind, 0, true, true)) continue;
            const UINT size = stg::FindTableKind(kind)->wRecordSize;
            for (const char* key : {"2330", "2303", "1101"}) {
                const Bytes records = Records(size, kFirstKey, 40);
                table.Write(key, 0, records.data(), static_cast<DWORD>(records.size()), false, true);
            }
            // The range spans ten key steps of the forty just written, so the file also holds the
            // traces of a deletion inside one key while the other two keys stay whole.
            table.DeleteRange("2303", kFirstKey, kFirstKey + 600000000ull, true);
        }
        PutFile("table_reader", path);
    }
    // The raw storage is a different class with its own kind, so the table reader's seeds cover
    // both. Its single entry is 900 equal bytes under the key "(LIST)".
    const std::string raw = work + "/block.qdb";
    {
        stg::CRawStorage table;
        if (table.Open(raw, "TW", stg::kRawBlockKind, 0, false, true)) {
            const std::string text(900, 'b');
            table.Write("(LIST)", 0, reinterpret_cast<const BYTE*>(text.data()), static_cast<DWORD>(text.size()), false, true);
        }
    }
    PutFile("table_reader", raw);
}

void CodecSeeds()
{
    for (int type = 1; type <= 20; ++type) {
        UINT size = 0;
        // Takes the first kind that uses the record type, as RecordSizeOf does in the codec
        // target, so both sides build the codec with the same record size. The size stays 0 when
        // no kind uses the type, and the type is then skipped.
        for (int kind = 1; kind < 256 && size == 0; ++kind)
            if (const stg::tagTableKind* row = stg::FindTableKind(static_cast<BYTE>(kind)); row && row->byRecordType == type)
                size = row->wRecordSize;
        const auto codec = stg::MakeTableCompressor(static_cast<BYTE>(type), size);
        if (!codec || size == 0) continue;
        const Bytes records = Records(size, kFirstKey, 20);
        // One selector byte plus 4084 bytes of block, the same room as the target's page body of
        // 4096 - 12.
        Bytes block(4085);
        // Undoes the target's 1 + byte % 20: type 7 is stored as 6 and comes back as 1 + 6 = 7,
        // and type 20 is stored as 19.
        block[0] = static_cast<BYTE>(type - 1);
        // Goes in as the room available and comes back as the bytes used, so the seed is cut to
        // length + 1 and carries no unused tail of the buffer.
        UINT length = 4084;
        int skipped = 0;
        if (codec->CompressBlock(records.data(), static_cast<UINT>(records.size()), block.data() + 1, length, skipped) > 0)
            Put("codecs", block.data(), length + 1);
    }
}

void MarketSeeds()
{
    // The installation outlives the inner block: the store saves its files and is destroyed there,
    // and the files are read from the installation's data folder afterwards.
    CTempInstall install;
    CTestHisLink link;
    {
        CTestStore store(install);
        CStkMarket& tw = store.Market("TW");
        store->AddStk(&tw, "1101", "台泥", {});
        store->AddStk(&tw, "2330", "台積電", "TSMC");
        tw.SaveStkFiles();
        tw.SaveEntrustCache();
    }
    std::string packed;
    for (const char* name : {"symbol.dat", "report.dat", "finance.cache", "entrust.cache"}) {
        std::ifstream in(install.DataFolder() + "TW/" + name, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Each file is preceded by its 32-bit length, which lets the four be told apart in one
        // input. A file that was not written still adds four zero bytes, so the ones after it keep
        // their places in the order.
        const auto length = static_cast<std::uint32_t>(bytes.size());
        packed.append(reinterpret_cast<const char*>(&length), sizeof length);
        packed += bytes;
    }
    Put("market_files", packed.data(), packed.size());
}

// Used twice: as plain source text for the run target, and as the sources of the indicators in the
// formula files. Between them they cover several outputs, an input with a loop, conditions and a
// drawing call.
const char* const kFormulas[] = {
    "MA5:MA(C,5); MA20:MA(C,20);",
    "DIF:EMA(C,12)-EMA(C,26); DEA:EMA(DIF,9); MACD:(DIF-DEA)*2;",
    "INPUT: N(10); VARIABLE: S:=0, I:=0; FOR I:=1 TO N DO BEGIN S:=S+C[I]; END; OUT:S/N;",
    "X:=IF(C>O,1,-1); Y:=SUM(X,10); CROSS(Y,0);",
    "A:=REF(C,1); B:HHV(H,20)-LLV(L,20); DRAWTEXT(C>A,L,'UP');",
};

void FormulaSeeds(const std::string& work)
{
    // strlen leaves the terminator out, because the target takes the input's size as the length of
    // the text.
    for (const char* source : kFormulas) Put("formula_run", source, std::strlen(source));
    CFormulaTree tree;
    std::vector<CFormula*> formulas;
    int n = 0;
    for (const char* source : kFormulas) {
        auto* formula = new CIndicator();
        // Numbered from SEED1 to SEED5, so that every formula in the tree has a name of its own.
        formula->m_strName = "SEED" + std::to_string(++n);
        formula->m_strSource = source;
        // The pointers AddFormula returns are kept for the export below; the tree is declared
        // before the vector and is still alive when they are used.
        formulas.push_back(tree.AddFormula(formula, 0, FALSE));
    }
    const std::string exported = work + "/seed.alg";
    // The same formulas go out in two forms, an export of the chosen formulas and a whole library,
    // because the import target accepts either. A form that wrote no formula gives no seed.
    if (ExportFormulas(exported, formulas, FALSE) > 0) PutFile("formula_files", exported);
    const std::string library = work + "/seed.fal";
    if (tree.WriteFile(library, FALSE, TRUE) > 0) PutFile("formula_files", library);
}

void IniSeeds(const std::string& work)
{
    // Covers a plain string, a key and value outside ASCII, a fraction and a whole number, spread
    // over two sections.
    CIniFile ini(work + "/seed.ini");
    ini.SetValue("System", "FloatingException", "on");
    ini.SetValue("System", "名稱", "台積電");
    ini.SetValueF("Chart", "Scale", 1.5);
    ini.SetValueI("Chart", "Bars", 250);
    if (ini.WriteFile()) PutFile("ini_reader", ini.GetPath());
}

// Builds a second-generation packet: type, kind, count and a zero word, 16 bytes in all, then the
// records. FuzzDriverLink reads the first word and routes this type to OnDriverDataV6. The caller
// must keep count in step with the records it passes.
void PutPacket(std::int32_t kind, std::int32_t count, const Bytes& records)
{
    Bytes packet;
    AppendWire(packet, std::int32_t{DRV_PKT_V6_QUOTE});
    AppendWire(packet, kind);
    AppendWire(packet, count);
    AppendWire(packet, std::uint32_t{0});
    AppendWireBytes(packet, records.data(), records.size());
    Put("driver_link", packet.data(), packet.size());
}

// The first-generation counterpart of PutPacket: the type word, a tagDRV_DATA header and the
// records. Header fields other than the code and count stay zero.
void PutDataPacket(std::int32_t code, std::int32_t count, const Bytes& records)
{
    Bytes packet;
    AppendWire(packet, std::int32_t{DRV_PKT_QUOTE_DATA});
    tagDRV_DATA header{};
    header.nCode = code;
    header.nCount = count;
    AppendWire(packet, header);
    AppendWireBytes(packet, records.data(), records.size());
    Put("driver_link", packet.data(), packet.size());
}

template <class T>
void AppendRecord(Bytes& bytes, const T& record)
{
    // Copies the object's memory as it stands, padding included, so it suits only plain structs
    // whose layout in memory is the layout on the wire.
    AppendWireBytes(bytes, &record, sizeof record);
}

Bytes TextBytes(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// First-generation content: an order-statistics run, a broker queue, an information-mine list and
// message, broker names, a market list and contract months.
void ContentSeeds()
{
    Bytes minutes;
    // The run opens with a record dated -1 whose bytes are overlaid with the tagDRV_INDEXED_HEAD
    // layout: the market and a security index rather than minute values. Index 1 is the one
    // FuzzDriverLink's world maps to "2330", so the minutes that follow have a security to go to.
    tagDRV_ENTRUST_MINUTE head{};
    head.nDate = -1;
    std::memcpy(reinterpret_cast<BYTE*>(&head) + offsetof(tagDRV_INDEXED_HEAD, szMarket), "TW", 2);
    WriteWire<std::int32_t>(reinterpret_cast<BYTE*>(&head) + offsetof(tagDRV_INDEXED_HEAD, nIndex), 1);
    AppendRecord(minutes, head);
    for (int minute = 0; minute < 3; ++minute) {
        tagDRV_ENTRUST_MINUTE record{};
        record.nDate = 20240315;
        record.nTime = 90000 + minute * 100;
        // Values differ by column and by minute: minute 1 has the time 90100 and the values 11,
        // 21, 31, 41, 51 and 61.
        for (int i = 0; i < 6; ++i) record.nValues[i] = 10 * (i + 1) + minute;
        AppendRecord(minutes, record);
    }
    // The count of 4 takes in the head record as well as the three minutes. The same bytes are
    // sent under two codes, so both handlers get a well-formed run.
    PutDataPacket(DRV_CODE_ENTRUST_MIN, 4, minutes);
    PutDataPacket(DRV_CODE_ENTRUST_SYS, 4, minutes);

    tagDRV_BROKER_QUEUE queue{};
    std::memcpy(queue.szMarket, "TW", 2);
    WriteCp950Field(queue.szCode, "2330");
    // Five 16-bit entries, 10 bytes, copied over the start of the ask queue; the rest of it stays
    // zero. The bid queue has -1 as its very first entry.
    const std::int16_t asks[] = {0x0302, 1234, 0, 5678, -1};
    std::memcpy(queue.nAskQueue, asks, sizeof asks);
    queue.nBidQueue[0] = -1;
    Bytes queues;
    AppendRecord(queues, queue);
    PutDataPacket(DRV_CODE_BROKER_QUEUE, 1, queues);

    tagDRV_INFO_ITEM category{};
    category.dwId = 3;
    WriteCp950Field(category.szName, "公告");
    tagDRV_INFO_ITEM code{};
    WriteCp950Field(code.szName, "2330");
    Bytes items;
    AppendRecord(items, category);
    AppendRecord(items, code);
    // Two records of the same struct share the list: the first carries an id and a name, the
    // second only a code in its name field. The count of 2 must match them.
    PutDataPacket(DRV_CODE_INFO_FIRST, 2, items);
    tagDRV_INFO_MESSAGE message{};
    WriteCp950Field(message.szLabel, "TW2330");
    // Seven letters and the terminator make 8, which is also the number of bytes appended from the
    // literal below; the two have to change together.
    message.dwSize = 8;
    Bytes text;
    AppendRecord(text, message);
    AppendWireBytes(text, "message", 8);
    PutDataPacket(DRV_CODE_INFO_MESSAGE, 1, text);

    PutDataPacket(DRV_CODE_BROKER_NAMES, 1, TextBytes("<list><broker name=\"a\" id=\"1\"/></list>"));
    PutDataPacket(DRV_CODE_MARKET_LIST, 1,
                  TextBytes("<Market nam=\"TW\"><item>2330</item><item>2303</item></Market>"));
    PutDataPacket(DRV_CODE_CONTRACT_MONTHS, 1, TextBytes("FITX112,FITX21"));
}

// The target passes the handler everything after the 4-byte type, so the body is exactly what the
// handler sees.
void PutPackagePacket(std::int32_t type, const Bytes& body)
{
    Bytes packet;
    AppendWire(packet, type);
    AppendWireBytes(packet, body.data(), body.size());
    Put("driver_link", packet.data(), packet.size());
}

// Packages on offer, a download's progress, a tick back-fill of two entries, a position, a check
// and a market reset.
void BackfillSeeds()
{
    // The market as two letters and a terminator, then 2, which equals the number of entries
    // appended below.
    Bytes offer = {'T', 'W', 0, 2};
    for (const tagDRV_PACKAGE_ENTRY& entry : {tagDRV_PACKAGE_ENTRY{4, 500}, tagDRV_PACKAGE_ENTRY{1, 7}})
        AppendRecord(offer, entry);
    PutPackagePacket(50, offer);
    tagDRV_PROGRESS progress{};
    WriteCp950Field(progress.szMarket, "TW");
    progress.nFileKind = 4;
    progress.nTotal = 1000;
    // One short of the total, so the progress reported is of a download that has not finished.
    progress.nReceived = 999;
    Bytes progressBody;
    AppendRecord(progressBody, progress);
    PutPackagePacket(51, progressBody);

    tagDRV_BACKFILL_HEAD head{};
    WriteCp950Field(head.szMarket, "TW");
    head.nProgress = 1000;
    Bytes area;
    for (const char* code : {"2330", "2303"}) {
        // An entry's length counts its code field and its two ticks but not the four bytes of the
        // length itself. A third tick would need this figure changed along with the loop below.
        AppendWire<std::int32_t>(area, static_cast<std::int32_t>(kDrvBackfillCodeBytes + 2 * sizeof(tagDRV_BACKFILL_TICK)));
        char name[kDrvBackfillCodeBytes] = {};
        WriteCp950Field(name, code);
        AppendWireBytes(area, name, sizeof name);
        for (int t = 0; t < 2; ++t) {
            const tagDRV_BACKFILL_TICK tick{20240315, 90000 + t, 1, 6000 + t, 100 * (t + 1), {1, 2, 3, 4, 5, 6, 7, 8}};
            AppendRecord(area, tick);
        }
    }
    // The area's size is known only once both entries are in it, so the head is completed here and
    // placed in front of the area afterwards.
    head.nLength = static_cast<std::int32_t>(area.size());
    Bytes backfill;
    AppendRecord(backfill, head);
    AppendWireBytes(backfill, area.data(), area.size());
    PutPackagePacket(54, backfill);
    const tagDRV_BACKFILL_POS position{{'T', 'W', 0}, 20240315, 90000};
    Bytes positionBody;
    AppendRecord(positionBody, position);
    PutPackagePacket(55, positionBody);
    tagDRV_BACKFILL_CHECK check{};
    WriteCp950Field(check.szMarket, "TW");
    WriteCp950Field(check.szCode, "2330");
    check.nCount = 3;
    Bytes checkBody;
    AppendRecord(checkBody, check);
    PutPackagePacket(57, checkBody);
    // Sent through PutPacket, unlike the packets above, so it takes the second-generation route.
    // The count is 0 although three bytes of market name follow.
    PutPacket(V6_MARKET_RESET, 0, Bytes {'T', 'W', 0});
}

void DriverSeeds()
{
    tagV6_STK_INFO info{};
    WriteCp950Field(info.szMarket, "TW");
    WriteCp950Field(info.szClass, "ST");
    WriteCp950Field(info.szName, "台積電");
    WriteCp950Field(info.szCode, "2330");
    info.nOpenDate = info.nTradeDate = 20240315;
    info.nOpenTime = 90000;
    // The two pointers bracket one struct, which makes its whole memory a single record and agrees
    // with the count of 1.
    PutPacket(V6_STK_LIST, 1, Bytes(reinterpret_cast<BYTE*>(&info), reinterpret_cast<BYTE*>(&info + 1)));

    Bytes head(kV6EntrustHeadBytes, 0);
    // The literal is split on purpose: written as one, the digits after the backslash zero would
    // be read as part of an octal escape. The 7 bytes are TW, a zero and 2330, so the code starts
    // at offset 3; the rest of the head stays zero.
    std::memcpy(head.data(), "TW\0" "2330", 7);
    Bytes list = head;
    for (int minute = 0; minute < 5; ++minute) {
        // Five entries a minute apart, from 90100 to 90500, matching the count of 5 in the packet
        // below.
        const tagV6_ENTRUST_STAT entry{20240315, 90100 + minute * 100, {10, 20, 30, 40, 50, 60, 70, 80}};
        AppendWireBytes(list, &entry, sizeof entry);
    }
    PutPacket(V6_ENTRUST_STAT_LIST, 5, list);
    Bytes current = head;
    // A later minute than any in the list above, with one of its values zero, sent behind the same
    // head as a packet of a single entry.
    const tagV6_ENTRUST_STAT entry{20240315, 91000, {11, 21, 31, 41, 0, 61, 71, 81}};
    AppendWireBytes(current, &entry, sizeof entry);
    PutPacket(V6_ENTRUST_STAT, 1, current);
    ContentSeeds();
    BackfillSeeds();
}


std::string Bytes4(std::int32_t value)
{
    // The value's memory in the machine's own byte order. Its zero bytes survive because the
    // string is built with an explicit length; code that joins these pieces must keep to
    // std::string and not pass through a C string.
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

void PutText(const std::string& target, const std::string& text)
{
    Put(target, text.data(), text.size());
}

// A fixture file of the tests, by its path below the source tree.
void PutFixture(const std::string& target, const std::string& relative, const std::string& prefix = {})
{
    // The path hangs on the source tree given at build time, so the fixtures are found whatever
    // the working directory is.
    std::ifstream in(std::string(LANWISP_SOURCE_DIR) + "/" + relative, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A fixture that is missing or empty gives no seed at all, rather than one made of the prefix
    // alone. The prefix carries the selector byte for targets that read one.
    if (!bytes.empty()) PutText(target, prefix + bytes);
}

void LayoutSeeds(const std::string& work)
{
    CLayout layout;
    for (const int kind : {kLayoutQuoteList, kLayoutNews}) {
        auto* item = new CLayoutItem;
        item->m_nKind = kind;
        item->m_wp.rcNormalPosition = {10, 20, 400, 300};
        layout.AddItem(item);
    }
    layout.m_nClientWidth = 1200;
    layout.m_nClientHeight = 800;
    const std::string path = work + "/seed.lyt";
    if (layout.SaveFile(path)) PutFile("layout_files", path);
}

void DrawingSeeds(const std::string& work)
{
    // Must come before the first drawing is created, since drawings read the program's settings
    // while they are being made.
    InstallDefaultSettings();
    CStkDrawObjects store;
    store.SetFolder(work + "/");
    for (const int kind : {DRAW_SEGMENT, DRAW_LINE, DRAW_TEXT, DRAW_BOX}) {
        std::unique_ptr<CDrawObject> drawing = store.CreateDrawObject(kind);
        drawing->m_strText = "台積電";
        store.SetDefaultParams(*drawing);
        CChartDrawObjects* list = store.Add(nullptr, 5, "main");
        // The move leaves the local pointer empty, so the text and the default parameters have to
        // be dealt with before this line.
        list->Add(std::move(drawing));
    }
    // The target tests the lowest bit of the first byte: 0 stands for the drawings file and 1 for
    // the parameter file.
    if (store.Save()) PutText("drawing_files", std::string(1, '\0') + ReadFuzzFile(store.GetFilePath()));
    if (store.SaveParams()) PutText("drawing_files", std::string(1, '\1') + ReadFuzzFile(store.GetParamFilePath()));
}

void ColorFontSeeds(const std::string& work)
{
    CColorFontSchemes schemes;
    const std::string path = work + "/ClrFnt.dat";
    // Nothing is at this path yet and the result is not looked at. Save takes no path, so this
    // call is what tells the object where its file goes.
    schemes.Load(path);
    // Appends a copy of the current scheme and renames it, so the saved file holds an added scheme
    // whose name is not ASCII.
    schemes.GetSchemes().push_back(schemes.GetCurrent());
    schemes.GetSchemes().back().strName = "黑底";
    if (schemes.Save()) PutFile("color_fonts", path);
}

void OptionStoreSeeds()
{
    PutFixture("option_store", "src/settings/tests/data/Option.ini");
}

void ChartPrintSeeds()
{
    const tagCHART_PRINT record = CChartPrintRecord::Defaults();
    Put("chart_print", &record, sizeof record);
    // Half a record, since the settings store may hold a value of any length and the load has to
    // cope with one that ends early.
    Put("chart_print", &record, sizeof record / 2);
}

void RegistrySeeds(const std::string& work)
{
    {
        // The inner block ends the store's life before its file is read back for the seed.
        CRegistryStore store;
        if (store.Open(work) && store.CreateKey("Software\\Morvane R&D\\Lanwisp52\\System")) {
            store.WriteString("Software\\Morvane R&D\\Lanwisp52\\System", "Build", "230612");
            store.WriteDWORD("Software\\Morvane R&D\\Lanwisp52\\System", "Runs", 7);
            const BYTE block[] = {1, 2, 3, 0x7F, '"', '%'};
            store.WriteBinary("Software\\Morvane R&D\\Lanwisp52\\System", "Block", block, sizeof block);
        }
    }
    PutText("registry_files", std::string(1, '\0') + ReadFuzzFile(work + "/" + CRegistryStore::kFileName));
    // The second form is the text of a registry export. Besides setting values it has the format's
    // two deletions: a value set to a minus sign, and a key whose name starts with one.
    PutText("registry_files", std::string(1, '\1') +
                                  "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Morvane R&D\\Lanwisp52\\System]\r\n"
                                  "\"Build\"=\"230612\"\r\n\"Runs\"=dword:00000007\r\n\"Block\"=hex:01,02,03\r\n"
                                  "\"Gone\"=-\r\n\r\n[-HKEY_CURRENT_USER\\Software\\Morvane R&D\\Lanwisp52\\Old]\r\n");
}

std::string Frame(DWORD seq, const std::string& payload)
{
    // The head meets the three tests the channel target makes in IsSoundHead: the magic number, a
    // reserved word of zero and a size within the limit. The size is taken from the payload, so an
    // empty payload gives a sound head standing alone.
    tagCOPYDATAHEAD head{kCopyDataHeadMagic, seq, 7, 0x4000 + seq, static_cast<DWORD>(payload.size()), 0};
    return std::string(reinterpret_cast<const char*>(&head), sizeof head) + payload;
}

void ChannelSeeds()
{
    PutText("driver_channel", Frame(1, "hello"));
    // Three frames back to back in one stream, so the receiver has to find each boundary from the
    // sizes; the empty one in the middle must be handed over too.
    PutText("driver_channel", Frame(1, std::string(300, 'q')) + Frame(2, "") + Frame(3, "tail"));
}

void MarketConfigSeeds()
{
    PutFixture("market_config", "src/BaseObject/tests/data/mkt_TF.xml");
    PutText("market_config",
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n<general label=\"TW\" name=\"上市\" static=\"0\" "
            "depth=\"5\"/>\n<openclose_list>\n<openclose id=\"1\" trade_t0=\"9:00-13:30\" clearjob=\"8:00\" "
            "closejob=\"14:00\" timezone=\"8\"/>\n</openclose_list>\n<group_list><group id=\"1\" name=\"類股\"/>"
            "</group_list>\n<block_list>\n<block id=\"1\" name=\"ST\" commo=\"ST\" sector=\"1\" group=\"1\">\n"
            "<class regex=\"[0-9]{4}\" id=\"1\" name=\"ST\" type=\"股票\" openclose=\"1\" decimal=\"2\"/>\n"
            "</block>\n</block_list>\n</root>\n");
}

// A "(LIST)" record: key, name, short code and memo as the block file lays them out.
std::string ListRecord(const std::string& key, const std::string& name, const std::string& code)
{
    std::string bytes = key;
    bytes.resize(8, '\0');
    const std::string cp950 = Utf8ToCp950(name);
    // The length byte counts the name in CP950 without its terminator. For 長線 that is 4, and the
    // record comes to 8 + 1 + 4 + 1 + 8 + 2 = 24 bytes. One byte holds the length, so a name must
    // stay below 256 bytes.
    bytes += static_cast<char>(cp950.size());
    bytes += cp950 + '\0';
    std::string field = code;
    // resize pads a short code with zeros and would cut a longer one at 8, so the field's width is
    // fixed either way; the key above is treated the same.
    field.resize(8, '\0');
    bytes += field;
    bytes += std::string(2, '\0');
    return bytes;
}

void BlockSeeds()
{
    PutText("block_files", std::string(1, '\0') + ListRecord("000000", "自選股", "ZXG") + ListRecord("000001", "長線", "CX"));
    PutText("block_files", std::string(1, '\1') + "TW2330,TW1101");
    std::string legacy = Bytes4(-5) + Bytes4(0x101) + Bytes4(258);
    for (const char* text : {"ZXA", "備註"}) {
        const std::string cp950 = Utf8ToCp950(text);
        // Here a text is a length byte and its CP950 bytes with no terminator, unlike the name in
        // ListRecord.
        legacy += static_cast<char>(cp950.size()) + cp950;
    }
    // The number of labels that follow, each padded with zeros to 12 bytes; it has to match the
    // list in the loop.
    legacy += Bytes4(2);
    for (const char* label : {"TW2330", "TW1101"}) {
        std::string field = label;
        field.resize(12, '\0');
        legacy += field;
    }
    PutText("block_files", std::string(1, '\2') + legacy);
}

// A side file: type, version, the CRC of the rest, then the rest.
std::string SideFile(LONG type, UINT version, const std::string& rest)
{
    std::string bytes = Bytes4(type) + Bytes4(static_cast<std::int32_t>(version));
    // The CRC covers only what follows it, not the type and version, so a seed with a changed body
    // needs the sum made anew, which building it here takes care of.
    return bytes + Bytes4(static_cast<std::int32_t>(stg::Crc32(rest.data(), rest.size()))) + rest;
}

void TickSideSeeds()
{
    stg::struTICK tick{};
    // The seconds are 01:00 UTC on 5 March 2024; eight hours more make it 09:00 local time, the
    // same day as the 20240305 in the second seed. The sum is in microseconds on top of the
    // storage's epoch.
    tick.key = static_cast<LONGLONG>(stg::kEpochStamp + (1709600400ull + 8 * 3600) * stg::kMicrosecondsPerSecond);
    tick.format = 2;
    tick.price = 5000;
    tick.volume = 10;
    std::string group = "TW2330";
    group.resize(24, '\0');
    // A group is a label padded to 24 bytes, a tick count of 1 and the tick's memory. Both side
    // files below reuse it unchanged.
    group += Bytes4(1) + std::string(reinterpret_cast<const char*>(&tick), sizeof tick);
    PutText("tick_side_files", std::string(1, '\0') + SideFile(kTickCacheType, kTickCacheVersion, Bytes4(1) + Bytes4(24) + group));
    std::string minutes = "TW2330";
    minutes.resize(24, '\0');
    const float price = 50.5f;
    std::int32_t bits = 0;
    // Copies the float's bit pattern so that Bytes4 can carry it; an ordinary conversion would
    // turn 50.5 into 50.
    std::memcpy(&bits, &price, sizeof bits);
    minutes += Bytes4(1) + Bytes4(541) + Bytes4(bits);
    PutText("tick_side_files", std::string(1, '\1') +
                                   SideFile(kTickResendType, kTickResendVersion,
                                            Bytes4(1) + Bytes4(24) + Bytes4(20240305) + Bytes4(93000) + Bytes4(0) + group +
                                                minutes));
}

void PictureSeeds(const std::string& work)
{
    for (const int bits : {1, 4, 8, 24}) {
        // The colour table directly follows the header, as a BITMAPINFO expects. Its 256 entries
        // are enough for 8 bits a pixel, and the smaller depths use only the first of them.
        struct {
            BITMAPINFOHEADER header;
            RGBQUAD colors[256];
        } info{};
        info.header.biSize = sizeof info.header;
        info.header.biWidth = 5;
        info.header.biHeight = 3;
        info.header.biPlanes = 1;
        info.header.biBitCount = static_cast<WORD>(bits);
        for (int i = 0; i < 256; ++i) info.colors[i] = RGBQUAD{BYTE(i), BYTE(255 - i), BYTE(i / 2), 0};
        // Rows of a bitmap are padded to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes
        // and are stored as 16, so the three rows need 48.
        std::vector<BYTE> pixels(static_cast<size_t>(GetDibRowBytes(5, bits)) * 3);
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<BYTE>(i * 37);
        CDIBLite picture;
        // Every depth writes over the same file, which works because PutFile copies it before the
        // next round.
        const std::string path = work + "/seed.bmp";
        if (picture.CreateFromHeader(reinterpret_cast<const BITMAPINFO*>(&info), pixels.data()) &&
            picture.SaveBmp(path.c_str()))
            PutFile("pictures", path);
    }
    // A Flash movie's header: "FWS", version 6, length, and a 5-bit rectangle 0..11000 x 0..8000 twips.
    const BYTE movie[] = {'F', 'W', 'S', 6, 30, 0, 0, 0, 0x78, 0x00, 0x05, 0x5F, 0x00, 0x00, 0x0F, 0xA0, 0x00,
                          0x00, 0x18, 0x01, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Put("pictures", movie, sizeof movie);
}


// A file as the seed of a kind of a family target.
void PutKindFile(const std::string& target, std::size_t kind, const std::string& path)
{
    const std::string bytes = ReadFuzzFile(path);
    // A file that is absent or empty is left out, so callers may name a file without first
    // checking that it was made.
    if (!bytes.empty()) PutText(target, KindSeed(kind, bytes));
}

// The demo installation the program starts on, made by the demo maker (tools/demo): the source
// of the seeds of the files it holds. Its driver is a stand-in file: nothing here runs it.
std::string MakeDemo(const std::string& work)
{
    const std::string folder = work + "/demo";
    const std::string driver = work + "/driver";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the demo maker is started.
    std::ofstream(driver) << "driver";
    std::string output;
    // Waits at most kDemoPatienceMs, two minutes, for the maker to end. On failure its output is
    // printed and the folder's path is returned all the same.
    if (!CProcess::ReadOutput({LANWISP_FUZZ_DEMO, folder, driver}, output, kDemoPatienceMs))
        std::fprintf(stderr, "fuzz seeds: the demo was not made: %s\n", output.c_str());
    return folder + "/";
}

void AlertFileSeeds(const std::string& demo)
{
    PutKindFile("alert_files", 0, demo + "User/Alert.alt");
    PutKindFile("alert_files", 1, demo + "User/Radar.RDR");
}

void ScreeningFileSeeds(const std::string& work)
{
    {
        CCombineCondition condition;
        condition.m_strName = "選股";
        // Only the folder is passed; the file takes its name from m_strName, which is why it is
        // looked for as 選股.FCC below.
        condition.SaveFile(work + "/");
    }
    PutKindFile("screening_files", 0, work + "/選股.FCC");
    InstallDefaultSettings();
    CTradeTestModel model;
    // The kind numbers are positions in the target's own list, so they must follow that list and
    // need not be consecutive here.
    if (model.Save(work + "/a.TTM") == 1) PutKindFile("screening_files", 2, work + "/a.TTM");
}

void AccountFileSeeds(const std::string& demo)
{
    // Each investment file of the demo becomes a seed of kind 0. The memo fixture puts its kind
    // byte in front by hand, the same form KindSeed gives.
    for (const auto& file : fs::directory_iterator(demo + "User"))
        if (file.path().extension() == ".IVS") PutKindFile("account_files", 0, file.path().string());
    PutFixture("account_files", "src/news/tests/data/Memo.IMM", std::string(1, '\1'));
}

void DataFileSeeds(const std::string& work, const std::string& demo)
{
    const std::string folder = work + "/data/";
    fs::create_directories(folder);
    // The store is the process's current one while it lives and owns the security looked up below,
    // so it has to stay until the last SaveData is done.
    CFuzzStore world;
    CExtDataManage definitions;
    definitions.SetFolder(folder);
    definitions.Load();
    if (definitions.Save()) PutKindFile("data_files", 0, folder + CExtDataManage::kFileName);
    CSelfDataManage sets;
    sets.SetFolder(folder);
    CSelfDataDefine* numbers = sets.CreateSet("x", CSelfDataDefine::kNumber);
    CSelfDataDefine* texts = sets.CreateSet("y", CSelfDataDefine::kText);
    if (sets.Save()) PutKindFile("data_files", 1, folder + CSelfDataManage::kFileName);
    const StkHandle stk = world.Store().FindStkById("TW2330");
    if (numbers) {
        numbers->SetFolder(folder);
        // Replaces the set's values with one security and one number; the texts below do the same
        // with a string.
        numbers->m_aNumbers = {{stk, 15.5f}};
        if (numbers->SaveData(nullptr)) PutKindFile("data_files", 2, folder + "x.DDT");
    }
    if (texts) {
        texts->SetFolder(folder);
        texts->m_aTexts = {{stk, "台積電 法說會"}};
        // The set is called y here, while the target reads x.SDT. That does no harm, because a
        // seed holds only the kind and the bytes, and the target writes them under the kind's own
        // name.
        if (texts->SaveData(nullptr)) PutKindFile("data_files", 3, folder + "y.SDT");
    }
    PutKindFile("data_files", 5, demo + "StkBlock/AA01.CBK");
}

void TradingFileSeeds(const std::string& work)
{
    const std::string folder = work + "/trading/";
    fs::create_directories(folder + "DATA");
    CCommission fees;
    fees.SetFolder(folder);
    if (fees.Save() == 1) PutKindFile("trading_files", 0, folder + kFileFee);
    // The application folder is process-wide, and it is passed without the closing slash that the
    // folder variable carries. It is set before the manager opens its database and set again once
    // that work is over.
    SetAppDir(folder.substr(0, folder.size() - 1));
    {
        // The manager refers to the table, so the table is declared first and destroyed last. Both
        // are gone at the end of the block, before the database file is read.
        CTradeCommandTable table;
        CTCManager manager(table);
        manager.OpenDatabase();
        CTradeCommand command;
        manager.SaveCommand(command);
    }
    SetAppDir("");
    PutKindFile("trading_files", 1, folder + "DATA/" + CTCManager::kDatabaseName);
    PutText("trading_files", KindSeed(2, "<TradeAddr><curSel>demo</curSel><item><id>Tallow</id><name>demo</name>"
                                         "<addr>127.0.0.1</addr><port>7100</port><DefaultClientID><C0>A1</C0>"
                                         "</DefaultClientID><IsSimu>1</IsSimu></item></TradeAddr>"));
}

void SettingsFileSeeds(const std::string& work, const std::string& demo)
{
    PutKindFile("settings_files", 0, demo + "User/userMarket.xml");
    PutText("settings_files", KindSeed(1, "[HQ_Server]\r\nServer_Num=2\r\nUID=guest\r\nPORT=7709\r\nCur_Server=1\r\n"
                                          "Use_Proxy=1\r\nProxy_IP=10.1.1.1\r\nProxy_Port=1080\r\nName_0=台北\r\n"
                                          "Address_0=hq1.example.tw\r\nServerType_0=0\r\nPort_0=8001\r\nName_1=高雄\r\n"
                                          "Address_1=10.2.3.4\r\nServerType_1=1\r\n\r\n"));
    PutFixture("settings_files", "src/options/tests/data/rates.xml", std::string(1, '\2'));
    PutFixture("settings_files", "src/options/tests/data/prevol.txt", std::string(1, '\3'));
    const std::string system = work + "/system/";
    fs::create_directories(system);
    {
        CLunarDateInfo days;
        // Nothing is saved explicitly here: a seed results only if Load leaves the file in the
        // folder, as PutKindFile skips one that is absent.
        days.Load(system);
    }
    PutKindFile("settings_files", 4, system + kFileLunar);
    CLayoutItem item;
    item.m_nKind = kLayoutOptionsBoard;
    // This kind has no file of its own to copy, so the seed is the item's archive bytes, made in
    // memory.
    PutText("settings_files", KindSeed(5, ArchiveBytes(item)));
    CFmlParams sets;
    sets.SetFolder(system);
    const float values[] = {20};
    // The library's MA declares a single input, N, so one value is recorded for it. If the formula
    // is not found, the sets are saved without it.
    if (CFormula* ma = FuzzFormulaLibrary().FindFormula("MA", 0)) sets.RecordValues(ma, 5, values);
    if (sets.SaveFile() == 1) PutKindFile("settings_files", 6, system + kFileParams);
}

void InfoFileSeeds(const std::string& demo)
{
    for (const auto& file : fs::recursive_directory_iterator(demo + "News"))
        if (file.is_regular_file()) PutKindFile("info_files", 0, file.path().string());
    if (fs::is_directory(demo + "DATA/TW/F10"))
        for (const auto& file : fs::directory_iterator(demo + "DATA/TW/F10")) PutKindFile("info_files", 1, file.path().string());
    PutText("info_files", KindSeed(2, CStkTxtLabels::DefaultTemplateBytes()));
    for (const auto& file : fs::directory_iterator(demo + "StkInfo")) {
        if (file.path().extension() != ".lst") continue;
        const std::string index = ReadFuzzFile(file.path().string());
        // replace_extension changes the path it is called on, so it works on a copy and leaves the
        // directory entry alone.
        const std::string texts = ReadFuzzFile(fs::path(file.path()).replace_extension(".dat").string());
        const auto length = static_cast<std::uint32_t>(index.size());
        // Index and texts belong together and travel as one input: the kind byte, the index's
        // 32-bit length, the index, then the texts. With an index of 10 bytes and texts of 50 the
        // seed has 1 + 4 + 10 + 50 = 65 bytes.
        PutText("info_files", KindSeed(3, std::string(reinterpret_cast<const char*>(&length), sizeof length) + index + texts));
    }
}

void RecordedDaySeeds(const std::string& demo)
{
    // The whole data tree is searched, since recordings may lie at any depth below it.
    for (const auto& file : fs::recursive_directory_iterator(demo + "DATA"))
        if (file.path().extension() == ".QRT") PutKindFile("recorded_days", 0, file.path().string());
}


void OrderLinkSeeds()
{
    const struct {
        std::int16_t function;
        const char* fixture;
    } answers[] = {{6012, "funds.xml"},      {6040, "tradecodes.xml"}, {6030, "sysdate.xml"}, {6018, "varieties.xml"},
                   {6014, "positions.xml"}, {6019, "orders.xml"},     {6068, "maxclose.xml"}};
    // The key's push has to open the stream, because every later packet is made under the key it
    // delivers.
    std::string stream = FuzzOrderPacket(100, "session-key-1");
    for (const auto& answer : answers) {
        const std::string text =
            ReadFuzzFile(std::string(LANWISP_SOURCE_DIR) + "/src/trading/orderlink/tests/data/" + answer.fixture);
        stream += FuzzOrderPacket(answer.function, text);
        // Each answer is also put on its own, as selector 1, the two bytes of its function number
        // and the plain text without a packet around it. The reader of a single answer is thus
        // reached without the framing.
        PutText("order_link", std::string(1, '\1') + std::string(reinterpret_cast<const char*>(&answer.function), 2) + text);
    }
    // Put after the loop, when the stream holds the key's push and all seven answers in the order
    // of the table.
    PutText("order_link", std::string(1, '\0') + stream);
    for (const char* message : {"<WISPTRADER><Order Action=\"Login\" value=\"T\"/></WISPTRADER>",
                                "<WISPTRADER><Order Action=\"GetCMBPrice\" Label=\"TXF1\" ID=\"3\"/></WISPTRADER>",
                                "<WISPTRADER><Order Action=\"DelStrategyConn\" ID=\"2\" Oper=\"x\"/></WISPTRADER>"})
        PutText("order_link", std::string(1, '\2') + message);
}

void InetQuoteSeeds()
{
    std::string list = CInetQuoteServer::ReplyHead(0x102, 0, 0);
    // Fills the reply with zeros up to 456 bytes, behind the head ReplyHead made.
    list.resize(456);
    PutText("inet_quotes", std::string(1, '\0') + CInetQuoteServer::Frame(list) +
                               CInetQuoteServer::Frame(CInetQuoteServer::ReplyHead(0x921, 7, 0)));
    // A quote request of one item and its answer of form B: item 0, minute 570, a quote.
    std::string request = Bytes4(0x300 | (7 << 16)).substr(0, 4) + std::string("\x01\x00", 2) + "\x21" "000001";
    std::string reply = CInetQuoteServer::ReplyHead(0x301, 7, 1) + std::string(90, '\0');
    // The request is 4 + 2 + 1 + 6 = 13 bytes. Its length goes in front as two bytes, so the end
    // of the request and the start of the reply can be found in one input.
    const std::uint16_t length = static_cast<std::uint16_t>(request.size());
    PutText("inet_quotes", std::string(1, '\1') + std::string(reinterpret_cast<const char*>(&length), 2) + request + reply);
}

void WebReplySeeds()
{
    const std::string page = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 27\r\n\r\n<TradeAddr version=\"2\"/>\r\n";
    // Three of the kinds read a web reply, so they all get the same page behind their own selector
    // byte.
    for (const char kind : {'\0', '\1', '\2'}) PutText("web_replies", std::string(1, kind) + page);
    PutText("web_replies", std::string(1, '\2') + "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    // A chunked body: a size in hexadecimal, that many bytes, and a chunk of size 0 that ends it.
    // No Content-Length is given, so the reader has to go by the chunks.
    PutText("web_replies", std::string(1, '\0') + "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n");
    PutText("web_replies", std::string(1, '\3') + "User-agent: *\nDisallow: /data/\n\nUser-agent: Mozilla\nAllow: /\n");
    // The server's side of a whole SMTP session, in the order a client meets it: greeting, a
    // two-line answer to EHLO, sender, recipient, data, acceptance and goodbye. The hyphen after
    // the first 250 marks a reply that continues on the next line.
    PutText("web_replies", std::string(1, '\4') + "220 mail.example.tw ESMTP\r\n250-mail.example.tw\r\n250 SIZE 10240000\r\n"
                                                  "250 OK\r\n250 OK\r\n354 go ahead\r\n250 queued\r\n221 bye\r\n");
}

}  // namespace

// The root must be set before the first seed is put. The demo is made once, after the groups that
// do not need it, and serves every group that takes its path. The order of the calls also decides
// the serial numbers in the file names.
void WriteFuzzSeeds(const std::string& root)
{
    g_root = root;
    const std::string work = FuzzFolder() + "/seed-work";
    fs::create_directories(work);
    TableSeeds(work);
    CodecSeeds();
    MarketSeeds();
    FormulaSeeds(work);
    IniSeeds(work);
    DriverSeeds();
    LayoutSeeds(work);
    DrawingSeeds(work);
    ColorFontSeeds(work);
    OptionStoreSeeds();
    ChartPrintSeeds();
    RegistrySeeds(work);
    ChannelSeeds();
    MarketConfigSeeds();
    BlockSeeds();
    TickSideSeeds();
    PictureSeeds(work);
    const std::string demo = MakeDemo(work);
    AlertFileSeeds(demo);
    ScreeningFileSeeds(work);
    AccountFileSeeds(demo);
    DataFileSeeds(work, demo);
    TradingFileSeeds(work);
    SettingsFileSeeds(work, demo);
    InfoFileSeeds(demo);
    RecordedDaySeeds(demo);
    OrderLinkSeeds();
    InetQuoteSeeds();
    WebReplySeeds();
    // The working files, the demo included, can go because each seed was copied under the root
    // when it was put.
    fs::remove_all(work);
    ForgetUiCalls();
}
