// The condition record by kind: what each writes, what reads back, the older version without
// counts, and stored counts above 16.
#include "screening/Condition.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "formulas/Indicator.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"

namespace {

std::vector<BYTE> Store(CCondition& c)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        c.Serialize(ar);
    }
    std::vector<BYTE> bytes(file.GetLength());
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

CCondition Load(std::vector<BYTE> bytes)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    CCondition c;
    c.Serialize(ar);
    EXPECT_EQ(file.GetPosition(), bytes.size());
    return c;
}

class Bytes {
public:
    Bytes& I32(int v) { return Raw(&v); }
    Bytes& F32(float v) { return Raw(&v); }
    Bytes& Str(const std::string& s)
    {
        m_b.push_back(static_cast<BYTE>(s.size()));
        m_b.insert(m_b.end(), s.begin(), s.end());
        return *this;
    }
    // The comparison: version 0x100 and line 1, the rest 0.
    Bytes& Comparison() { return I32(0x100).I32(1).I32(0).I32(0).F32(0).I32(0).F32(0); }
    std::vector<BYTE> m_b;

private:
    template <class T>
    Bytes& Raw(const T* v)
    {
        const auto* p = reinterpret_cast<const BYTE*>(v);
        m_b.insert(m_b.end(), p, p + 4);
        return *this;
    }
};

}  // namespace

TEST(Condition, EachKindStoresItsFieldsAndReadsThemBack)
{
    CIndicator macd;
    macd.m_strName = "MACD";
    macd.m_nParamCount = 2;
    macd.m_aParam[0].fDefault = 12;
    macd.m_aParam[1].fDefault = 26;

    struct {
        const char* name;
        void (*set)(CCondition&, CFormula*);
        std::vector<BYTE> bytes;
    } const cases[] = {
        {"empty", [](CCondition&, CFormula*) {}, Bytes().I32(0x101).I32(8).I32(-1).m_b},
        {"formula", [](CCondition& c, CFormula* f) { c.SetFormula(f, 9); },
         Bytes().I32(0x101).I32(9).I32(0).Str("MACD").I32(2).F32(12).F32(26).Comparison().m_b},
        {"formula gone", [](CCondition& c, CFormula*) { c.m_nKind = 0; c.m_strText = "MACD"; c.m_nParamCount = 2; },
         Bytes().I32(0x101).I32(8).I32(0).Str("").Comparison().m_b},
        {"combined", [](CCondition& c, CFormula*) { c.m_nKind = COND_COMBINED; c.m_strText = "C1"; c.m_nParamCount = 3; },
         Bytes().I32(0x101).I32(8).I32(4).Str("C1").I32(3).Comparison().m_b},
        {"pattern", [](CCondition& c, CFormula*) {
             c.m_nKind = COND_PATTERN;
             c.m_strText = "P";
             const float v[] = {80, 1, 2};
             c.SetParams(3, v);
         },
         Bytes().I32(0x101).I32(8).I32(6).Str("P").I32(3).F32(80).F32(1).F32(2).Comparison().m_b},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCondition condition;
        c.set(condition, &macd);
        condition.m_CondParam.m_nLine = condition.m_nKind < 0 ? 0 : 1;
        EXPECT_EQ(Store(condition), c.bytes);
        CCondition back = Load(c.bytes);
        EXPECT_EQ(back.m_nKind, condition.m_nKind);
        EXPECT_EQ(back.m_nPeriod, condition.m_nPeriod);
        EXPECT_EQ(back.m_pFormula, nullptr);  // the record's owner binds it
        back.m_pFormula = condition.m_pFormula;
        EXPECT_EQ(Store(back), c.bytes);
    }
}

TEST(Condition, OlderRecordsAndLongValueLists)
{
    // Version 0x100 keeps no count for the kinds after the formulas.
    const CCondition older = Load(Bytes().I32(0x100).I32(8).I32(4).Str("C1").Comparison().m_b);
    EXPECT_EQ(older.m_strText, "C1");
    EXPECT_EQ(older.m_CondParam.m_nLine, 1);

    Bytes twenty;
    twenty.I32(0x101).I32(8).I32(0).Str("MA").I32(20);
    for (int i = 0; i < 20; ++i)
        twenty.F32(static_cast<float>(i));
    twenty.Comparison();
    const CCondition read = Load(twenty.m_b);
    EXPECT_EQ(read.m_nParamCount, 16);
    EXPECT_EQ(read.m_fParams[15], 15.0f);
    EXPECT_EQ(read.m_CondParam.m_nLine, 1);  // the stream stayed aligned
}

TEST(Condition, TheLineNameFallsBackToTheFormulaName)
{
    CIndicator kd;
    kd.m_strName = "KD";
    for (const char* name : {"K", ""}) {
        kd.m_aResults.push_back(std::make_unique<CFormulaResultItem>());
        kd.m_aResults.back()->m_strName = name;
    }
    CCondition c;
    EXPECT_EQ(c.GetLineName(true), "");
    c.SetFormula(&kd, 8);
    for (const auto& [line, named, orFormula] :
         {std::tuple{0, "K", "K"}, std::tuple{1, "", "KD"}, std::tuple{2, "", "KD"}, std::tuple{-1, "", "KD"}}) {
        c.m_CondParam.m_nLine = line;
        EXPECT_EQ(c.GetLineName(false), named);
        EXPECT_EQ(c.GetLineName(true), orFormula);
    }
}
