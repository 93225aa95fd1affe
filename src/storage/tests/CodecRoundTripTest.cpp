// Seeded random records through every codec class, page by page as the table writes them.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <random>

#include "CodecTestSupport.h"
#include "storage/compress/CAPCHGXCompress.h"
#include "storage/compress/COMMONCompress.h"
#include "storage/compress/DAYTRADINGCompress.h"
#include "storage/compress/DEPSTKCompress.h"
#include "storage/compress/DIVDISXCompress.h"
#include "storage/compress/DRTHDMCompress.h"
#include "storage/compress/EntrustCompress.h"
#include "storage/compress/FGNCompress.h"
#include "storage/compress/FINANCECompress.h"
#include "storage/compress/FLGTCompress.h"
#include "storage/compress/FMITCompress.h"
#include "storage/compress/GALCompress.h"
#include "storage/compress/GRTSCHCompress.h"
#include "storage/compress/KLineCompress.h"
#include "storage/compress/LENDCompress.h"
#include "storage/compress/LONCompress.h"
#include "storage/compress/MONREVCompress.h"
#include "storage/compress/OPREFFCompress.h"
#include "storage/compress/RecFld.h"
#include "storage/compress/StgRecords.h"
#include "storage/compress/TOP1Compress.h"
#include "storage/compress/TOPCompress.h"

using namespace codec_test;
using namespace stg;

namespace {

using Random = std::mt19937_64;

// Keys and steps share one unit: kDay is 1440 of kMinute, and this value is exactly 2440588 of
// kDay, so a key started from it plus whole days falls on a day boundary.
constexpr LONGLONG kEpochKey = 210866803200000000LL;
constexpr LONGLONG kMinute = 60000000LL;
constexpr LONGLONG kDay = 86400000000LL;

// Takes one draw per call whatever the answer, so adding or moving a call changes all the data
// that follows it for a given seed.
bool Chance(Random& random, int percent)
{
    return LONGLONG(random() % 100) < percent;
}

// Mostly what tables hold (zeros, slow drifts, small numbers), now and then anything but the one
// value without varint form.
ULONGLONG NextValue(Random& random, ULONGLONG previous, UINT width)
{
    const int pick = int(random() % 100);
    // A negative drift wraps in unsigned arithmetic and the mask below turns it into the field's
    // own two's complement: previous 5 with drift -8 at width 4 ends as 0xFFFFFFFD, which is -3.
    ULONGLONG value = pick < 25 ? 0
                      : pick < 60 ? previous + ULONGLONG(LONGLONG(random() % 2001) - 1000)
                      : pick < 80 ? ULONGLONG(LONGLONG(random() % 200001) - 100000)
                                  : random();
    // Width 8 must stay out of this, since shifting a 64-bit value by 64 is undefined.
    if (width < 8) value &= (ULONGLONG(1) << (8 * width)) - 1;
    const ULONGLONG mostNegative = ULONGLONG(1) << (8 * width - 1);
    // A one-byte field may keep 0x80; in wider ones the lone top bit, 0x80000000 at width 4,
    // becomes 0.
    return width > 1 && value == mostNegative ? 0 : value;
}

// Drifts each value from the same field of the previous record, or from 0 when there is none.
// Bytes that no layout value covers stay as the caller left them.
void FillLayoutValues(Random& random, const tagCODECLAYOUT& layout, const BYTE* previous, BYTE* record)
{
    for (const tagCODEDVALUE& v : layout.values) {
        // Both start at zero because fewer than 8 bytes may be copied; the low bytes come first,
        // so this relies on a little-endian machine.
        ULONGLONG old = 0, value = 0;
        if (previous) std::memcpy(&old, previous + v.offset, v.width);
        value = NextValue(random, old, v.width);
        std::memcpy(record + v.offset, &value, v.width);
    }
    // Runs last because it works on a record whose values are already in place.
    if (layout.complete) layout.complete(record);
}

void FillGal(Random& random, const BYTE* previous, BYTE* record)
{
    FillLayoutValues(random, kGALLayout, previous, record);
    // Half of the records keep unrelated nets and totals, so the codec also meets sums that don't
    // add up.
    if (!Chance(random, 50)) return;
    struGAL gal;  // consistent nets and totals, as the exchange publishes them
    std::memcpy(&gal, record, sizeof gal);
    // The fields can hold almost any 64-bit number, so sums are taken unsigned, where overflow
    // wraps, and only the result is turned back to signed.
    auto wrap = [](ULONGLONG value) { return LONGLONG(value); };
    using U = ULONGLONG;
    gal.FrnDiff = wrap(U(gal.FrnBuy) - U(gal.FrnSell));
    gal.EntDiff = wrap(U(gal.EntBuy) - U(gal.EntSell));
    gal.DlrDiff = wrap(U(gal.DlrBuy) - U(gal.DlrSell));
    gal.TotBuy = wrap(U(gal.FrnBuy) + U(gal.EntBuy) + U(gal.DlrBuy));
    gal.TotSell = wrap(U(gal.FrnSell) + U(gal.EntSell) + U(gal.DlrSell));
    gal.TotDiff = wrap(U(gal.TotBuy) - U(gal.TotSell));
    std::memcpy(record, &gal, sizeof gal);
}

void FillBar(Random& random, const BYTE* previous, BYTE* record)
{
    struKLINE bar{};
    struKLINE last{};
    if (previous) std::memcpy(&last, previous, sizeof last);
    // Continues from the last close so that prices drift. After a bar whose low is outside 1 to
    // 999999, the series restarts at a price from 1000 to 90999.
    const LONG base = previous && last.low > 0 && last.low < 1000000 ? last.close : LONG(1000 + random() % 90000);
    bar.format = Chance(random, 90) ? BYTE(random() % 4) : BYTE(random() % 256);
    bar.low = base - LONG(random() % 50);
    bar.high = bar.low + LONG(random() % 300);
    // The + 1 lets the open reach the high and keeps the divisor above zero when high equals low.
    bar.open = bar.low + LONG(random() % (bar.high - bar.low + 1));
    bar.close = bar.low + LONG(random() % (bar.high - bar.low + 1));
    bar.volume = Chance(random, 10) ? 0 : LONGLONG(random() % 100000);
    const LONGLONG factor[] = {0, 1, 10, 100};
    const LONGLONG price = bar.low + LONGLONG(random() % (bar.high - bar.low + 1));
    // Format 2 with volume 30 and price 1200 gives 30 * 1200 * 100 / 10 = 360000. Format 0 has
    // factor 0, which max raises to 1 to avoid dividing by zero. The table is indexed only for
    // formats below 4; other formats take the bare price as amount.
    bar.amount = bar.format < 4 ? bar.volume * price * 100 / std::max<LONGLONG>(1, factor[bar.format]) : price;
    bar.count = Chance(random, 50) ? LONG(random() % 5000) : 0;
    if (Chance(random, 10)) bar.extra1 = LONG(random());
    if (Chance(random, 10)) bar.extra2 = LONG(random() % 100);
    if (Chance(random, 5)) {  // anything at all, within the one varint limit
        bar.open = LONG(random());
        bar.high = LONG(random());
        bar.low = LONG(random());
        bar.close = LONG(random());
        bar.count = LONG(random());
        // Setting the lowest bit makes the number odd, so it can't be the most negative 64-bit
        // value, which is even.
        bar.volume = LONGLONG(random() | 1);
        bar.amount = LONGLONG(random() | 1);
    }
    // The caller has already put the key in the record; it must be fetched before the whole bar is
    // copied over it.
    std::memcpy(&bar.key, record, 8);
    std::memcpy(record, &bar, sizeof bar);
}

// key, then a 12-byte string, an int32, an int64, a char, 8 and 4 raw bytes and a 3-byte string.
const Bytes kCommonFields = [] {
    // The widths add up to 48, the record size given in AllCodecs, and they fix the offsets that
    // FillCommon writes to: 8, 20, 24, 32, 33 and 45. Change all three together.
    const struct {
        char type;
        WORD width;
    } fields[] = {{'D', 8}, {'S', 12}, {'D', 4}, {'D', 8}, {'C', 1}, {'F', 8}, {'F', 4}, {'S', 3}};
    Bytes bytes;
    for (const auto& f : fields) {
        struRECFLD field{};
        field.type = f.type;
        field.width = f.width;
        bytes = Concat(bytes, BytesOf(field));
    }
    return bytes;
}();

void FillCommon(Random& random, const BYTE* /*previous*/, BYTE* record)
{
    auto text = [&](BYTE* field, size_t width) {
        // At most width - 1 letters, so at least one zero byte ends the string; this counts on the
        // record arriving zeroed.
        const size_t length = random() % width;
        for (size_t i = 0; i < length; ++i) field[i] = BYTE('A' + random() % 26);
    };
    text(record + 8, 12);
    const INT number = INT(random()) == INT_MIN ? 0 : INT(random());
    std::memcpy(record + 20, &number, 4);
    // The shift clears the sign bit, leaving 0 to the largest positive value.
    const LONGLONG wide = LONGLONG(random() >> 1);
    std::memcpy(record + 24, &wide, 8);
    record[32] = BYTE(random());
    // Covers the 8-byte and the 4-byte raw field in one run, bytes 33 to 44.
    for (int i = 33; i < 45; ++i) record[i] = BYTE(random());
    text(record + 45, 3);
}

void FillGrtsch(Random& random, const BYTE* /*previous*/, BYTE* record)
{
    struGRTSCH event{};
    // Replaces the rising key that RandomRecords wrote, so these records come in no key order and
    // may repeat a key.
    event.key = LONGLONG(random() % 100000000);
    event.EventDate = LONG(20000101 + random() % 250000);
    // Walks eight LONG fields as an array, so they must stay adjacent in the struct, starting with
    // this one. Dates that are not drawn stay 0; the others equal the event date or lie up to 399
    // below it as plain numbers, not calendar days.
    LONG* dates = &event.LastTransferDate;
    for (int i = 0; i < 8; ++i)
        if (Chance(random, 60)) dates[i] = Chance(random, 20) ? event.EventDate : event.EventDate - LONG(random() % 400);
    std::memcpy(record, &event, sizeof event);
}

struct tagCODECCASE {
    const char* name;
    // Shared ownership keeps the case copyable, which building the vector from a braced list
    // requires.
    std::shared_ptr<const CStgCompress> codec;
    UINT recordSize;
    UINT pageBody;  // page size less the data page head
    LONGLONG step;
    // Receives the previous record, null for the first, and a record that holds its key in the
    // first 8 bytes and zeros after it.
    std::function<void(Random&, const BYTE*, BYTE*)> fill;
    bool anyKeyOrder = false;
};

// For codecs that publish a Layout(): the record size and the fill both come from it. Takes the
// full page size and subtracts the 12-byte head, so 4096 becomes 4084.
template <class Codec>
tagCODECCASE TableCase(const char* name, UINT pageSize, LONGLONG step = kDay)
{
    return {name, std::make_shared<Codec>(), Codec::Layout().recordSize, pageSize - 12, step,
            [](Random& random, const BYTE* previous, BYTE* record) {
                FillLayoutValues(random, Codec::Layout(), previous, record);
            }};
}

// Cases written out in full have their own fill and give the page body with the head already taken
// off, such as 4084 or 500. Their record size must match the struct that the fill copies.
std::vector<tagCODECCASE> AllCodecs()
{
    return {
        {"KLine", std::make_shared<CKLineCompress>(), 53, 4084, kMinute, FillBar},
        TableCase<CEntrustCompress>("Entrust", 4096, kMinute),
        TableCase<CFMITCompress>("FMIT", 4096),
        TableCase<CFLGTCompress>("FLGT", 4096),
        TableCase<CLONCompress>("LON", 4096),
        {"GAL", std::make_shared<CGALCompress>(), 104, 4084, kDay, FillGal},
        TableCase<CFGNCompress>("FGN", 4096),
        TableCase<CTOPCompress>("TOP", 4096),
        TableCase<CDEPSTKCompress>("DEPSTK", 4096, 7 * kDay),
        TableCase<CMONREVCompress>("MONREV", 4096, 30 * kDay),
        TableCase<COPREFFCompress>("OPREFF", 4096, 90 * kDay),
        {"GRTSCH", std::make_shared<CGRTSCHCompress>(), 44, 500, 1, FillGrtsch, true},
        TableCase<CDAYTRADINGCompress>("DAYTRADING", 4096),
        TableCase<CDIVDISXCompress>("DIVDISX", 512, 1),
        TableCase<CFINANCECompress>("FINANCE", 2048, 90 * kDay),
        TableCase<CDRTHDMCompress>("DRTHDM", 2048),
        TableCase<CLENDCompress>("LEND", 4096),
        TableCase<CCAPCHGXCompress>("CAPCHGX", 2048),
        TableCase<CTOP1Compress>("TOP1", 4096),
        {"COMMON", std::make_shared<CCOMMONCompress>(kCommonFields), 48, 1012, kDay, FillCommon},
    };
}

Bytes RandomRecords(const tagCODECCASE& c, Random& random, size_t count)
{
    Bytes records(count * c.recordSize, 0);
    LONGLONG key = kEpochKey + LONGLONG(random() % 20000) * kDay;
    for (size_t i = 0; i < count; ++i) {
        BYTE* record = records.data() + i * c.recordSize;
        const int gap = int(random() % 100);
        // Of the gaps, 70% are one step, 20% are 2 to 127 steps and 10% are 128 to 5127. Each is
        // at least one step, so keys rise strictly.
        key += c.step * (gap < 70 ? 1 : gap < 90 ? LONGLONG(2 + random() % 126) : LONGLONG(128 + random() % 5000));
        // The shift stays in the running key, so later records are regularly spaced again but from
        // a moved start.
        if (Chance(random, 2)) key += 2 * LONGLONG(1 + random() % 1000);  // off the regular spacing
        // Must come before the fill, which may read the key back from the record.
        std::memcpy(record, &key, 8);
        c.fill(random, i ? record - c.recordSize : nullptr, record);
    }
    return records;
}

// Writes the records into as many pages as they need and reads every page back as the page checks do.
Bytes ThroughPages(const tagCODECCASE& c, const Bytes& records, UINT pageBody)
{
    Bytes back;
    size_t at = 0;
    while (at < records.size()) {
        // Offers everything that is left; the codec takes as many records as fit and reports them
        // in bytes.
        const auto page = Compress(*c.codec, records.data() + at, records.size() - at, pageBody);
        EXPECT_GT(page.consumed, 0);
        EXPECT_EQ(page.consumed % INT(c.recordSize), 0);
        // Compress starts this at -1, so 0 also shows that the codec set it.
        EXPECT_EQ(page.skipped, 0);
        EXPECT_LE(page.block.size(), pageBody);
        // EXPECT doesn't stop the test, so without this a codec that takes nothing would loop
        // forever.
        if (page.consumed <= 0) break;
        const auto read = Decompress(*c.codec, page.block, UINT(page.consumed));
        EXPECT_EQ(read.consumed, INT(page.block.size()));
        EXPECT_EQ(read.records.size(), size_t(page.consumed));
        EXPECT_EQ(read.reserved, 0);
        if (!read.records.empty()) {
            EXPECT_EQ(std::memcmp(read.records.data(), records.data() + at, 8), 0) << "first key of the page";
        }
        // Appends what was really read, so a short or wrong page also fails the caller's
        // comparison with the input.
        back.insert(back.end(), read.records.begin(), read.records.end());
        at += size_t(page.consumed);
    }
    return back;
}

}  // namespace

TEST(CodecRoundTripTest, RandomRecordsOfEveryCodecComeBackPageByPage)
{
    for (const tagCODECCASE& c : AllCodecs()) {
        for (ULONGLONG seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
            // A new generator for each codec and seed makes the data of a failing case independent
            // of the other cases.
            Random random(seed);
            const Bytes records = RandomRecords(c, random, 1500);
            EXPECT_TRUE(ThroughPages(c, records, c.pageBody) == records);
            // The second size moves the page boundaries to other records.
            EXPECT_TRUE(ThroughPages(c, records, 600) == records);  // every member fits a record in 600
        }
    }
}

// Fills a single block with pieces of 1, 2, 7 and 30 records in turn, stopping when it is full or
// all 400 are in. If they all fit, at least one piece must have been added by ExtendBlock.
TEST(CodecRoundTripTest, RecordsAddedToABlockOfEveryCodecCodeAsOnePass)
{
    for (const tagCODECCASE& c : AllCodecs()) {
        SCOPED_TRACE(c.name);
        Random random(4);
        ExpectAddedRecordsCodeAsOnePass(*c.codec, RandomRecords(c, random, 400), c.recordSize, c.pageBody);
    }
}

