/*
 * Keeps the drawings of one key and converts them to and from a list record. The key exists apart
 * from the security: reading fills m_id alone, and ResolveStock later looks the security up and
 * hands it to the drawings. Until then GetTitle stays empty, while the list can still be written
 * back under its key. Drawings marked as not saved live in the same array and are left out when
 * the record is written.
 */
#include "drawing/ChartDrawObjects.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "drawing/DrawArchive.h"
#include "foundation/StdStringHelpers.h"
#include "platform/res/LoadString.h"

IMPLEMENT_SERIAL(CChartDrawObjects, CObject, 1)

namespace {

// Resource number of the period names: period 8 loads string 63118.
constexpr UINT kPeriodNameBase = 63110;

std::string FormatAnchorTime(time32_t t)
{
    std::tm tm{};
    // A time that cannot be converted leaves just the indent, so the price still follows on its
    // line.
    if (!LocalTime32(t, &tm))
        return "  ";
    char text[32] = {};
    std::strftime(text, sizeof(text), "  %Y/%m/%d %H:%M", &tm);
    return text;
}

}  // namespace

CChartDrawObjects::CChartDrawObjects() = default;

CChartDrawObjects::~CChartDrawObjects() = default;

void CChartDrawObjects::SetStock(const StkHandle& stk)
{
    m_stk = stk;
    // A null security leaves the key as it was, so the list can be resolved again later; the
    // drawings do lose theirs.
    if (stk)
        SetKeyLabel(stk->GetStkLabel());
    for (const auto& drawing : m_arrDraw)
        drawing->m_stk = stk;
}

void CChartDrawObjects::SetKeyLabel(const std::string& label)
{
    // The first two characters are the market and the rest the code: "TW2330" splits into "TW" and
    // "2330". A label of two or fewer gives an empty code.
    m_id = MakeStkId(label.substr(0, std::min<size_t>(label.size(), 2)), label.size() > 2 ? label.substr(2) : "");
}

bool CChartDrawObjects::ResolveStock(const CStkData& store)
{
    SetStock(store.FindStkById(GetKeyLabel()));
    return m_stk != nullptr;
}

// ---- the list record

void CChartDrawObjects::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteList(ar);
        return;
    }
    UINT version = 0;
    ar >> version;
    ReadKey(ar, version);
    ar >> m_nPeriod >> m_strName;
    // Refuses negative counts only. Nothing is reserved from the number; the drawings are read one
    // at a time and appended to those already in the list.
    const int count = ReadDrawCount(ar, INT_MAX);
    for (int i = 0; i < count; ++i) {
        auto drawing = std::make_unique<CDrawObject>();
        drawing->Serialize(ar);
        m_arrDraw.push_back(std::move(drawing));
    }
}

void CChartDrawObjects::ReadKey(CArchive& ar, UINT version)
{
    // Cleared first, because version 257 fills only the first 12 bytes.
    m_id = {};
    if (version >= kVersion) {
        ar.Read(&m_id, sizeof(m_id));
    } else if (version == 257) {
        ar.Read(&m_id, kKeyBytes12);
    } else {
        std::string market, code;
        ar >> market >> code;
        SetKeyLabel(market + code);
    }
    // A key read raw ends inside its field, whatever the file holds.
    reinterpret_cast<char*>(&m_id)[sizeof(m_id) - 1] = '\0';
}

void CChartDrawObjects::WriteList(CArchive& ar)
{
    // The security's current label replaces the stored key; without a security the key read
    // earlier is written back.
    if (m_stk)
        SetKeyLabel(m_stk->GetStkLabel());
    ar << kVersion;
    ar.Write(&m_id, sizeof(m_id));
    ar << m_nPeriod << m_strName;
    // A list of no period kind is kept as its head only.
    ar << (m_nPeriod < 1 ? 0 : GetSavedCount());
    if (m_nPeriod < 1)
        return;
    // Has to write exactly the drawings that GetSavedCount counted, or a reader would lose its
    // place in the file.
    for (const auto& drawing : m_arrDraw)
        if (drawing->m_bSaved)
            drawing->Serialize(ar);
}

// ---- the drawings

CDrawObject* CChartDrawObjects::Add(std::unique_ptr<CDrawObject> drawing)
{
    drawing->m_stk = m_stk;
    m_arrDraw.push_back(std::move(drawing));
    return m_arrDraw.back().get();
}

bool CChartDrawObjects::Delete(const CDrawObject* drawing)
{
    // Compares addresses only, so a pointer from another list is harmless. After a deletion the
    // caller's pointer is no longer valid.
    const auto at = std::find_if(m_arrDraw.begin(), m_arrDraw.end(), [&](const auto& d) { return d.get() == drawing; });
    if (at == m_arrDraw.end())
        return false;
    m_arrDraw.erase(at);
    return true;
}

void CChartDrawObjects::RemoveAll()
{
    m_arrDraw.clear();
}

BOOL CChartDrawObjects::Contains(const CDrawObject* drawing) const
{
    return std::any_of(m_arrDraw.begin(), m_arrDraw.end(), [&](const auto& d) { return d.get() == drawing; });
}

int CChartDrawObjects::Merge(const CChartDrawObjects& source, BOOL temporary)
{
    int added = 0;
    for (const auto& drawing : source.m_arrDraw) {
        // Copies added in this run are compared too, so two source drawings that are the same go
        // in once.
        const bool known = std::any_of(m_arrDraw.begin(), m_arrDraw.end(), [&](const auto& d) { return d->IsSame(*drawing); });
        if (known)
            continue;
        auto copy = std::make_unique<CDrawObject>(drawing.get());
        copy->m_bSaved = temporary ? 0 : 1;
        Add(std::move(copy));
        ++added;
    }
    return added;
}

int CChartDrawObjects::GetSavedCount() const
{
    return static_cast<int>(std::count_if(m_arrDraw.begin(), m_arrDraw.end(), [](const auto& d) { return d->m_bSaved != 0; }));
}

// ---- texts

std::string CChartDrawObjects::GetTitle() const
{
    if (!m_stk)
        return {};
    return m_stk->GetStkLabel() + "-" + m_stk->GetName() + "-" + LoadString(kPeriodNameBase + m_nPeriod) + "-" + m_strName;
}

std::string CChartDrawObjects::GetDetails() const
{
    std::string text;
    for (const auto& drawing : m_arrDraw) {
        text += GetDrawToolName(drawing->m_nKind) + "\r\n";
        // The count is limited to the size of the anchor arrays.
        for (int i = 0; i < std::clamp(drawing->m_nPoints, 0, kMaxDrawPoints); ++i)
            text += FormatAnchorTime(drawing->m_tTime[i]) + FormatStdString("%15.4f", drawing->m_fPrice[i]) + "\r\n";
        text += "\r\n";
    }
    return text;
}
