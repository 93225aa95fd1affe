// CTxtDataDefine: the record, the extraction from one text and the collection.
#include "datamanager/TxtDataDefine.h"

#include <algorithm>
#include <charconv>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "datamanager/SelfDataManage.h"
#include "datamanager/TxtDataManageEntry.h"
#include "foundation/StdStringHelpers.h"
#include "platform/base/Archive.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"

IMPLEMENT_SERIAL(CTxtDataDefine, CBaseObject, 1)

namespace {

constexpr UINT IDS_COLLECTING = 64834;  // "正在採集[%s]..."

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Characters (not bytes) of the UTF-8 text before byte pos.
int CharCount(const std::string& text, size_t from, size_t to)
{
    return static_cast<int>(std::count_if(text.begin() + static_cast<std::ptrdiff_t>(from),
                                          text.begin() + static_cast<std::ptrdiff_t>(to),
                                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Leading blanks skipped, read up to the first character that does not fit; 0 when nothing does.
double ReadNumber(std::string digits)
{
    std::erase(digits, ',');
    size_t i = 0;
    while (i < digits.size() && IsBlank(digits[i])) ++i;
    if (i < digits.size() && digits[i] == '+') ++i;
    double v = 0;
    if (std::from_chars(digits.data() + i, digits.data() + digits.size(), v).ec != std::errc())
        return 0;
    return v;
}

// Every market's securities, in the store's order.
StkArray AllStocks()
{
    StkArray stks;
    CStkData* store = GetStkData();
    for (int m = 0; store != nullptr && m < store->GetMarketCount(); ++m)
        if (const CStkMarket* market = store->GetMarket(m))
            stks.insert(stks.end(), market->GetStks().begin(), market->GetStks().end());
    return stks;
}

}  // namespace

void CTxtDataDefine::Serialize(CArchive& ar)
{
    CBaseObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kRecordVersion << m_strName << m_nValueType << m_strDescription << m_strKeyword << m_strSearchStart
           << m_strSearchEnd << m_strRelativePos << m_fMultiplier << m_bLineStart << m_bToLineEnd << m_nTarget
           << m_strSeriesName << m_nFinanceField;
    } else {
        // Every record version so far has the same fields in the same order.
        UINT version = 0;
        ar >> version >> m_strName >> m_nValueType >> m_strDescription >> m_strKeyword >> m_strSearchStart >>
            m_strSearchEnd >> m_strRelativePos >> m_fMultiplier >> m_bLineStart >> m_bToLineEnd >> m_nTarget >>
            m_strSeriesName >> m_nFinanceField;
    }
}

size_t CTxtDataDefine::ValueEnd(const std::string& text, size_t v, size_t end) const
{
    size_t i = v;
    if (m_bToLineEnd) {
        while (i < end && text[i] != '\r' && text[i] != '\n') ++i;
        return i;
    }
    while (i < end && IsBlank(text[i])) ++i;
    while (i < end && !IsBlank(text[i])) ++i;
    return i;
}

bool CTxtDataDefine::ExtractValue(const std::string& text, double& number, std::string& value)
{
    size_t end = text.size();
    size_t start = 0;
    if (!m_strSearchStart.empty()) {
        start = text.find(m_strSearchStart);
        if (start == std::string::npos) return false;
    }
    if (!m_strSearchEnd.empty()) {
        const size_t stop = text.find(m_strSearchEnd);
        if (stop != std::string::npos && stop > 0) end = stop;
    }
    const size_t pos = text.find(m_strKeyword, start);
    if (pos == std::string::npos || end < pos) return false;
    m_nFoundPos = CharCount(text, 0, pos);
    // A search end inside the keyword leaves an empty value rather than a negative length.
    const size_t v = pos + m_strKeyword.size();
    const size_t i = ValueEnd(text, v, end);
    m_nValueLength = CharCount(text, v, i);
    value = text.substr(v, i - v);
    number = m_nValueType == kNumber ? ReadNumber(value) * double{m_fMultiplier} : 0;
    return true;
}

void CTxtDataDefine::CollectValues()
{
    m_aNumbers.clear();
    m_aStrings.clear();
    const CompanyTextBuilder& build = GetCompanyTextBuilder();
    const StkArray stks = AllStocks();
    if (m_nValueType == kNumber)
        m_aNumbers.reserve(stks.size());
    else
        m_aStrings.reserve(stks.size());
    BeginProgress(FormatStdString(LoadResString(IDS_COLLECTING).c_str(), m_strName.c_str()), 0,
                  static_cast<int>(stks.size()));
    for (const StkHandle& stk : stks) {
        std::string text;
        const bool hasText = stk != nullptr && build && build(stk, text) && !text.empty();
        StepProgress();
        std::string line = stk != nullptr ? FormatStdString("[%s] ", stk->GetName().c_str()) : std::string();
        double number = 0;
        std::string value;
        if (hasText && ExtractValue(text, number, value)) {
            if (m_nValueType == kNumber) {
                m_aNumbers.push_back({stk, static_cast<float>(number)});
                line += FormatStdString("%.4f", number);
            } else {
                m_aStrings.push_back({stk, value});
                line += value;
            }
        }
        SetProgressText(line);
        if (IsProgressCancelled()) break;
    }
    m_aNumbers.shrink_to_fit();
    m_aStrings.shrink_to_fit();
}

CSelfDataDefine* CTxtDataDefine::FindTargetSet() const
{
    const int kind = m_nValueType == kNumber ? CSelfDataDefine::kNumber : CSelfDataDefine::kText;
    return GetSelfDataManage().FindByName(m_strSeriesName, kind);
}

bool CTxtDataDefine::StoreValues(CSelfDataDefine* set)
{
    if (m_nTarget == kToFinance) {
        StoreFinance();
        return true;
    }
    return set != nullptr && StoreSet(*set);
}

void CTxtDataDefine::StoreFinance()
{
    CStkData* store = GetStkData();
    if (store == nullptr || m_nFinanceField < 0 || m_nFinanceField >= kFinanceFields) return;
    for (const tagSDZSZ_DATA& entry : m_aNumbers) {
        tagFINANCE_DATA record = entry.stk->CopyFinance();
        record.fValue[m_nFinanceField] = entry.value;
        entry.stk->SetFinance(record);
        if (CStkMarket* market = store->GetMarket(entry.stk->GetMarketIndex())) market->SetModified();
    }
}

bool CTxtDataDefine::StoreSet(CSelfDataDefine& set)
{
    std::lock_guard<std::recursive_mutex> guard(GetSelfDataManage().Lock());
    if (set.GetKind() == CSelfDataDefine::kNumber) {
        set.m_aNumbers = m_aNumbers;
        set.SortByStock();
    } else {
        set.m_aTexts = m_aStrings;
    }
    return set.SaveData(nullptr);
}
