/*
 * Saves one document window of a layout to an archive and rebuilds it. Serialize chooses Store or
 * Load; both handle a common head of version, kind and placement and then branch on the kind. The
 * archive carries no field names, so each storing sequence and its loading twin must keep the same
 * order and widths, and a field that came later is read behind a version test. After reading,
 * stored names are turned into pointers by lookups in the live store, and these may come back
 * null.
 */
#include "app/LayoutItem.h"

#include <string_view>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "platform/base/Archive.h"
#include "platform/base/CodePage.h"

IMPLEMENT_SERIAL(CLayoutItem, CBaseObject, 1)

namespace {

// Item versions: what each one added (docs/formats/layout.md).
constexpr UINT kItemVersionFirst = 258;        // block name of charts and company texts
constexpr UINT kItemVersionBars = 259;         // visible bars, browse kind
constexpr UINT kItemVersionListSets = 260;     // seven quote-list column sets
constexpr UINT kItemVersionBoardSets = 261;    // three options-board column sets
constexpr UINT kItemVersionLock = 262;         // security locked
constexpr UINT kItemVersionBoardKept = 263;    // options-board column sets kept
constexpr UINT kItemVersionActiveAxis = 265;   // active chart axis setting
constexpr UINT kItemVersionListSheet = 266;    // quote-list sheet
constexpr UINT kItemVersionListBlock = 273;    // quote-list block name
constexpr UINT kItemVersionWideLabel = 277;    // 22-byte label, multiple, main axis, second formula
constexpr UINT kItemVersionRatios = 278;       // pane ratios
constexpr UINT kItemVersionInfoSplit = 279;    // information panel split and width
constexpr UINT kItemVersionWritten = 280;      // one-minute variant

constexpr size_t kLabelBytes = 22;
// LoadStkAndBlock takes 12 bytes for items before version 277 and 22 from then on; a wrong width
// would shift every field behind the label.
constexpr size_t kOldLabelBytes = 12;
constexpr size_t kListBlockBytes = 80;
constexpr size_t kMarketCodeBytes = 2;
// Marks the period multiple and main-axis setting as absent from an older item, so that a stored 0
// stays distinguishable from "not stored".
constexpr int kNotKept = -1;

// Writes exactly size bytes whatever the length of the text, from a buffer that starts as zeros.
// LoadField must be given the same size to stay in step.
void StoreField(CArchive& ar, const std::string& text, size_t size)
{
    std::string field(size, '\0');
    WriteCp950Field(field.data(), size, text);
    ar.Write(field.data(), static_cast<UINT>(size));
}

std::string LoadField(CArchive& ar, size_t size)
{
    std::string field(size, '\0');
    ar.Read(field.data(), static_cast<UINT>(size));
    return ReadCp950Field(field.data(), size);
}

void StoreColumns(CArchive& ar, const std::vector<tagLISTHEADERLAYOUT>& columns)
{
    // The count goes first so that LoadColumns can size its vector: two columns take 4 + 2 * 8 =
    // 20 bytes.
    ar << static_cast<int>(columns.size());
    for (const tagLISTHEADERLAYOUT& column : columns) ar << column.nKey << column.nWidth;
}

std::vector<tagLISTHEADERLAYOUT> LoadColumns(CArchive& ar)
{
    // The count is checked before the vector is sized, so a damaged count raises an exception
    // instead of asking for a huge allocation.
    std::vector<tagLISTHEADERLAYOUT> columns(ReadLayoutCount(ar, sizeof(tagLISTHEADERLAYOUT)));
    for (tagLISTHEADERLAYOUT& column : columns) ar >> column.nKey >> column.nWidth;
    return columns;
}

// The security a stored label stands for when the store lacks it: the market's stand-in, or
// the same label when the market has none.
std::string SubstituteLabel(const CStkMarket& market, const std::string& code)
{
    const std::string marketCode = market.GetMarketCode();
    const bool empty = market.GetStks().empty();
    if (marketCode == "TW") return empty ? "TFFITX" : "TW100";
    if (marketCode == "TO") return empty ? "TFFIGT" : "TO400";
    if (marketCode == "TF" || marketCode == "OP") return "TFFITX1";
    // The code comes without its market letters: "STWA05" gives "SFTWS05", while "CD" gives
    // "SFCD". The length test sends a bare "STWA" down the second path.
    if (marketCode == "SF") return code.size() > 4 && code.starts_with("STWA") ? "SFTWS" + code.substr(4) : "SF" + code;
    return marketCode + "100";
}

// Never creates a security: a layout must not fill the store with codes that do not exist.
StkHandle FindLayoutStk(const std::string& label)
{
    const CStkData* store = GetStkData();
    if (!store || label.empty()) return nullptr;
    if (StkHandle stk = store->FindStkById(label)) return stk;
    // A label of two characters or fewer has no code behind the market letters, so no substitute
    // is tried.
    if (label.size() <= kMarketCodeBytes) return nullptr;
    const CStkMarket* market = store->FindMarket(label);
    if (!market) return nullptr;
    return store->FindStkById(SubstituteLabel(*market, label.substr(kMarketCodeBytes)));
}

CStkBlock* FindLayoutBlock(const std::string& name)
{
    const CStkData* store = GetStkData();
    return store && !name.empty() ? store->FindBlockByName(name) : nullptr;
}

}  // namespace

int ReadLayoutCount(CArchive& ar, size_t entryBytes)
{
    int count = 0;
    ar >> count;
    // The negative test comes first because the cast would turn -1 into a huge number, and the
    // 64-bit product cannot wrap. In a file of 1000 bytes with 8-byte entries, 125 passes (1000 is
    // not above 1000) and 126 is refused.
    if (count < 0 || static_cast<ULONGLONG>(count) * entryBytes > ar.GetFile()->GetLength())
        throw CArchiveException(CArchiveException::endOfFile, ar.GetFile()->GetFilePath());
    return count;
}

CLayoutItem::CLayoutItem() = default;

bool CLayoutItem::IsMissingStk() const
{
    // The flag covers a stored label that could not be resolved, for charts and company texts
    // alike. The second test adds charts stored with an empty label; a company text without a
    // label is not missing.
    return m_bStkNotFound || (m_nKind == kLayoutChart && !m_pStk);
}

void CLayoutItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        Store(ar);
    else
        Load(ar);
}

void CLayoutItem::Store(CArchive& ar) const
{
    const RECT& rc = m_wp.rcNormalPosition;
    // The version leads because Load needs it to decide which of the later fields exist.
    ar << kItemVersionWritten << m_nKind << m_wp.showCmd << m_wp.flags << rc.left << rc.top << rc.right << rc.bottom;
    switch (m_nKind) {
    case kLayoutQuoteList:
        // Empty sets are written too, as a count of 0, since the reader expects a fixed number of
        // sets and not a stored one.
        for (int set = 0; set < kLayoutListSheets; ++set) StoreColumns(ar, m_arrColumns[set]);
        ar << m_nListSheet;
        StoreField(ar, m_strBlockName, kListBlockBytes);
        break;
    case kLayoutOptionsBoard:
        for (int set = 0; set < kLayoutBoardSets; ++set) StoreColumns(ar, m_arrColumns[kLayoutBoardFirstSet + set]);
        break;
    case kLayoutChart:
    case kLayoutCompanyText:
        // A window without a security stores an empty label, which loads as a null handle without
        // setting m_bStkNotFound.
        StoreField(ar, m_pStk ? m_pStk->GetStkLabel() : std::string(), kLabelBytes);
        ar << m_strBlockName;
        if (m_nKind == kLayoutChart) StoreChart(ar);
        break;
    default:
        break;
    }
}

// Writes the fields in the order in which LoadChart reads them. A new field belongs at the end,
// with a new item version and a matching test there.
void CLayoutItem::StoreChart(CArchive& ar) const
{
    ar << m_nChartCount << m_nPeriod << m_strPaneList << m_dwFlags << m_nInfoPage << m_nVisibleBars << m_nBrowseKind
       << m_bLockStock << m_bActiveAxisFollowsBars << m_nPeriodMultiple << m_nMainAxisFollowsBars << m_strSecondFormula;
    for (const float ratio : m_fPaneRatio) ar << ratio;
    ar << m_nInfoSplitX << m_nInfoExtraWidth << m_bMinuteVariant;
}

void CLayoutItem::Load(CArchive& ar)
{
    UINT version = 0;
    ar >> version;
    // An item does not store its length, so one of an unknown version could be neither read nor
    // skipped; it is refused before any member changes.
    if (version < kItemVersionFirst || version > kItemVersionWritten)
        throw CArchiveException(CArchiveException::badSchema, ar.GetFile()->GetFilePath());
    RECT& rc = m_wp.rcNormalPosition;
    ar >> m_nKind >> m_wp.showCmd >> m_wp.flags >> rc.left >> rc.top >> rc.right >> rc.bottom;
    // The length is not in the archive, yet SetWindowPlacement requires it to be filled in.
    m_wp.length = sizeof(WINDOWPLACEMENT);
    switch (m_nKind) {
    case kLayoutQuoteList:
        LoadQuoteList(ar, version);
        break;
    case kLayoutOptionsBoard:
        LoadOptionsBoard(ar, version);
        break;
    case kLayoutChart:
    case kLayoutCompanyText:
        LoadStkAndBlock(ar, version);
        if (m_nKind == kLayoutChart) LoadChart(ar, version);
        break;
    default:
        break;
    }
}

void CLayoutItem::LoadQuoteList(CArchive& ar, UINT version)
{
    // Items before version 260 hold a single column set, which becomes set 0; the other sets keep
    // what they had.
    const int sets = version >= kItemVersionListSets ? kLayoutListSheets : 1;
    for (int set = 0; set < sets; ++set) m_arrColumns[set] = LoadColumns(ar);
    if (version >= kItemVersionListSheet) ar >> m_nListSheet;
    if (version >= kItemVersionListBlock) m_strBlockName = LoadField(ar, kListBlockBytes);
    m_pBlock = FindLayoutBlock(m_strBlockName);
}

void CLayoutItem::LoadOptionsBoard(CArchive& ar, UINT version)
{
    const int sets = version >= kItemVersionBoardSets ? kLayoutBoardSets : kLayoutBoardSets - 1;
    for (int set = 0; set < sets; ++set) {
        // The columns are read even when they are then dropped: their bytes must be consumed, or
        // the next item would start in the middle of this one.
        std::vector<tagLISTHEADERLAYOUT> columns = LoadColumns(ar);
        // Older boards keyed their columns differently.
        if (version >= kItemVersionBoardKept) m_arrColumns[kLayoutBoardFirstSet + set] = std::move(columns);
    }
}

void CLayoutItem::LoadStkAndBlock(CArchive& ar, UINT version)
{
    const std::string label = LoadField(ar, version >= kItemVersionWideLabel ? kLabelBytes : kOldLabelBytes);
    m_pStk = FindLayoutStk(label);
    // Set only when a label was stored and neither it nor its market's substitute was found.
    m_bStkNotFound = !label.empty() && !m_pStk;
    ar >> m_strBlockName;
    m_pBlock = FindLayoutBlock(m_strBlockName);
}

void CLayoutItem::LoadChart(CArchive& ar, UINT version)
{
    ar >> m_nChartCount >> m_nPeriod >> m_strPaneList >> m_dwFlags >> m_nInfoPage;
    // Each test admits the fields that its version added, in file order. An item of version 262
    // yields the bars, browse kind and lock, and the later members keep their earlier values
    // except the two set to kNotKept.
    if (version >= kItemVersionBars) ar >> m_nVisibleBars >> m_nBrowseKind;
    if (version >= kItemVersionLock) ar >> m_bLockStock;
    if (version >= kItemVersionActiveAxis) ar >> m_bActiveAxisFollowsBars;
    m_nPeriodMultiple = m_nMainAxisFollowsBars = kNotKept;
    if (version >= kItemVersionWideLabel) ar >> m_nPeriodMultiple >> m_nMainAxisFollowsBars >> m_strSecondFormula;
    if (version >= kItemVersionRatios)
        for (float& ratio : m_fPaneRatio) ar >> ratio;
    if (version >= kItemVersionInfoSplit) ar >> m_nInfoSplitX >> m_nInfoExtraWidth;
    if (version >= kItemVersionWritten) ar >> m_bMinuteVariant;
}
