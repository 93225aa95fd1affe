#include "formulas/FncFileReader.h"

#include <cstring>

#include "formulas/FormulaPort.h"
#include "formulas/FormulaRecordIO.h"
#include "formulas/FormulaType.h"
#include "formulas/Indicator.h"
#include "formulas/TradeSystem.h"
#include "platform/base/CodePage.h"

namespace {

constexpr int kNameBytes = 10;
constexpr int kLineNameBytes = 16;
constexpr int kKindAreaBytes = 32;
constexpr int kMaxAxisLines = 7;
constexpr WORD kSystemFlag = 0x8000;

// Kind codes of the older files and what they become.
int KindOfCode(int code)
{
    switch (code) {
    case 0: return FML_EXPLORATION;
    case 1: return FML_TRADESYSTEM;
    case 3:
    case 4: return FML_INDICATOR;
    case 5: return FML_CANDLESFORM;
    default: return -1;
    }
}

struct Damaged {};

}  // namespace

// Reads little-endian values from the file image; running past the end throws Damaged.
struct CFncFileReader::Cursor {
    const std::vector<BYTE>& data;
    size_t pos;

    const BYTE* Take(size_t n)
    {
        if (pos > data.size() || n > data.size() - pos)
            throw Damaged{};
        const BYTE* p = data.data() + pos;
        pos += n;
        return p;
    }
    void Skip(size_t n) { Take(n); }
    int Int()
    {
        int v;
        std::memcpy(&v, Take(4), 4);
        return v;
    }
    float Float()
    {
        float v;
        std::memcpy(&v, Take(4), 4);
        return v;
    }
    WORD Word()
    {
        WORD v;
        std::memcpy(&v, Take(2), 2);
        return v;
    }
    std::string Field(size_t n) { return ReadCp950Field(reinterpret_cast<const char*>(Take(n)), n); }
    // int32 length and that many bytes, up to the first zero.
    std::string Text()
    {
        const int n = Int();
        if (n < 0 || static_cast<size_t>(n) > kFormulaWorkBufferSize)
            throw Damaged{};
        return Field(static_cast<size_t>(n));
    }
    // A count of items of itemSize bytes that must fit in what is left.
    int Count(size_t itemSize, int limit)
    {
        const int n = Int();
        if (n < 0 || n > limit || static_cast<size_t>(n) * itemSize > data.size() - pos)
            throw Damaged{};
        return n;
    }
};

bool CFncFileReader::ReadHead(std::vector<int>& offsets) const
{
    offsets.clear();
    try {
        Cursor in{m_data, 8};
        const int count = in.Int();
        if (count < 0)
            return false;
        in.Skip(4);
        const int used = count < kFncMaxRecords ? count : kFncMaxRecords;
        for (int i = 0; i < used; ++i)
            offsets.push_back(in.Int());
        return true;
    } catch (const Damaged&) {
        offsets.clear();
        return false;
    }
}

CFncFileReader::Result CFncFileReader::ReadRecord(int offset, std::unique_ptr<CFormula>& formula) const
{
    formula.reset();
    if (offset < 0)
        return Result::Damaged;
    try {
        Cursor in{m_data, static_cast<size_t>(offset) + 6};
        const WORD periods = in.Word();
        const int kindCode = in.Int();
        const int kind = KindOfCode(kindCode);
        if (kind < 0)
            return Result::Skipped;
        std::unique_ptr<CFormula> f(CFormulaType::CreateFormula(kind));
        if (kindCode == 3)
            static_cast<CIndicator&>(*f).m_bOverlay = 1;
        f->m_bSystem = (periods & kSystemFlag) != 0;
        f->m_wExcludedPeriods = static_cast<WORD>((periods & ~kSystemFlag) >> 3);
        f->m_strName = in.Field(kNameBytes);
        in.Skip(4);
        const bool codeOnly = in.Int() != 0;

        const int params = in.Int() & 0xFFFF;
        if (params > kMaxFormulaParams)
            throw Damaged{};
        f->m_nParamCount = static_cast<WORD>(params);
        for (int i = 0; i < params; ++i) {
            tagFML_PARAM& p = f->m_aParam[i];
            p.fMin = in.Float();
            p.fMax = in.Float();
            p.fDefault = in.Float();
            p.fStep = in.Float();
            f->m_strParamName[i] = in.Field(kLineNameBytes);
        }

        const int lines = in.Count(8 + kLineNameBytes, 0x7FFFFFFF);
        for (int i = 0; i < lines; ++i) {
            auto line = std::make_unique<CFormulaResultItem>();
            line->m_nLineStyle = *in.Take(1);
            line->m_nLineAttr = static_cast<std::int8_t>(*in.Take(1));
            line->m_nLineWidth = static_cast<std::int8_t>(*in.Take(1));
            line->m_nLineAttr2 = static_cast<std::int8_t>(*in.Take(1));
            line->m_crColor = in.Int();
            line->m_strName = in.Field(kLineNameBytes);
            if (kind == FML_TRADESYSTEM)
                static_cast<CTradeSystem&>(*f).m_crSignal[0] = static_cast<COLORREF>(line->m_crColor);
            f->m_aResults.push_back(std::move(line));
        }

        const int instructions = in.Count(kFormulaInstrSize, static_cast<int>(kFormulaWorkBufferSize / kFormulaInstrSize));
        if (instructions > 0)
            f->SetCode(in.Take(static_cast<size_t>(instructions) * kFormulaInstrSize), instructions);

        const int refs = in.Count(kNameBytes + kLineNameBytes, 0x7FFFFFFF);
        for (int i = 0; i < refs; ++i) {
            auto ref = std::make_unique<tagREFRERNCE>();
            ref->strFirst = in.Field(kNameBytes);
            ref->strSecond = in.Field(kLineNameBytes);
            f->m_aRefs.push_back(std::move(ref));
        }

        ReadKindArea(in, *f, kindCode);
        f->m_strDescription = in.Text();
        f->m_strSource = in.Text();
        f->m_strUsage = in.Text();
        ReadTail(in, *f);
        if (codeOnly || f->m_strSource.empty()) {
            f->m_strSource.clear();
            f->m_nPasswordHash = 0;
        }
        formula = std::move(f);
        return Result::Read;
    } catch (const Damaged&) {
        return Result::Damaged;
    }
}

void CFncFileReader::ReadKindArea(Cursor& in, CFormula& f, int kindCode)
{
    Cursor area{in.data, in.pos};
    in.Skip(kKindAreaBytes);
    if (kindCode == 4) {
        int count = area.Int();
        count = count < 0 ? 0 : (count > kMaxAxisLines ? kMaxAxisLines : count);
        auto& indicator = static_cast<CIndicator&>(f);
        for (int i = 0; i < count; ++i)
            indicator.m_aAxisLines.push_back(area.Float());
    } else if (f.m_nType == FML_TRADESYSTEM) {
        CStopSet& stop = static_cast<CTradeSystem&>(f).m_StopSet;
        stop.m_bStopLoss = area.Int();
        stop.m_fStopLoss = area.Float();
        stop.m_bTakeProfit = area.Int();
        stop.m_fTakeProfit = area.Float();
        stop.m_nRetreatBars = area.Int();
        stop.m_fRetreat = area.Float();
        stop.m_nSidewaysBars = area.Int();
        stop.m_fSideways = area.Float();
        stop.m_bRetreat = stop.m_nRetreatBars > 0;
        stop.m_bSideways = stop.m_nSidewaysBars > 0;
    }
}

void CFncFileReader::ReadTail(Cursor& in, CFormula& f)
{
    in.Skip(4);
    const BYTE* rules = in.Take(5);
    if (f.m_nType == FML_TRADESYSTEM) {
        auto& system = static_cast<CTradeSystem&>(f);
        for (int i = 0; i < CTradeSystem::kSignalCount; ++i)
            system.m_nPriceRule[i] = rules[i];
    }
    f.m_strParamGuide = in.Text();
    f.m_strGroup = in.Text();
    f.m_nDefaultPeriod = in.Int();
    if (in.Int() != 0)
        return;
    in.Skip(12);
    if (in.Int() > 0) {
        // The literal list keeps its 0xFF separators; only its entries are converted.
        const int n = in.Int();
        if (n < 0 || static_cast<size_t>(n) > kFormulaWorkBufferSize)
            throw Damaged{};
        std::string_view list(reinterpret_cast<const char*>(in.Take(static_cast<size_t>(n))), static_cast<size_t>(n));
        list = list.substr(0, list.find('\0'));
        f.m_strLiterals = FormulaRecordIO::ListToUtf8(list);
    }
}
