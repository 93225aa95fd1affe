// CLayoutItem: one document window of a saved layout (docs/formats/layout.md): its kind,
// placement and what it showed. Reading resolves the security and the block in the live store
// (GetStkData()); the block pointer stays valid only while the store keeps that block, so a
// layout kept for later looks the block up again by m_strBlockName. User-interface thread only.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "foundation/BaseObject.h"
#include "platform/ui/UiTypes.h"

class CStkBlock;

// One displayed column of a list: 8 bytes in the layout file.
#pragma pack(push, 1)
struct tagLISTHEADERLAYOUT {
    int nKey;    // what the key means is the list's business
    int nWidth;  // pixels
};
#pragma pack(pop)
static_assert(sizeof(tagLISTHEADERLAYOUT) == 8);
static_assert(offsetof(tagLISTHEADERLAYOUT, nWidth) == 4);

// Window kinds (m_nKind).
constexpr int kLayoutQuoteList = 0;
constexpr int kLayoutChart = 1;
constexpr int kLayoutCompanyText = 2;
constexpr int kLayoutNews = 3;
constexpr int kLayoutOptionsBoard = 4;

constexpr int kLayoutListSheets = 7;      // column sets 0..6: the quote list's sheet kinds
constexpr int kLayoutBoardFirstSet = 7;   // column sets 7..9: the options board's lists
constexpr int kLayoutBoardSets = 3;
constexpr int kLayoutColumnSets = 10;
constexpr int kLayoutPaneRatios = 9;
// A chart window's flag word: what it showed when it was saved.
constexpr DWORD kLayoutInfoPanel = 2;
constexpr DWORD kLayoutBrowse = 4;
constexpr DWORD kLayoutQueue = 8;
constexpr DWORD kLayoutSideArea = 16;

class CLayoutItem : public CBaseObject {
    DECLARE_SERIAL(CLayoutItem)
public:
    CLayoutItem();

    // Storing writes the newest item version; loading reads versions 258 to 280 (others raise
    // badSchema) and resolves the security and block. Counts the archive's file cannot hold
    // raise endOfFile.
    void Serialize(CArchive& ar) override;

    // A chart without a security, or a window whose stored security was not found: the layout
    // drops such an item when reading.
    bool IsMissingStk() const;

    int m_nKind = kLayoutQuoteList;
    WINDOWPLACEMENT m_wp{};
    StkHandle m_pStk;
    CStkBlock* m_pBlock = nullptr;
    std::string m_strBlockName;  // also the quote list's block
    int m_nChartCount = 3;
    int m_nPeriod = 8;
    int m_nPeriodMultiple = 0;
    int m_nMainAxisFollowsBars = 0;
    std::string m_strPaneList;
    DWORD m_dwFlags = 1;
    int m_nInfoPage = 0;
    int m_nVisibleBars = 0;
    int m_nListSheet = 0;
    std::string m_strSecondFormula;
    int m_nBrowseKind = 0;
    BOOL m_bLockStock = FALSE;
    BOOL m_bActiveAxisFollowsBars = FALSE;
    std::array<float, kLayoutPaneRatios> m_fPaneRatio{};
    int m_nInfoSplitX = 0;
    int m_nInfoExtraWidth = 0;
    BOOL m_bMinuteVariant = FALSE;
    std::array<std::vector<tagLISTHEADERLAYOUT>, kLayoutColumnSets> m_arrColumns;

private:
    void Store(CArchive& ar) const;
    void StoreChart(CArchive& ar) const;
    void Load(CArchive& ar);
    void LoadQuoteList(CArchive& ar, UINT version);
    void LoadOptionsBoard(CArchive& ar, UINT version);
    void LoadStkAndBlock(CArchive& ar, UINT version);
    void LoadChart(CArchive& ar, UINT version);

    bool m_bStkNotFound = false;  // the last read named a security the store lacks
};

// A count read from the archive, refused (endOfFile) when negative or when that many entries of
// entryBytes would not fit in the archive's whole file.
int ReadLayoutCount(CArchive& ar, size_t entryBytes);
