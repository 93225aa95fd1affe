// The variable access of script blocks (WFL): CParser's variables by name, as script values.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "Wfl/FncLexer.h"
#include "Wfl/Parser.h"
#include "Wfl/ValueType.h"

namespace {

// The same mode is passed at each lookup here, together with m_nUsedSyms as the search limit.
constexpr int kAllSymbols = 0;  // FindSymbol's mode

bool IsNumber(const CScriptValue& v)
{
    return v.GetKind() == CScriptValue::EKind::Number;
}

// A script's number as the formula keeps it: what a float cannot hold (NaN, infinities, out of
// range) is no value, never a NaN in a series.
float ToFloat(double number)
{
    // The range test has to come before the cast, because converting a double outside float's
    // range is undefined. 1e39 is finite and still becomes kNoValue.
    return std::isfinite(number) && std::fabs(number) <= FLT_MAX ? static_cast<float>(number) : kNoValue;
}

// Array items into count floats; items of other kinds leave theirs.
void StoreItems(const std::vector<CScriptValue>& items, float* target, int count)
{
    // Surplus items are dropped, and with fewer items than count the tail of target keeps its old
    // values: 1, a text and 3 stored over 7, 8, 9, 9 leave 1, 8, 3, 9.
    const int n = std::min(count, static_cast<int>(items.size()));
    for (int i = 0; i < n; ++i)
        if (IsNumber(items[static_cast<size_t>(i)]))
            target[i] = ToFloat(items[static_cast<size_t>(i)].GetNumber());
}

// Gives exactly bars items whatever the stored length: 3 stored values and 5 bars end in two
// zeros, and a missing series gives zeros throughout. The script gets its own list, so a changed
// item reaches the variable only through SetVarData.
CScriptValue SeriesValue(const CDataArray* series, int bars)
{
    std::vector<CScriptValue> items;
    // A negative bar count would turn into a huge size in the cast.
    items.reserve(static_cast<size_t>(std::max(bars, 0)));
    const int stored = series != nullptr && series->GetData() != nullptr ? series->GetSize() : 0;
    for (int i = 0; i < bars; ++i)
        items.push_back(CScriptValue::Number(i < stored ? (*series)[i] : 0.0f));
    return CScriptValue::Array(std::move(items));
}

CScriptValue ArrayValue(const CSymtabNode& node)
{
    std::vector<CScriptValue> items;
    if (node.m_nValueType == VT_TEXT) {
        for (const std::string& text : node.m_aTexts)
            items.push_back(CScriptValue::Text(text));
        return CScriptValue::Array(std::move(items));
    }
    // The smaller of the two counts keeps the loop inside the allocated elements; an array without
    // storage reads as empty.
    const int n = node.m_pElements != nullptr ? std::min(node.m_nElemCount, node.m_nCapacity) : 0;
    for (int i = 0; i < n; ++i)
        items.push_back(CScriptValue::Number(node.m_pElements[static_cast<size_t>(i)]));
    return CScriptValue::Array(std::move(items));
}

// Keeps the series allocated and only marks it as having no valid bar, so GetVarStartIndex reports
// -1 for it as it does for a variable without a series.
void ClearSeriesStart(CSymtabNode& node)
{
    if (node.m_pSeries != nullptr)
        node.m_pSeries->SetFirstValid(-1);
}

}  // namespace

// The array flag is tested before the value type, since a text array carries VT_TEXT as well. An
// unknown name gives a default-constructed value, and a VT_SERIES variable whose series was not
// allocated falls through to its plain number.
CScriptValue CParser::GetVarData(const std::string& name)
{
    const int i = FindSymbol(CFncLexer::UpperAscii(name), kAllSymbols, m_nUsedSyms);
    if (i < 0)
        return CScriptValue();
    const CSymtabNode& node = *m_Symbols[static_cast<size_t>(i)];
    if (node.m_bArray)
        return ArrayValue(node);
    if (node.m_nValueType == VT_SERIES && node.m_pSeries != nullptr)
        return SeriesValue(node.m_pSeries.get(), GetVarBarCount());
    if (node.m_nValueType == VT_TEXT)
        return CScriptValue::Text(node.m_strValue);
    return CScriptValue::Number(node.m_fValue);
}

// The kind of the value decides the variable's new type, except that an array given to a declared
// array only fills its elements. Unknown names and parameters are left alone without any notice to
// the script.
void CParser::SetVarData(const std::string& name, const CScriptValue& given)
{
    const int i = FindSymbol(CFncLexer::UpperAscii(name), kAllSymbols, m_nUsedSyms);
    if (i < 0 || m_Symbols[static_cast<size_t>(i)]->m_nState == SYM_PARAM)
        return;
    CSymtabNode& node = *m_Symbols[static_cast<size_t>(i)];
    const CScriptValue value = given.Resolve();
    switch (value.GetKind()) {
    case CScriptValue::EKind::Array: {
        if (node.m_bArray) {
            // The capacity bounds the write, and m_nElemCount is not changed by it.
            if (node.m_pElements != nullptr)
                StoreItems(value.GetItems(), node.m_pElements.get(), node.m_nCapacity);
            return;
        }
        const int bars = GetVarBarCount();
        if (node.m_pSeries == nullptr) {
            node.m_pSeries = std::make_unique<CDataArray>(bars, 0);
        } else {
            const int first = node.m_pSeries->GetFirstValid();
            // A start still below the bar count is kept, -1 included; otherwise it falls back to
            // 0. A start of 20 survives a resize to 100 bars but not one to 10.
            node.m_pSeries->SetSize(bars, first < bars ? first : 0);
        }
        if (node.m_pSeries->GetData() != nullptr)
            StoreItems(value.GetItems(), node.m_pSeries->GetData(), node.m_pSeries->GetSize());
        node.m_nValueType = VT_SERIES;
        return;
    }
    case CScriptValue::EKind::Text:
        ClearSeriesStart(node);
        node.m_strValue = value.GetText();
        node.m_nValueType = VT_TEXT;
        return;
    case CScriptValue::EKind::Empty:
        // An empty value keeps a text variable a text, now of length zero; for other types it
        // falls through and stores the number 0.
        if (node.m_nValueType == VT_TEXT) {
            ClearSeriesStart(node);
            node.m_strValue.clear();
            return;
        }
        [[fallthrough]];
    default:
        // Unlike the text case this frees the series, so a later array assignment allocates a new
        // one that starts at 0.
        node.m_pSeries.reset();
        node.m_fValue = IsNumber(value) ? ToFloat(value.GetNumber()) : 0.0f;
        node.m_nValueType = VT_NUMBER;
        return;
    }
}

int CParser::GetVarStartIndex(const std::string& name)
{
    const int i = FindSymbol(CFncLexer::UpperAscii(name), kAllSymbols, m_nUsedSyms);
    const CSymtabNode* node = i >= 0 ? m_Symbols[static_cast<size_t>(i)].get() : nullptr;
    return node != nullptr && node->m_pSeries != nullptr ? node->m_pSeries->GetFirstValid() : -1;
}

void CParser::SetVarStartIndex(const std::string& name, int index)
{
    const int i = FindSymbol(CFncLexer::UpperAscii(name), kAllSymbols, m_nUsedSyms);
    CDataArray* series = i >= 0 ? m_Symbols[static_cast<size_t>(i)]->m_pSeries.get() : nullptr;
    // With 50 bars an index of 80 becomes 49. An empty series makes both bounds -1, which
    // std::clamp still accepts because the lower is not above the upper.
    if (series != nullptr)
        series->SetFirstValid(std::clamp(index, -1, series->GetSize() - 1));
}

// Only output lines take a colour; for other variables and unknown names the call does nothing.
void CParser::SetLineColor(const std::string& name, int colour)
{
    const int i = FindSymbol(CFncLexer::UpperAscii(name), kAllSymbols, m_nUsedSyms);
    if (i >= 0 && m_Symbols[static_cast<size_t>(i)]->m_bOutput)
        m_Symbols[static_cast<size_t>(i)]->m_crColor = colour;
}

void CParser::SetLineThick(const std::string& name, int width)
{
    const int i = FindSymbol(CFncLexer::UpperAscii(name), kAllSymbols, m_nUsedSyms);
    // Only the low eight bits are kept and they are stored signed, so 300 becomes 44 and 255
    // becomes -1.
    if (i >= 0 && m_Symbols[static_cast<size_t>(i)]->m_bOutput)
        m_Symbols[static_cast<size_t>(i)]->m_nWidth = static_cast<std::int8_t>(static_cast<std::uint8_t>(width & 0xFF));
}
