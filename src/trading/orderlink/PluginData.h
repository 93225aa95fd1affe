// CPluginData: the user-interface thread's end of the order-client channel. The channel's
// process thread queues each received text here; the window hands it to the manager on the
// thread that initialised it. SendText packs a text for the client. Owned by the manager.
#pragma once

#include <string>

#include "foundation/DataWnd.h"

class PLUG_AUTOTRADE;

class CPluginData : public CDataWnd {
public:
    // How often the queue is looked at besides its own message.
    static constexpr UINT kQueueIntervalMs = 1000;

    explicit CPluginData(PLUG_AUTOTRADE& manager) : m_manager(manager) {}

    // Packs the text (UTF-8, sent in CP950) with its code and queues it for the client's slot;
    // 1 when the channel took it.
    int SendText(int code, const std::string& text);

protected:
    void OnData(int code, int length, const void* data) override;

private:
    PLUG_AUTOTRADE& m_manager;
};
