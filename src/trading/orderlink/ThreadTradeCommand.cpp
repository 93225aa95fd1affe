/*
 * Runs a message loop whose handlers take heap-allocated notices: quotes, fills and new trading
 * views. A Post member makes a copy, PostOwned gives it up once the queue has accepted it, and the
 * handler frees it. Quotes and fills each walk one stretch of the manager's sorted lists under its
 * lock, and Fire marks a command and posts its idx to the pane. m_view and m_loggedMisses are used
 * on this thread alone and so need no lock.
 */
#include "trading/orderlink/ThreadTradeCommand.h"

#include <memory>
#include <utility>

#include "BaseObject/StkMessages.h"
#include "foundation/DebugOutput.h"
#include "foundation/FileHelpers.h"
#include "platform/base/FileException.h"
#include "platform/base/PathMap.h"
#include "platform/sys/CriticalSection.h"
#include "platform/sys/SingleLock.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TrustMessages.h"

IMPLEMENT_DYNAMIC(CThreadTradeCommand, CWinThread)

BEGIN_MESSAGE_MAP(CThreadTradeCommand, CWinThread)
    ON_THREAD_MESSAGE(WM_TC_LIST_CHANGED, OnTcListChanged)
    ON_THREAD_MESSAGE(WM_STK_DATA_CHANGED, OnStkDataChanged)
    ON_THREAD_MESSAGE(WM_TC_FILL_EVENT, OnTcFillEvent)
    ON_THREAD_MESSAGE(WM_TC_TRADING_CHANGED, OnTcTradingChanged)
END_MESSAGE_MAP()

namespace {

// The states from which a fired command's partner retires; removed, fired and refused ones keep
// theirs.
bool CanRetire(int stat)
{
    return stat == TC_STAT_WAITING || stat == TC_STAT_PAUSED || stat == TC_STAT_ARMED;
}

}  // namespace

CThreadTradeCommand::CThreadTradeCommand(CTCManager& manager) : m_manager(manager)
{
    // CWinThread by default deletes itself when the thread ends, which would clash with the
    // owner's delete and with Stop, which waits on a member handle.
    m_bAutoDelete = FALSE;
}

CThreadTradeCommand::~CThreadTradeCommand()
{
    // The thread must be gone before the members its handlers use are destroyed.
    Stop();
}

bool CThreadTradeCommand::Start()
{
    if (!CreateThread())
        return false;
    // Waits for InitInstance to set the event; by then the message queue exists, so posts made
    // after Start returns have somewhere to go.
    m_ready.Lock();
    return true;
}

void CThreadTradeCommand::Stop()
{
    if (m_hThread == nullptr)
        return;
    // The quit comes after every notice already posted, so none is left unread.
    RequestStop();
    ::WaitForSingleObject(m_hThread, INFINITE);
}

template <class T>
bool CThreadTradeCommand::PostOwned(UINT message, T* payload)
{
    // Holds the payload until the post succeeds, so a refused notice is freed here.
    std::unique_ptr<T> owned(payload);
    if (m_hThread == nullptr || !PostThreadMessage(message, 0, reinterpret_cast<LPARAM>(payload)))
        return false;
    owned.release();  // the handler takes it
    return true;
}

bool CThreadTradeCommand::PostQuote(tagTC_QUOTE quote)
{
    return PostOwned(WM_STK_DATA_CHANGED, new tagTC_QUOTE(std::move(quote)));
}

bool CThreadTradeCommand::PostFill(const std::string& htxh)
{
    return PostOwned(WM_TC_FILL_EVENT, new std::string(htxh));
}

bool CThreadTradeCommand::PostTradingView(const tagTC_TRADING_VIEW& view)
{
    return PostOwned(WM_TC_TRADING_CHANGED, new tagTC_TRADING_VIEW(view));
}

BOOL CThreadTradeCommand::InitInstance()
{
    MSG msg;
    ::PeekMessage(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);  // makes the queue the posts need
    // modeNoTruncate keeps the entries already in the file. A log that cannot be opened does not
    // stop the thread; WriteLog then does nothing.
    const std::string path = MapPath(GetAppDir() + "\\" + kLogFileName);
    if (!m_log.Open(path, CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate | CFile::shareDenyNone))
        OutputDebugLine("conditional orders: cannot open " + path);
    {
        // The block releases the lock before the event wakes the starting thread.
        CSingleLock lock(&m_manager.GetLock(), TRUE);
        m_manager.LoadActiveCommands();
    }
    m_ready.SetEvent();
    return TRUE;
}

int CThreadTradeCommand::ExitInstance()
{
    m_log.Close();
    return CWinThread::ExitInstance();
}

void CThreadTradeCommand::OnTcListChanged(WPARAM, LPARAM) {}

void CThreadTradeCommand::OnStkDataChanged(WPARAM, LPARAM lParam)
{
    const std::unique_ptr<tagTC_QUOTE> quote(reinterpret_cast<tagTC_QUOTE*>(lParam));
    if (!quote)
        return;
    // Quotes carry the quote label, while commands are filed under the broker's contract label.
    const auto contract = m_view.contractOf.find(quote->code);
    if (contract == m_view.contractOf.end())
        return;
    const std::string& label = contract->second;
    CSingleLock lock(&m_manager.GetLock(), TRUE);
    const std::vector<CTradeCommand*>& commands = m_manager.GetPriceCommands();
    // Commands of one label lie side by side, so the walk starts at the lower bound and ends at
    // the first other label.
    for (size_t i = m_manager.LowerBoundByLabel(label); i < commands.size() && commands[i]->label == label; ++i) {
        CTradeCommand& command = *commands[i];
        // The order of the tests matters: readiness is asked only of a triggered command, so a
        // miss is logged only where an order was due, and Fire comes last because it changes the
        // state.
        if (!command.IsTriggered(*quote) || !IsClientReady(command) || !Fire(command, quote->stk))
            continue;
        // A retired partner is no longer armed, so it does not fire later in this walk.
        if (!command.sourceHtxh.empty())
            RetirePartner(command);
    }
}

void CThreadTradeCommand::OnTcFillEvent(WPARAM, LPARAM lParam)
{
    const std::unique_ptr<std::string> htxh(reinterpret_cast<std::string*>(lParam));
    // An empty number would match commands filed with an empty source.
    if (!htxh || htxh->empty())
        return;
    CSingleLock lock(&m_manager.GetLock(), TRUE);
    const std::vector<CTradeCommand*>& commands = m_manager.GetFollowCommands();
    for (size_t i = m_manager.LowerBoundBySource(*htxh); i < commands.size() && commands[i]->sourceHtxh == *htxh;
         ++i) {
        CTradeCommand& command = *commands[i];
        // A fired command is no longer armed, so an order filled in two parts fires its follower
        // once.
        if (command.stat != TC_STAT_ARMED || !IsClientReady(command))
            continue;
        // A contract the view does not know still fires, with a null security.
        const auto security = m_view.securityOf.find(command.label);
        Fire(command, security == m_view.securityOf.end() ? StkHandle() : security->second);
    }
}

void CThreadTradeCommand::OnTcTradingChanged(WPARAM, LPARAM lParam)
{
    const std::unique_ptr<tagTC_TRADING_VIEW> view(reinterpret_cast<tagTC_TRADING_VIEW*>(lParam));
    if (!view)
        return;
    // A changed set of ready clients lets each command log a miss once more; a view with only new
    // contracts or another pane does not.
    if (view->readyClients != m_view.readyClients)
        m_loggedMisses.clear();
    m_view = std::move(*view);
}

bool CThreadTradeCommand::IsClientReady(const CTradeCommand& command)
{
    if (m_view.readyClients.count(command.clientID) != 0)
        return true;
    // insert tells whether the idx is new, which keeps a stream of quotes from writing the same
    // line again and again.
    if (m_loggedMisses.insert(command.idx).second)
        WriteLog(kNoAccountEntry + std::to_string(command.idx));
    return false;
}

bool CThreadTradeCommand::Fire(CTradeCommand& command, const StkHandle& stk)
{
    const HWND pane = m_view.hPane;
    if (pane == nullptr)
        return false;
    // State and security are set before the post, under the caller's lock, so a pane that takes
    // the lock on hearing the notice finds them in place.
    StkHandle before = std::move(command.security);
    command.security = stk;
    command.stat = TC_STAT_FIRED;
    if (::PostMessage(pane, WM_TC_TRIGGERED, 0, command.idx))
        return true;
    command.security = std::move(before);
    // Both callers fire armed commands only, so armed is the state to go back to, and a later
    // notice can try again.
    command.stat = TC_STAT_ARMED;
    return false;
}

void CThreadTradeCommand::RetirePartner(const CTradeCommand& fired)
{
    const std::vector<CTradeCommand*>& commands = m_manager.GetPriceCommands();
    for (size_t i = m_manager.LowerBoundByLabel(fired.label); i < commands.size() && commands[i]->label == fired.label;
         ++i) {
        CTradeCommand& partner = *commands[i];
        // Partners share label, product day and source order: if commands 5 and 6 agree in all
        // three, firing 5 retires 6.
        if (partner.idx == fired.idx || partner.productDay != fired.productDay || partner.sourceHtxh != fired.sourceHtxh)
            continue;
        // The first match is taken as the partner, so the search ends here even when its state is
        // final.
        if (!CanRetire(partner.stat))
            return;
        const int before = partner.stat;
        partner.stat = TC_STAT_PAIR_FIRED;
        if (!::PostMessage(m_view.hPane, WM_TC_LIST_CHANGED, 0, partner.idx))
            partner.stat = before;  // nobody would store it
        return;
    }
}

void CThreadTradeCommand::WriteLog(const std::string& text)
{
    if (!m_log.IsOpen())
        return;
    // The handlers log in the middle of a walk under the lock, so a failed write must not throw
    // out of it.
    try {
        m_log.WriteEntry(text);
    } catch (const CFileException&) {
        OutputDebugLine("conditional orders: cannot write " + std::string(kLogFileName));
    }
}
