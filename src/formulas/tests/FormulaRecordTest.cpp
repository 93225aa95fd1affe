/*
 * Stores formulas with StoreFormula, loads the bytes with ReadBack and compares the result, both
 * as bytes and field by field. One record is assembled by hand to fix the layout of version 258,
 * and others are damaged on purpose. Damage has two outcomes: a changed code byte costs only the
 * code, while impossible lengths and truncated data raise CArchiveException. Tests that compute
 * positions in the bytes depend on the order in which Serialize writes its fields.
 */
#include "formulas/Formula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FormulaTestSupport.h"
#include "formulas/EncryptXOR.h"
#include "formulas/LzhufCoder.h"
#include "formulas/Indicator.h"
#include "formulas/TradeSystem.h"

using namespace fmltest;

namespace {

// The caller picks the class, and it has to match the kind that was stored, because the object is
// created before any byte is read. An exception from Serialize passes through to the caller, and
// the unique_ptr frees the half-read object.
template <class T>
std::unique_ptr<T> ReadBack(const std::vector<BYTE>& bytes)
{
    auto f = std::make_unique<T>();
    Load(bytes, [&](CArchive& ar) { f->Serialize(ar); });
    return f;
}

}  // namespace

TEST(FormulaRecord, IndicatorWithPasswordRoundTripsByteForByte)
{
    CIndicator f;
    FillFormula(f, "MYMA");
    f.m_nPasswordHash = CEncryptXOR::HashString("secret");
    f.m_bOverlay = 1;
    f.m_bMainChart = 1;
    f.m_aAxisLines = {20.0f, 80.0f};
    // The flag and the condition record are separate members, so both are set.
    f.m_bHasCondParam = 1;
    f.m_pCondParam = std::make_unique<CConditionParam>();
    f.m_pCondParam->m_nCompare = 4;
    f.m_pCondParam->m_fFirst = 50.0f;

    const std::vector<BYTE> first = StoreFormula(f);
    auto back = ReadBack<CIndicator>(first);
    // Storing the copy again exposes any stored field that loads differently, even one with no
    // check of its own below. A field that is not stored at all would slip through; the value
    // checks cover the ones they name.
    EXPECT_EQ(StoreFormula(*back), first);

    EXPECT_EQ(back->m_strName, "MYMA");
    EXPECT_EQ(back->m_strSource, f.m_strSource);
    EXPECT_EQ(back->m_strDescription, "說明文字");
    EXPECT_EQ(back->m_nPasswordHash, f.m_nPasswordHash);
    EXPECT_EQ(back->m_pCode, f.m_pCode);
    EXPECT_EQ(back->GetLiteral(0), "字串");
    EXPECT_EQ(back->GetLiteral(1), "two");
    // Only two literals exist, so an index past the end gives an empty string.
    EXPECT_EQ(back->GetLiteral(2), "");
    EXPECT_EQ(back->GetVarName(0), "A");
    EXPECT_EQ(back->GetScriptText(0), "x=1");
    ASSERT_EQ(back->m_aResults.size(), 1u);
    EXPECT_EQ(back->m_aResults[0]->m_nLineAttr, -3);
    EXPECT_EQ(back->m_aResults[0]->m_nDrawFlag, 1);
    EXPECT_EQ(back->m_aAxisLines, f.m_aAxisLines);
    ASSERT_NE(back->m_pCondParam, nullptr);
    EXPECT_EQ(back->m_pCondParam->m_nCompare, 4);

    // The source is stored scrambled: its plain bytes do not occur in the record.
    const std::string plain = "OUT:A*2";
    EXPECT_EQ(std::search(first.begin(), first.end(), plain.begin(), plain.end()), first.end());
}

TEST(FormulaRecord, TradeSystemRoundTripsByteForByte)
{
    CTradeSystem f;
    FillFormula(f, "TS1");
    f.m_nPriceRule[2] = 3;
    f.m_crSignal[1] = 0x123456;
    f.m_StopSet.m_bStopLoss = 1;
    f.m_StopSet.m_fStopLoss = 0.05f;
    f.m_StopSet.m_nSidewaysBars = 33;

    const std::vector<BYTE> first = StoreFormula(f);
    auto back = ReadBack<CTradeSystem>(first);
    EXPECT_EQ(StoreFormula(*back), first);
    EXPECT_EQ(back->m_nPriceRule[2], 3);
    EXPECT_EQ(back->m_crSignal[1], 0x123456u);
    EXPECT_EQ(back->m_StopSet.m_fStopLoss, 0.05f);
    EXPECT_EQ(back->m_StopSet.m_nSidewaysBars, 33);
    // The kind record follows the base record: version, four rule/colour pairs, the stop set.
    CFormula base;
    // The same name and the same helper give an identical base part, which makes the prefix
    // comparison possible.
    FillFormula(base, "TS1");
    const std::vector<BYTE> baseBytes = StoreFormula(base);
    // The kind record takes 4 + 4 * (4 + 4) + 52 = 88 bytes. The size is asserted first so that
    // the comparison below cannot run past the end.
    ASSERT_EQ(first.size(), baseBytes.size() + 4 + 32 + 52);
    EXPECT_TRUE(std::equal(baseBytes.begin(), baseBytes.end(), first.begin()));
}

TEST(FormulaRecord, FlippedCodeByteLeavesNoCode)
{
    CIndicator f;
    FillFormula(f, "FLIP");
    f.m_nPasswordHash = CEncryptXOR::HashString("pw");
    std::vector<BYTE> bytes = StoreFormula(f);

    // The code is stored XOR the key made of the name's first byte and both tags.
    const BYTE key = static_cast<BYTE>('F' ^ (f.m_dwTag2 & 0xFF) ^ (f.m_dwTag1 & 0xFF));
    std::vector<BYTE> stored(f.m_pCode);
    for (BYTE& b : stored)
        b ^= key;
    const auto at = std::search(bytes.begin(), bytes.end(), stored.begin(), stored.end());
    ASSERT_NE(at, bytes.end());
    // The untouched record loads with its code, so the loss further down comes from the one
    // flipped bit.
    EXPECT_TRUE(ReadBack<CIndicator>(bytes)->HasCode());
    *(at + 5) ^= 0x01;

    auto back = ReadBack<CIndicator>(bytes);
    // Damaged code is dropped as a whole instead of being loaded altered, and no exception is
    // raised.
    EXPECT_FALSE(back->HasCode());
    EXPECT_EQ(back->GetCodeSize(), 0);
    EXPECT_EQ(back->m_strSource, f.m_strSource);  // the rest of the record is intact
    EXPECT_EQ(back->m_strGroup, "均線");
}

TEST(FormulaRecord, HandBuiltVersion258Record)
{
    const std::string code(16, '\x11');
    // The fields have no markers, so the order of these calls is the format. Moving one makes the
    // reader take the following bytes for something else.
    ByteWriter w;
    w.U32(258).Str("OLD1");
    w.I32(static_cast<int>(code.size())).Bytes(code);  // item 11, then the code without XOR
    w.I32(0);                                          // scripts: none
    w.U32(0);                                          // password hash, before the source
    w.I32(5).Bytes("X:=1;");                           // source
    w.I32(1).Str("MA").Str("");                        // one reference
    // As a signed byte 0xFE is -2, the line attribute expected below. Colour 0 is read as -1.
    w.I32(1).Str("L1").U8(3).U8(0xFE).U8(1).U8(2).I32(0);  // one line, colour 0
    w.Str("\xFF" "X" "\xFF");                          // variable names as a plain string
    w.U16(1).U16(10);                                  // one parameter, calc bars
    // Maximum comes before minimum in the record, unlike the order in which the in-memory
    // parameter is initialised. Swapped, the range would read as 50 to 1.
    w.Str("N").F32(5).F32(50).F32(1).F32(2);           // default, maximum, minimum, step
    w.Str("guide").Str("usage").Str("desc").Str("grp");
    w.U16(0x0004).I32(8).I32(1);                       // excluded periods, default period, system
    w.U16(0x80);                                       // code flags
    // The character 9 acts as the end mark, so this gives "AB" and "CD" with no third entry.
    w.Str("AB9CD9");                                   // literals, ended by '9'
    // The indicator part has a version of its own, 256, independent of the 258 of the base part.
    // It holds no main chart flag, which therefore stays 0.
    w.U32(256).I32(1).I32(1).F32(50).I32(0);           // indicator: overlay, one axis line, no condition

    auto f = ReadBack<CIndicator>(w.Data());
    EXPECT_EQ(f->m_nVersion, 258);
    EXPECT_EQ(f->m_strName, "OLD1");
    EXPECT_EQ(f->m_strShortcut, "OLD1");  // made from the name
    EXPECT_EQ(f->m_pCode, std::vector<BYTE>(code.begin(), code.end()));
    // This version stores no tags, so they must come out as zero, in line with code that was
    // written without XOR.
    EXPECT_EQ(f->m_dwTag1, 0);
    EXPECT_EQ(f->m_dwTag2, 0);
    EXPECT_EQ(f->m_strSource, "X:=1;");
    EXPECT_EQ(f->m_aResults[0]->m_crColor, -1);
    EXPECT_EQ(f->m_aResults[0]->m_nLineAttr, -2);
    EXPECT_EQ(f->GetVarName(0), "X");
    EXPECT_EQ(f->GetLiteral(0), "AB");
    EXPECT_EQ(f->GetLiteral(1), "CD");
    EXPECT_EQ(f->GetLiteral(2), "");
    EXPECT_EQ(f->m_aParam[0].fDefault, 5);
    EXPECT_EQ(f->m_aParam[0].fMax, 50);
    EXPECT_EQ(f->m_aParam[0].fMin, 1);
    EXPECT_EQ(f->m_aParam[0].fStep, 2);
    EXPECT_EQ(f->m_strGroup, "grp");
    EXPECT_EQ(f->m_bSystem, 1);
    EXPECT_EQ(f->m_wCodeFlags, 0x80);
    EXPECT_EQ(f->m_bOverlay, 1);
    EXPECT_EQ(f->m_bMainChart, 0);
    EXPECT_EQ(f->m_aAxisLines, std::vector<float>{50});

    // Saved again (as 270) and read back, it keeps both string constants.
    auto again = ReadBack<CIndicator>(StoreFormula(*f));
    EXPECT_EQ(again->m_nVersion, 270);
    EXPECT_EQ(again->GetLiteral(0), "AB");
    EXPECT_EQ(again->GetLiteral(1), "CD");
}

TEST(FormulaRecord, UnusableStepsReadAsOne)
{
    // The valid range excludes both ends, 0 and 10000. NaN needs care because every ordered
    // comparison with it is false, and 1e-39 is positive but below the smallest normal float,
    // about 1.18e-38.
    const float cases[] = {0.0f, 10000.0f, std::numeric_limits<float>::quiet_NaN(), -3.0f, 1e-39f};
    for (float step : cases) {
        CFormula f;
        FillFormula(f, "S");
        f.m_aParam[0].fStep = step;
        auto back = ReadBack<CFormula>(StoreFormula(f));
        EXPECT_EQ(back->m_aParam[0].fStep, 1.0f) << step;
    }
    CFormula kept;
    FillFormula(kept, "S");
    // The largest whole step below the limit passes unchanged.
    kept.m_aParam[0].fStep = 9999.0f;
    EXPECT_EQ(ReadBack<CFormula>(StoreFormula(kept))->m_aParam[0].fStep, 9999.0f);
}

TEST(FormulaRecord, DamagedRecordsAreRefused)
{
    CFormula f;
    FillFormula(f, "D");
    const std::vector<BYTE> good = StoreFormula(f);
    // The compressed variable names (after version, stamp, 20 bytes, extra, name and shortcut)
    // claim more than the work buffer holds.
    std::vector<BYTE> bad = good;
    // Short strings carry a one-byte length, so name "D" takes 1 + 1 bytes and the two-character
    // shortcut 1 + 2. With an empty m_strExtra the position is 34.
    const size_t item7 = 4 + 4 + 20 + (1 + f.m_strExtra.size()) + (1 + 1) + (1 + 2);
    int stored = 0;
    std::memcpy(&stored, &bad[item7], 4);
    // The length is stored XOR the time stamp. Matching it against the real compressed size proves
    // the position before anything is overwritten; if the layout changes, the test stops here and
    // does not damage some other field.
    ASSERT_EQ(stored ^ f.m_tStamp, static_cast<int>(
        CLzhufCoder::CompressBlock(reinterpret_cast<const BYTE*>(f.m_strVarNames.data()), f.m_strVarNames.size()).size()));
    // One more than the buffer holds is the smallest length that must be refused. It gets the same
    // XOR, so the reader decodes exactly this value.
    const int huge = static_cast<int>(kFormulaWorkBufferSize + 1) ^ f.m_tStamp;
    std::memcpy(&bad[item7], &huge, 4);
    EXPECT_THROW(ReadBack<CFormula>(bad), CArchiveException);

    const std::vector<BYTE> cut(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    EXPECT_THROW(ReadBack<CFormula>(cut), CArchiveException);

    ByteWriter w;  // a version-256 record claiming 17 parameters
    w.U32(256).Str("P").I32(0).I32(0).I32(0).I32(0).I32(0).U16(17).U16(0);
    EXPECT_THROW(ReadBack<CFormula>(w.Data()), CArchiveException);
}
