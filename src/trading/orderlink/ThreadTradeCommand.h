// CThreadTradeCommand: the thread that fires conditional orders. It holds no orders of its own:
// on a quote notice it tests the armed price commands of that contract in the manager's lists,
// on a fill notice it fires the armed follow-fill commands of that order, and a fired command's
// pair partner retires. Firing only sets states in memory, under the conditional-order lock, and
// posts the command's idx to the order pane, which sends the order and stores the states; the
// thread never touches the database or the trading data, whose contracts and ready accounts the
// user-interface thread hands it by value. Made, started, stopped and deleted on the
// user-interface thread; the manager must outlive it. The Post members are for that thread.
#pragma once

#include <set>
#include <string>

#include "app/LogFile.h"
#include "platform/sys/Event.h"
#include "platform/sys/WinThread.h"
#include "trading/orderlink/TcQuote.h"
#include "trading/orderlink/TcTradingView.h"

class CTCManager;
class CTradeCommand;

class CThreadTradeCommand : public CWinThread {
    DECLARE_DYNAMIC(CThreadTradeCommand)

public:
    static constexpr const char* kLogFileName = "tcEngine.log";
    static constexpr const char* kNoAccountEntry = "Execute command exception,can not find clientIdx,id=";

    explicit CThreadTradeCommand(CTCManager& manager);
    ~CThreadTradeCommand() override;
    CThreadTradeCommand(const CThreadTradeCommand&) = delete;
    CThreadTradeCommand& operator=(const CThreadTradeCommand&) = delete;

    // Starts the thread and returns once it has taken in today's commands; false when no
    // thread could be made.
    bool Start();
    // Asks the thread to end and waits for it, however long that takes.
    void Stop();

    // False when the thread no longer takes notices.
    bool PostQuote(tagTC_QUOTE quote);
    bool PostFill(const std::string& htxh);
    bool PostTradingView(const tagTC_TRADING_VIEW& view);

    BOOL InitInstance() override;
    int ExitInstance() override;

protected:
    void OnTcListChanged(WPARAM wParam, LPARAM lParam);
    void OnStkDataChanged(WPARAM wParam, LPARAM lParam);
    void OnTcFillEvent(WPARAM wParam, LPARAM lParam);
    void OnTcTradingChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    template <class T>
    bool PostOwned(UINT message, T* payload);
    // Whether the command's client is ready; the first miss of each command is logged, again
    // only after the ready accounts changed.
    bool IsClientReady(const CTradeCommand& command);
    // Sets the command fired with the security and tells the pane; false, the command left
    // as it was, when no pane took the notice.
    bool Fire(CTradeCommand& command, const StkHandle& stk);
    void RetirePartner(const CTradeCommand& fired);
    void WriteLog(const std::string& text);

    CTCManager& m_manager;
    CEvent m_ready{FALSE, TRUE};  // set once InitInstance is done
    // The thread's own, from the handed views.
    tagTC_TRADING_VIEW m_view;
    std::set<int> m_loggedMisses;
    CLogFile m_log;
};
