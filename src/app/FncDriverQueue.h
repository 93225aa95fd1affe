// CFncDriverQueue: carries the driver requests of formula runs to the user-interface thread, on
// which the driver link works: a request made there goes out at once, one made on another
// thread is queued and sent from the window's next message. Start on the user-interface
// thread; Request is thread-safe.
#pragma once

#include <string>

#include "foundation/DataWnd.h"

class CStkData;

class CFncDriverQueue : public CDataWnd {
public:
    enum class Kind : int { Data, Quote, Realtime, ExtHistory, MarketExtHistory };

    explicit CFncDriverQueue(CStkData& store) : m_store(store) {}

    // Makes the window on the calling thread, which becomes the thread requests go out on.
    bool Start();
    // A request for the security of that label (market code and code): its kind and, for data
    // and extension-history requests, the request code.
    void Request(Kind kind, const std::string& label, int code);
    // The extension history of a key of a market (empty: the market-wide tables), asked with the
    // security of that label (none when empty).
    void RequestMarket(const std::string& market, const std::string& key, int code, const std::string& label);

protected:
    void OnData(int code, int length, const void* data) override;

private:
    void Send(Kind kind, const std::string& label, int code, const std::string& market, const std::string& key);
    void Queue(Kind kind, const std::string& label, int code, const std::string& market, const std::string& key);

    CStkData& m_store;
    DWORD m_thread = 0;
};
