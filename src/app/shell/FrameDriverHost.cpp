/*
 * Answers the quote driver's questions and carries its events into the program. Most calls go
 * straight to the main frame core; others read the option settings or reach the options data, the
 * drawings or the plug-in entries. Events reach the frame in three ways: direct calls, sent
 * messages that are finished before the driver goes on, and posted ones that are handled later.
 * The frame and the store are held by reference and must outlive this object.
 */
#include "app/shell/FrameDriverHost.h"

#include <utility>

#include "BaseObject/OptionListLink.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMessages.h"
#include "BaseObject/StkTickets.h"
#include "app/ShellMessages.h"
#include "app/shell/MainFrameCore.h"
#include "app/shell/StatusNames.h"
#include "drawing/StkDrawObjects.h"
#include "foundation/FileHelpers.h"
#include "foundation/ProgramObject.h"
#include "options/OptionFiles.h"
#include "options/OptionsData.h"
#include "platform/sys/MessageApi.h"
#include "quotedriver/STKDRV.h"
#include "settings/OptionHandOver.h"
#include "settings/OptionSlots.h"

CFrameDriverHost::CFrameDriverHost(CMainFrameCore& frame, CStkData& store) : m_frame(frame), m_store(store)
{
    // The program keeps the address of this member, so the object must stay where it is until the
    // destructor removes the same address.
    CProgramObject<tagDRIVER_HOST_ENTRIES>::Install(&m_entries);
}

CFrameDriverHost::~CFrameDriverHost()
{
    CProgramObject<tagDRIVER_HOST_ENTRIES>::Remove(&m_entries);
}

int CFrameDriverHost::GetDriverMode()
{
    return m_frame.GetDriverModeSetting();
}

std::string CFrameDriverHost::GetInstallDir()
{
    return GetAppDir();
}

tagDRV_HELLO_INFO CFrameDriverHost::GetHelloInfo()
{
    tagDRV_HELLO_INFO info;
    info.strInfoFolder = GetAppDir() + "\\StkInfo";
    info.strNewsFolder = GetAppDir() + "\\News\\";
    // The previous run's unclean end is told once, to the first hello.
    info.bUncleanExit = std::exchange(m_bUncleanExit, false);
    return info;
}

bool CFrameDriverHost::IsRequestOptionOn(int kind)
{
    // The leading :: selects the free function; without it the method would call itself without
    // end.
    return ::IsRequestOptionOn(kind);
}

bool CFrameDriverHost::IsBarSupplementOn(bool dayBars)
{
    return IsOptionOn(dayBars ? EOption::SupplementDayLines : EOption::Supplement5MinLines);
}

HWND CFrameDriverHost::GetMainWnd()
{
    return m_frame.GetSafeHwnd();
}

void CFrameDriverHost::CollectShownStocks(StkSet& shown, StkSet& used)
{
    m_frame.CollectViewStks(shown, used);
}

void CFrameDriverHost::CollectChartedStocks(StkLabelMap& charted)
{
    m_frame.CollectChartStks(charted);
}

void CFrameDriverHost::NotifyPluginsOfRequest(const StkHandle& stk, int kind, int value)
{
    m_entries.notifyPluginsOfRequest.Each(stk, kind, value);
}

void CFrameDriverHost::RefreshHistoryViews(const StkHandle&)
{
    // The security is not used: null with true asks for the same general redraw as
    // RefreshChartViews.
    m_frame.QueueChartRedraw(nullptr, true);
}

void CFrameDriverHost::NotifyChartViews(const StkHandle& stk)
{
    // A null security is dropped here, because null is what the general redraw passes.
    if (stk) m_frame.QueueChartRedraw(stk, false);
}

void CFrameDriverHost::OnDriverNotify(const tagDRV_PACKET& packet)
{
    m_frame.OnDriverNotify(packet);
}

// Sent, not posted: the driver continues only after the frame has handled the restart.
void CFrameDriverHost::OnReceiveRestart()
{
    ::SendMessage(m_frame.GetSafeHwnd(), WM_RECEIVE_RESTART, 0, 0);
}

void CFrameDriverHost::OnStkReset(const StkHandle& stk)
{
    // The security must not be null. Both forms of the quote reset and the freeing of the day and
    // five-minute bars come before the broadcast, so views that reload in answer to it don't pick
    // up the old data.
    stk->ResetQuote(false, false);
    stk->ResetQuote(false, true);
    stk->FreePeriodData(PERIOD_DAY);
    stk->FreePeriodData(PERIOD_MIN5);
    m_entries.broadcastReload.Each();
}

void CFrameDriverHost::OnQuoteLogout()
{
    m_frame.ShutdownAutoTrade();
}

void CFrameDriverHost::OnPackagePacket(int type, const BYTE* body, int length)
{
    // The packet goes back to the driver object; body is passed on as it is, with no copy made
    // here.
    GetStkDrv().OnPackagePacket(type, body, length);
}

void CFrameDriverHost::OnBackfill(const BYTE* body, int length)
{
    GetStkDrv().OnTickBackfill(body, length);
}

// The link has emptied both status texts: the board shows that.
void CFrameDriverHost::OnDownloadDone(const std::string&)
{
    ::SendMessage(m_frame.GetSafeHwnd(), WM_FRAME_STATUS, 1, 0);
    ::SendMessage(m_frame.GetSafeHwnd(), WM_FRAME_STATUS, 2, 0);
}

void CFrameDriverHost::CollectShownHistory(bool afterClose, tagSHOWN_HISTORY& needs)
{
    m_frame.CollectViewHistory(afterClose, needs);
}

std::string CFrameDriverHost::GetMarketName(const std::string& code)
{
    return MarketCodeToName(code);
}

std::string CFrameDriverHost::GetDataKindName(int kind)
{
    return DataKindToName(kind);
}

std::string CFrameDriverHost::GetShownStatus(int which)
{
    // 1 gives the backfill text and 2 the download text; any other number gives an empty string.
    return which == 1 ? m_frame.GetBackfillText() : which == 2 ? m_frame.GetDownloadText() : std::string();
}

bool CFrameDriverHost::IsBoardStk(const StkHandle& stk)
{
    return m_frame.IsBoardStk(stk);
}

DWORD CFrameDriverHost::GetFailPromptTick()
{
    return m_frame.GetFailPromptTick();
}

bool CFrameDriverHost::IsFailPromptOpen()
{
    return m_frame.IsFailPromptShown();
}

int CFrameDriverHost::GetFailPromptChoice()
{
    return m_frame.GetFailPromptChoice();
}

void CFrameDriverHost::StartReceiving()
{
    m_frame.StartReceive();
}

bool CFrameDriverHost::IsHighlightChangesOn()
{
    return IsOptionOn(EOption::ListHighlightChanges);
}

// The copy keeps the caller's list intact. Passing the address of a local is possible only because
// SendMessage returns after the frame has finished with it; a posted message would leave a
// dangling pointer.
void CFrameDriverHost::SendStkChanges(const StkArray& changed)
{
    // The frame empties the list it is sent.
    StkArray batch = changed;
    ::SendMessage(m_frame.GetSafeHwnd(), WM_STK_DATA_CHANGED, kChangeQuotes, reinterpret_cast<LPARAM>(&batch));
}

// Unlike SendStkChanges this returns before the frame has handled the change, so the caller can't
// count on the views being up to date afterwards.
void CFrameDriverHost::PostStkChange(int dataCode, const StkHandle& stk)
{
    PostStkMessage(m_frame.GetSafeHwnd(), WM_STK_DATA_CHANGED, static_cast<WPARAM>(dataCode), stk);
}

void CFrameDriverHost::RefreshChartViews()
{
    m_frame.QueueChartRedraw(nullptr, true);
}

// The frame hears of the new securities first and has finished with the message before the
// drawings are offered the labels; without a drawings object that second step is left out.
void CFrameDriverHost::OnStksAdded(const std::vector<std::string>& labels)
{
    ::SendMessage(m_frame.GetSafeHwnd(), WM_STK_ADDED, 0, 0);
    // Drawings kept for securities not known yet take theirs.
    if (CStkDrawObjects* drawings = CProgramObject<CStkDrawObjects>::Get()) drawings->OfferNewLabels(labels);
}

void CFrameDriverHost::OnOptionMarketChanged()
{
    m_frame.ReloadOptionsBoards();
}

void CFrameDriverHost::ReloadOptionRates(const std::string& path)
{
    // Without an options link the file is not read. Totals are cleared after the load, so none
    // worked out from the earlier rates remain.
    if (COptionListLink* options = GetOptionListLink()) {
        options->LoadOptionRates(path);
        options->ClearTotals();
    }
}

void CFrameDriverHost::ReloadOptionPrevVolume()
{
    // Follows the same order as the rates: load, then clear the totals. The file is taken from the
    // store's data folder, and nothing happens while no options data is installed.
    if (COptionsData* options = CProgramObject<COptionsData>::Get()) {
        options->LoadOptionPrevVolume(m_store.GetDataFolder() + kOptionPrevVolumeFile);
        options->ClearTotals();
    }
}
