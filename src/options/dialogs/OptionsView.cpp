/*
 * Connects the options price pane to the program's option data, the market's messages and the
 * frame around it. Creation makes the pane, the initial update hands it the data, restores its
 * columns and picks a first product, and destruction saves the columns and unregisters the frame.
 * Quote messages recalculate the chain values before the pane is refreshed, while configuration
 * and rate messages show the series again by a remembered month and drop a selection that is gone.
 * Window layouts and the column file share one pair of conversion methods, so both hold the same
 * column sets.
 */
#include "options/dialogs/OptionsView.h"

#include <algorithm>

#include "BaseObject/KeyboardWizard.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkMessages.h"
#include "BaseObject/StkTickets.h"
#include "app/AppPaths.h"
#include "app/LayoutItem.h"
#include "app/ShellMessages.h"
#include "app/WindowRegistry.h"
#include "app/shell/ChildOptionFrame.h"
#include "foundation/DebugOutput.h"
#include "foundation/ProgramObject.h"
#include "foundation/SetAsideFile.h"
#include "foundation/WholeFile.h"
#include "options/OptionsData.h"
#include "options/dialogs/OptionChainCalc.h"
#include "platform/base/Archive.h"
#include "platform/base/ArchiveException.h"
#include "platform/base/MemFile.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WndStyles.h"

namespace {

constexpr UINT kArchiveBuffer = 4096;
constexpr const char* kTitle = "選擇權報價";

// Order is kept in both directions, so the column positions survive a round trip through
// ToLayoutColumns; a layout's nKey is the list's nId.
OptionListColumns ToListColumns(const std::vector<tagLISTHEADERLAYOUT>& layout)
{
    OptionListColumns columns;
    for (const tagLISTHEADERLAYOUT& column : layout) columns.push_back({column.nKey, column.nWidth});
    return columns;
}

std::vector<tagLISTHEADERLAYOUT> ToLayoutColumns(const OptionListColumns& columns)
{
    std::vector<tagLISTHEADERLAYOUT> layout;
    for (const tagOPTION_LIST_COLUMN& column : columns) layout.push_back({column.nId, column.nWidth});
    return layout;
}

// Character 0 is the one the wizard posts to open on what was typed.
bool IsTypedKey(UINT nChar)
{
    // Control characters such as Backspace (8) and Enter (13) fall outside these ranges and keep
    // their normal handling.
    return nChar == 0 || (nChar >= '0' && nChar <= '9') || (nChar >= 'A' && nChar <= 'Z') || (nChar >= 'a' && nChar <= 'z');
}

// The board's one record, or false for a file that is short, damaged or of another window kind.
bool ReadColumnRecord(std::string& bytes, CLayoutItem& item)
{
    CMemFile file(reinterpret_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load, kArchiveBuffer);
    try {
        item.Serialize(ar);
        // Closing belongs inside the try, so that a failure at the end of the archive counts as a
        // damaged file too.
        ar.Close();
    } catch (const CException&) {
        // Abort shuts the archive without throwing, where another Close could raise again inside
        // the handler.
        ar.Abort();
        return false;
    }
    // Checked last because an item of another window kind can parse without error while its column
    // sets mean something else.
    return item.m_nKind == kLayoutOptionsBoard;
}

}  // namespace

IMPLEMENT_DYNCREATE(COptionsView, CMyView)

// The program links this object in through the symbol (see CMakeLists.txt).
extern "C" const bool lanwisp_options_view = [] {
    // The initialiser exists for its side effect, registering the class for the options slot while
    // static objects are set up; the bool only gives it something to initialise.
    CWindowRegistry::RegisterView(EViewSlot::options, RUNTIME_CLASS(COptionsView));
    return true;
}();

BEGIN_MESSAGE_MAP(COptionsView, CMyView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_CHAR()
    ON_MESSAGE(WM_STK_DATA_CHANGED, OnStkDataChanged)
    ON_MESSAGE(WM_BOARD_SHOW_STK, OnBoardShowStk)
    ON_MESSAGE(WM_MKTCFG_CHANGED, OnMktCfgChanged)
    ON_MESSAGE(WM_OPTION_RATES_LOADED, OnOptionRatesLoaded)
END_MESSAGE_MAP()

int COptionsView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CMyView::OnCreate(lpcs) == -1) return -1;
    // Keeps the view's own painting out of the pane's area, which would otherwise flicker.
    ModifyStyle(0, WS_CLIPCHILDREN);
    // The pane starts with an empty rectangle and gets its area from OnSize. Returning -1 makes
    // the creation of the whole view fail, so a view never runs without its pane.
    return m_pane.CreatePane(CRect(0, 0, 0, 0), this, kPaneId) ? 0 : -1;
}

void COptionsView::OnInitialUpdate()
{
    CMyView::OnInitialUpdate();
    // Either pointer may be null; the later uses in this class test for that, and the board then
    // stays empty or shows values without recalculating them.
    m_pOptions = CProgramObject<COptionsData>::Get();
    m_pCalc = CProgramObject<COptionChainCalc>::Get();
    // A local copy lets the finder capture the calculator alone and not the view, so the pane's
    // callback does not depend on this object.
    COptionChainCalc* calc = m_pCalc;
    m_pane.SetChain(m_pOptions, m_pCalc, [calc](const std::string& label) {
        return calc ? calc->FindUnderlying(label) : StkHandle();
    });
    // The stored columns go in before the first product is shown, so the lists start with the
    // user's sets.
    LoadColumnFile();
    std::string product;
    // The first board product wins; without one, the product of the first series is taken. With
    // neither, the empty string goes to ShowProduct and the caption stays the bare title.
    if (m_pOptions && !m_pOptions->GetBoardProducts().empty()) product = m_pOptions->GetBoardProducts().front().strProduct;
    else if (m_pOptions && !m_pOptions->GetSeries().empty()) product = m_pOptions->GetSeries().front().GetProduct();
    ShowProduct(product);
    // In a frame of another class m_hFrame stays null, and OnDestroy then has no registration to
    // undo.
    if (auto* frame = dynamic_cast<CChildOptionFrame*>(GetParentFrame())) {
        frame->SetBoard(this, &m_pane);
        m_hFrame = frame->GetSafeHwnd();
        if (m_pOptions) m_pOptions->AddBoardWindow(m_hFrame);
    }
    Refreshed();
}

void COptionsView::OnSize(UINT nType, int cx, int cy)
{
    CMyView::OnSize(nType, cx, cy);
    // A size message can come before OnCreate has made the pane, hence the check of its handle.
    if (m_pane.GetSafeHwnd()) m_pane.MoveWindow(0, 0, cx, cy);
}

void COptionsView::OnDestroy()
{
    // Must come first: at WM_DESTROY the child windows still exist, so the lists can still be
    // asked for their columns. After that the frame is taken off the option data's list and loses
    // its pointers to this view and pane, which are about to go.
    SaveColumnFile();
    if (m_pOptions && m_hFrame) m_pOptions->RemoveBoardWindow(m_hFrame);
    if (auto* frame = dynamic_cast<CChildOptionFrame*>(GetParentFrame())) frame->SetBoard(nullptr, nullptr);
    CMyView::OnDestroy();
}

const COptionSeries* COptionsView::GetShownSeries() const
{
    return m_pane.GetList(m_pane.GetCurrentList()).GetSeries();
}

bool COptionsView::IsReferenceStock(const CStk& stk) const
{
    const StkArray underlyings = m_pane.GetUnderlyings();
    // Securities are compared by address, not by code, here and in the two tests below, so the
    // caller has to pass the very object the handles refer to.
    return std::any_of(underlyings.begin(), underlyings.end(), [&](const StkHandle& s) { return s.get() == &stk; });
}

bool COptionsView::IsSelectedContract(const CStk& stk) const
{
    // Also false with nothing selected, since a null handle never equals the address of a
    // referenced object.
    return m_pSelected.get() == &stk;
}

bool COptionsView::IsBoardContract(const CStk& stk) const
{
    const COptionSeries* series = GetShownSeries();
    if (!series) return false;
    const std::vector<tagOPTION_STRIKE>& strikes = series->GetStrikes();
    // A strike may lack its call or its put; the null handle then simply fails to match.
    return std::any_of(strikes.begin(), strikes.end(),
                       [&](const tagOPTION_STRIKE& s) { return s.call.get() == &stk || s.put.get() == &stk; });
}

// The contracts of the series shown and the selected one go into the first set, the underlyings
// into the second. Both sets are only added to, so the caller can gather several boards into them.
void COptionsView::CollectStks(StkSet& shown, StkSet& used) const
{
    if (const COptionSeries* series = GetShownSeries()) {
        for (const tagOPTION_STRIKE& strike : series->GetStrikes()) {
            if (strike.call) shown.insert(strike.call);
            if (strike.put) shown.insert(strike.put);
        }
    }
    // The selection can lie outside the series shown, so it is added separately.
    if (m_pSelected) shown.insert(m_pSelected);
    for (const StkHandle& stk : m_pane.GetUnderlyings())
        if (stk) used.insert(stk);
}

void COptionsView::SaveLayoutFields(CLayoutItem& item) const
{
    // List n is stored at slot kLayoutBoardFirstSet + n and the item's other slots stay as they
    // are. kLayoutBoardSets must not exceed the pane's kListCount of 3, because GetList indexes
    // without a check.
    for (int set = 0; set < kLayoutBoardSets; ++set)
        item.m_arrColumns[static_cast<size_t>(kLayoutBoardFirstSet + set)] = ToLayoutColumns(m_pane.GetList(set).GetColumns());
}

void COptionsView::ApplyLayoutFields(const CLayoutItem& item)
{
    for (int set = 0; set < kLayoutBoardSets; ++set) {
        const std::vector<tagLISTHEADERLAYOUT>& columns = item.m_arrColumns[static_cast<size_t>(kLayoutBoardFirstSet + set)];
        // An item of an older board keeps no sets: the lists keep theirs.
        if (!columns.empty()) m_pane.GetList(set).SetColumns(ToListColumns(columns));
    }
    m_pane.Refresh();
    Refreshed();
}

LRESULT COptionsView::OnStkDataChanged(WPARAM, LPARAM lParam)
{
    if (lParam == 0) {
        RefreshQuotes();
        return 0;
    }
    // A posted message cannot own a handle, so it carries a ticket that is exchanged for one here.
    // A ticket that yields nothing ends the handling with no refresh.
    const StkHandle stk = CStkTickets::Take(lParam);
    if (!stk) return 0;
    if (m_pCalc) {
        // The order matters: the security is marked, the chain values are recalculated, and only
        // then does the pane read them.
        m_pCalc->Mark(*stk);
        m_pCalc->RefreshNow();
    }
    m_pane.Refresh();
    Refreshed();
    return 0;
}

void COptionsView::RefreshQuotes()
{
    if (m_pCalc) m_pCalc->RefreshNow();
    m_pane.Refresh();
    // The pane's Refresh covers changed rows and the underlyings' fields; this marks all of its
    // area, child windows included, for the next paint.
    m_pane.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    Refreshed();
}

void COptionsView::Refreshed()
{
    // Milliseconds since the system started, not clock time, so the value serves only for
    // measuring elapsed time.
    m_nLastRefresh = GetTickCount64();
}

LRESULT COptionsView::OnBoardShowStk(WPARAM, LPARAM lParam)
{
    // The result is ignored on purpose: a contract in none of the series leaves the board as it
    // was.
    SelectContract(CStkTickets::Take(lParam));
    return 0;
}

// Walks the strikes of all series until one holds the contract as call or put. The result points
// into the option data and must not be kept across a rebuild of the series.
const COptionSeries* COptionsView::FindSeriesOf(const CStk& contract) const
{
    if (!m_pOptions) return nullptr;
    for (const COptionSeries& series : m_pOptions->GetSeries())
        for (const tagOPTION_STRIKE& strike : series.GetStrikes())
            if (strike.call.get() == &contract || strike.put.get() == &contract) return &series;
    return nullptr;
}

bool COptionsView::SelectContract(const StkHandle& contract)
{
    const COptionSeries* series = contract ? FindSeriesOf(*contract) : nullptr;
    if (!series) return false;
    const int month = series->GetMonth();
    const bool adjusted = series->IsAdjusted();
    // The product has to be right before ShowSeries, which looks the month up within the pane's
    // product, and the series has to be shown before the list can select a row in it.
    if (series->GetProduct() != m_pane.GetProduct()) ShowProduct(series->GetProduct());
    m_pane.ShowSeries(month, adjusted);
    m_pSelected = contract;
    m_pane.GetList(m_pane.GetCurrentList()).SelectContract(*contract);
    Refreshed();
    return true;
}

// The caption names the product as the board list does.
void COptionsView::ShowProduct(const std::string& product)
{
    // A product listed with the name "ABC" gives the caption "選擇權報價-ABC"; an unlisted product, or
    // one without a name, leaves the title alone.
    m_pane.SetProduct(product);
    std::string title = kTitle;
    if (m_pOptions) {
        for (const tagOPTION_BOARD_PRODUCT& board : m_pOptions->GetBoardProducts())
            if (board.strProduct == product && !board.strName.empty()) title += "-" + board.strName;
    }
    if (CFrameWnd* frame = GetParentFrame()) frame->SetWindowText(title.c_str());
}

// Returns the month and the adjusted flag by value, since a pointer to the series may not outlive
// a rebuild. Month 0 stands for no series shown.
COptionsView::tagSHOWN_SERIES COptionsView::GetShownKey() const
{
    const COptionSeries* series = GetShownSeries();
    return series ? tagSHOWN_SERIES{series->GetMonth(), series->IsAdjusted()} : tagSHOWN_SERIES{};
}

void COptionsView::Reload(const tagSHOWN_SERIES& shown)
{
    // Setting the same product again makes the pane take its series anew from the option data; the
    // remembered month follows, as it is looked up among them.
    ShowProduct(m_pane.GetProduct());
    if (shown.nMonth) m_pane.ShowSeries(shown.nMonth, shown.bAdjusted);
    // A selected contract that the rebuilt series still hold stays selected.
    if (m_pSelected && !FindSeriesOf(*m_pSelected)) m_pSelected.reset();
    if (m_pSelected) m_pane.GetList(m_pane.GetCurrentList()).SelectContract(*m_pSelected);
    RefreshQuotes();
}

LRESULT COptionsView::OnMktCfgChanged(WPARAM, LPARAM)
{
    // The key must be read before ResolveContracts, which may replace the series the current list
    // points at.
    const tagSHOWN_SERIES shown = GetShownKey();
    if (m_pOptions) m_pOptions->ResolveContracts();
    Reload(shown);
    return 0;
}

LRESULT COptionsView::OnOptionRatesLoaded(WPARAM, LPARAM)
{
    // Unlike a configuration change, loaded rates do not resolve the contracts again here; the
    // series are only shown anew.
    Reload(GetShownKey());
    return 0;
}

void COptionsView::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!OfferToWizard(nChar, nRepCnt, nFlags)) CMyView::OnChar(nChar, nRepCnt, nFlags);
}

// Keys typed into the lists reach the wizard as well.
BOOL COptionsView::PreTranslateMessage(MSG* pMsg)
{
    // Only characters for windows inside the view are taken here. Those for the view itself reach
    // OnChar, and without the handle test they would be offered to the wizard twice. The low word
    // of lParam is the repeat count, the high word the flags, as OnChar gets them.
    if (pMsg->message == WM_CHAR && pMsg->hwnd != GetSafeHwnd() && IsChild(CWnd::FromHandle(pMsg->hwnd)) &&
        OfferToWizard(static_cast<UINT>(pMsg->wParam), LOWORD(pMsg->lParam), HIWORD(pMsg->lParam)))
        return TRUE;
    return CMyView::PreTranslateMessage(pMsg);
}

bool COptionsView::OfferToWizard(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!IsTypedKey(nChar)) return false;
    tagKBD_WIZARD_CHOICE choice;
    if (!KeyboardWizardOnChar(*this, nChar, nRepCnt, nFlags, KBD_LAYOUT, nFlags != 0, choice)) return false;
    // A chosen layout acts by itself; the board takes nothing of the choice.
    choice.stk.reset();
    return true;
}

std::string COptionsView::ColumnFilePath() const
{
    const CAppPaths* paths = CProgramObject<CAppPaths>::Get();
    // The file name is appended directly, so UserDir must end with its own separator. An empty
    // result means there is no place to store columns, and both loading and saving then do
    // nothing.
    return paths && !paths->UserDir.empty() ? paths->UserDir + kColumnFile : std::string();
}

void COptionsView::LoadColumnFile()
{
    const std::string path = ColumnFilePath();
    std::string bytes;
    // A file that is absent or cannot be read leaves the default columns without a message; only
    // one that was read but not understood is set aside below.
    if (path.empty() || !CFile::Exists(path) || !ReadWholeFile(path, bytes)) return;
    CLayoutItem item;
    if (ReadColumnRecord(bytes, item)) {
        ApplyLayoutFields(item);
        return;
    }
    // Kept for a look, told once, and out of the way of the next write; the lists keep their
    // default sets.
    SetAsideDamagedFile(path, "選擇權報價表的欄位設定");
}

void COptionsView::SaveColumnFile() const
{
    const std::string path = ColumnFilePath();
    if (path.empty()) return;
    CLayoutItem item;
    // ReadColumnRecord accepts no other kind, so without this the board would reject its own file
    // at the next start.
    item.m_nKind = kLayoutOptionsBoard;
    SaveLayoutFields(item);
    CMemFile file;
    CArchive ar(&file, CArchive::store, kArchiveBuffer);
    item.Serialize(ar);
    // Closing flushes what the archive still buffers; the length read below would otherwise miss
    // it.
    ar.Close();
    std::string bytes(static_cast<size_t>(file.GetLength()), '\0');
    // Writing left the position at the end, where a read would return nothing.
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    // A failed write is only logged, because this runs while the window is being destroyed and
    // must not hold that up.
    if (!WriteWholeFile(path, bytes)) OutputDebugLine(path + ": the board's columns could not be written");
}
