#include "formulas/Formula.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "formulas/EncryptXOR.h"
#include "formulas/FormulaRecordIO.h"
#include "formulas/LzhufCoder.h"
#include "foundation/NumberText.h"
#include "platform/base/Archive.h"
#include "platform/base/CodePage.h"
#include "platform/res/ResString.h"

IMPLEMENT_SERIAL(CFormula, CBaseObject, 1)

namespace {

constexpr int kMaxParamCombos = 99999999;

std::string AsciiInitials(std::string_view name)
{
    std::string out;
    for (char c : name) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))
            out += c;
        else if (c >= 'a' && c <= 'z')
            out += static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

CFormula::ShortcutMaker g_shortcutMaker = &AsciiInitials;

}  // namespace

CFormula::CFormula() = default;
CFormula::~CFormula() = default;

void CFormula::SetShortcutMaker(ShortcutMaker maker)
{
    g_shortcutMaker = maker != nullptr ? maker : &AsciiInitials;
}

// --- copies and code ---------------------------------------------------------------------

void CFormula::CopyFrom(const CFormula& src)
{
    if (&src == this)
        return;
    m_nVersion = src.m_nVersion;
    m_strName = src.m_strName;
    m_strShortcut = src.m_strShortcut;
    m_strDescription = src.m_strDescription;
    m_tStamp = src.m_tStamp;
    m_strExtra = src.m_strExtra;
    m_dwTag1 = src.m_dwTag1;
    m_dwTag2 = src.m_dwTag2;
    m_nPasswordHash = src.m_nPasswordHash;
    m_dwTag3 = src.m_dwTag3;
    m_strSource = src.m_strSource;
    m_strLiterals = src.m_strLiterals;
    m_strVarNames = src.m_strVarNames;
    m_strScripts = src.m_strScripts;
    m_nCalcBars = src.m_nCalcBars;
    m_nParamCount = src.m_nParamCount;
    for (int i = 0; i < kMaxFormulaParams; ++i) {
        m_strParamName[i] = src.m_strParamName[i];
        m_aParam[i] = src.m_aParam[i];
    }
    m_strParamGuide = src.m_strParamGuide;
    m_strUsage = src.m_strUsage;
    m_strGroup = src.m_strGroup;
    m_bSystem = src.m_bSystem;
    m_dwDisplayFlags = src.m_dwDisplayFlags;
    m_wCodeFlags = src.m_wCodeFlags;
    m_wExcludedPeriods = src.m_wExcludedPeriods;
    m_nDefaultPeriod = src.m_nDefaultPeriod;
    m_pCode = src.m_pCode;
    m_pLabels = src.m_pLabels;
    m_pSymbolMap = src.m_pSymbolMap;
    m_aResults.clear();
    for (const auto& item : src.m_aResults) {
        auto copy = std::make_unique<CFormulaResultItem>();
        copy->CopyStored(*item);
        m_aResults.push_back(std::move(copy));
    }
    m_aRefs.clear();
    for (const auto& ref : src.m_aRefs)
        m_aRefs.push_back(std::make_unique<tagREFRERNCE>(*ref));
    m_bPersistent = src.m_bPersistent;
    ClearListCaches();
}

void CFormula::FreeCode()
{
    m_pCode.clear();
    m_pLabels.clear();
    m_pSymbolMap.clear();
    m_aRefs.clear();
    m_aResults.clear();
}

int CFormula::SetCode(const void* instructions, int n)
{
    m_pCode.clear();
    if (instructions == nullptr || n <= 0 || static_cast<size_t>(n) * kFormulaInstrSize > kFormulaWorkBufferSize)
        return 0;
    m_pCode = CLzhufCoder::CompressBlock(static_cast<const BYTE*>(instructions), static_cast<size_t>(n) * kFormulaInstrSize);
    return GetCodeSize();
}

int CFormula::GetCode(void* buffer, int maxInstructions) const
{
    if (m_pCode.empty() || buffer == nullptr || maxInstructions <= 0)
        return 0;
    const long long stored = CLzhufCoder::StoredLength(m_pCode.data(), m_pCode.size());
    const size_t room = static_cast<size_t>(maxInstructions) * kFormulaInstrSize;
    if (stored <= 0 || static_cast<size_t>(stored) > kFormulaWorkBufferSize || static_cast<size_t>(stored) > room)
        return 0;
    CLzhufCoder coder;
    const size_t got = coder.Decompress(m_pCode.data(), m_pCode.size(), static_cast<BYTE*>(buffer), static_cast<size_t>(stored));
    return static_cast<int>(got / kFormulaInstrSize);
}

// --- text lists ----------------------------------------------------------------------------

void CFormula::ClearListCaches()
{
    std::lock_guard<std::mutex> lock(m_cacheLock);
    m_aLiterals = {};
    m_aVarNames = {};
    m_aScripts = {};
}

int CFormula::ListCount(SplitList& cache, const std::string& text, bool skipLeading) const
{
    if (!cache.split) {
        cache.entries.clear();
        std::string_view rest(text);
        if (skipLeading && !rest.empty() && rest.front() == kFormulaListSeparator)
            rest.remove_prefix(1);
        while (!rest.empty()) {
            const size_t end = rest.find(kFormulaListSeparator);
            cache.entries.emplace_back(rest.substr(0, end));
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        }
        cache.split = true;
    }
    return static_cast<int>(cache.entries.size());
}

std::string CFormula::ListEntry(SplitList& cache, const std::string& text, bool skipLeading, int i) const
{
    std::lock_guard<std::mutex> lock(m_cacheLock);
    if (i < 0 || i >= ListCount(cache, text, skipLeading))
        return {};
    return cache.entries[static_cast<size_t>(i)];
}

std::string CFormula::GetLiteral(int i) const { return ListEntry(m_aLiterals, m_strLiterals, false, i); }
std::string CFormula::GetScriptText(int i) const { return ListEntry(m_aScripts, m_strScripts, false, i); }
std::string CFormula::GetVarName(int i) const { return ListEntry(m_aVarNames, m_strVarNames, true, i); }

int CFormula::GetLiteralCount() const
{
    std::lock_guard<std::mutex> lock(m_cacheLock);
    return ListCount(m_aLiterals, m_strLiterals, false);
}

int CFormula::GetScriptCount() const
{
    std::lock_guard<std::mutex> lock(m_cacheLock);
    return ListCount(m_aScripts, m_strScripts, false);
}

// --- names and parameters ------------------------------------------------------------------

std::string CFormula::GetDisplayName() const
{
    return m_strDescription.empty() ? m_strName : m_strDescription;
}

std::string CFormula::GetLineTitle(int index) const
{
    constexpr UINT IDS_UNNAMED_LINE = 64803;  // "第%d條指標線"
    if (index >= 0 && index < static_cast<int>(m_aResults.size()) && !m_aResults[static_cast<size_t>(index)]->m_strName.empty())
        return m_aResults[static_cast<size_t>(index)]->m_strName;
    char text[64] = {};
    std::snprintf(text, sizeof text, LoadResString(IDS_UNNAMED_LINE).c_str(), index + 1);
    return text;
}

std::string CFormula::GetKey() const
{
    return std::string(FormulaKindPrefix(m_nType)) + "_" + m_strName;
}

void CFormula::MakeShortcut()
{
    m_strShortcut = g_shortcutMaker(m_strName);
}

std::string CFormula::GetParamText(const float* values) const
{
    std::string out;
    if (values == nullptr)
        return out;
    for (int i = 0; i < m_nParamCount && i < kMaxFormulaParams; ++i)
        out += m_strParamName[i] + "=" + FormatFloatAuto(values[i]) + " ";
    return out;
}

int CFormula::GetParamComboCount() const
{
    long long result = 1;
    for (int i = 0; i < m_nParamCount && i < kMaxFormulaParams; ++i) {
        const tagFML_PARAM& p = m_aParam[i];
        const float x = (p.fMax - p.fMin) / p.fStep + 1.0f;
        if (!std::isfinite(x) || x > static_cast<float>(kMaxParamCombos) || x < -static_cast<float>(kMaxParamCombos))
            return kMaxParamCombos;
        long long n = static_cast<long long>(x);
        if (x - static_cast<float>(n) > 0.01f)
            ++n;
        result *= n;
        if (result > kMaxParamCombos || result < 0)
            return kMaxParamCombos;
    }
    return static_cast<int>(result);
}

// --- the archive record --------------------------------------------------------------------

void CFormula::Serialize(CArchive& ar)
{
    CBaseObject::Serialize(ar);
    if (ar.IsStoring())
        StoreRecord(ar);
    else
        LoadRecord(ar);
}

void CFormula::StoreRecord(CArchive& ar)
{
    using namespace FormulaRecordIO;
    const std::string name = Utf8ToCp950(m_strName);
    ar << static_cast<UINT>(kFormulaRecordVersion) << m_tStamp;
    ar.Write(m_abReserved, sizeof(m_abReserved));
    ar << m_strExtra;
    ar.WriteStringBytes(name);
    ar << m_strShortcut;
    WriteCompressedText(ar, ListToCp950(m_strVarNames), m_tStamp, true);
    WriteCompressedText(ar, ListToCp950(m_strLiterals), m_tStamp, true);
    WriteIntBlock(ar, m_pLabels);
    WriteIntBlock(ar, m_pSymbolMap);
    ar << GetCodeSize() << m_dwTag2 << m_dwTag1;

    const BYTE key = CodeKey(name, m_dwTag2, m_dwTag1, kFormulaRecordVersion);
    std::vector<BYTE> stored(m_pCode);
    for (BYTE& b : stored)
        b ^= key;
    ar.Write(stored.data(), static_cast<UINT>(stored.size()));
    ar << (CodeChecksum(m_pCode) ^ m_nPasswordHash ^ static_cast<DWORD>(m_dwTag3)) << m_nPasswordHash << m_dwTag3;

    WriteCompressedText(ar, ListToCp950(m_strScripts), 0, false);
    WriteSource(ar, Utf8ToCp950(m_strSource), m_nPasswordHash);
    WriteReferences(ar, m_aRefs);
    WriteLines(ar, m_aResults);

    const int count = m_nParamCount < kMaxFormulaParams ? m_nParamCount : kMaxFormulaParams;
    ar << static_cast<WORD>(count) << m_nCalcBars;
    for (int i = 0; i < count; ++i)
        ar << m_strParamName[i] << m_aParam[i].fDefault << m_aParam[i].fMax << m_aParam[i].fMin << m_aParam[i].fStep;
    ar << m_strParamGuide << m_strUsage << m_strDescription << m_strGroup;
    ar << m_wExcludedPeriods << m_nDefaultPeriod << m_bSystem << m_dwDisplayFlags << m_wCodeFlags;
}

void CFormula::LoadRecord(CArchive& ar)
{
    using namespace FormulaRecordIO;
    UINT version = 0;
    ar >> version;
    m_nVersion = static_cast<int>(version);
    const int v = m_nVersion;
    if (v > 266) {
        ar >> m_tStamp;
        ar.Read(m_abReserved, sizeof(m_abReserved));
    }
    if (v > 267)
        ar >> m_strExtra;
    const std::string name = ar.ReadStringBytes();
    m_strName = Cp950ToUtf8(name);
    if (v >= 264)
        ar >> m_strShortcut;
    else
        MakeShortcut();
    if (v > 268) {
        m_strVarNames = ListToUtf8(ReadCompressedText(ar, m_tStamp, true));
        m_strLiterals = ListToUtf8(ReadCompressedText(ar, m_tStamp, true));
    }
    if (v > 264)
        ReadIntBlock(ar, m_pLabels);
    if (v > 265)
        ReadIntBlock(ar, m_pSymbolMap);
    int codeSize = 0;
    ar >> codeSize;
    if (v > 261)
        ar >> m_dwTag2;
    if (v > 262)
        ar >> m_dwTag1;
    std::vector<BYTE> code = ReadBlock(ar, codeSize);

    bool codeHolds = true;
    if (v > 259) {
        const BYTE key = CodeKey(name, v > 261 ? m_dwTag2 : 0, v > 262 ? m_dwTag1 : 0, v);
        for (BYTE& b : code)
            b ^= key;
        DWORD checksum = 0;
        ar >> checksum >> m_nPasswordHash >> m_dwTag3;
        codeHolds = CodeChecksum(code) == (checksum ^ static_cast<DWORD>(m_dwTag3) ^ m_nPasswordHash);
    }
    m_pCode.clear();
    if (codeHolds && codeSize > 0)
        m_pCode = std::move(code);

    if (v > 257)
        m_strScripts = ListToUtf8(ReadCompressedText(ar, 0, false));
    if (v < 260)
        ar >> m_nPasswordHash;
    m_strSource = Cp950ToUtf8(ReadSource(ar, m_nPasswordHash));
    ReadReferences(ar, m_aRefs);
    ReadLines(ar, m_aResults, v > 269);
    if (v >= 258 && v <= 268)
        m_strVarNames = ListToUtf8(ar.ReadStringBytes());

    WORD count = 0;
    ar >> count >> m_nCalcBars;
    if (count > kMaxFormulaParams)
        ThrowDamaged(ar);
    m_nParamCount = count;
    for (int i = 0; i < count; ++i) {
        tagFML_PARAM& p = m_aParam[i];
        ar >> m_strParamName[i] >> p.fDefault >> p.fMax >> p.fMin >> p.fStep;
        if (std::isnan(p.fStep) || p.fStep < FLT_MIN || p.fStep > 9999.0f)
            p.fStep = 1.0f;
    }
    ar >> m_strParamGuide >> m_strUsage >> m_strDescription >> m_strGroup;
    ar >> m_wExcludedPeriods >> m_nDefaultPeriod >> m_bSystem;
    if (v > 260)
        ar >> m_dwDisplayFlags;
    ar >> m_wCodeFlags;
    if (v >= 257 && v <= 268) {
        std::string literals = ListToUtf8(ar.ReadStringBytes());
        // Records before 259 end their literals with '9'; ours end them with the separator, so
        // that a formula saved again keeps its string constants.
        if (v < 259)
            std::replace(literals.begin(), literals.end(), '9', kFormulaListSeparator);
        m_strLiterals = std::move(literals);
    }
    ClearListCaches();
}
