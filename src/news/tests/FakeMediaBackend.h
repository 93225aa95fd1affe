// A media backend that plays nothing: it records the files and calls, and the test ends a file,
// stops it as the user would, or fails it. Installed for a test's life by CFakeMediaBackends,
// which keeps every backend made.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sys/MediaBackend.h"

namespace newstest {

class CFakeMediaBackend : public IMediaBackend {
public:
    ~CFakeMediaBackend() override
    {
        if (m_pGone != nullptr) ++*m_pGone;
    }
    std::string Open(const std::string& path) override
    {
        m_strFile = path;
        m_calls.push_back("open " + path);
        m_mode = EMediaMode::stopped;
        m_nPosition = 0;
        return m_strRefuse == path ? "找不到檔案：" + path : std::string();
    }
    void Close() override
    {
        m_calls.push_back("close");
        m_mode = EMediaMode::notReady;
    }
    void Play() override
    {
        m_calls.push_back("play");
        m_mode = EMediaMode::playing;
    }
    void Stop() override
    {
        m_calls.push_back("stop");
        if (m_mode == EMediaMode::playing) m_mode = EMediaMode::stopped;
    }
    void Home() override
    {
        m_calls.push_back("home");
        m_nPosition = 0;
    }
    EMediaMode GetMode() const override { return m_mode; }
    long GetPosition() const override { return m_nPosition; }
    long GetLength() const override { return kLength; }
    void SetNotices(ModeNotice mode, ErrorNotice error) override
    {
        m_onMode = std::move(mode);
        m_onError = std::move(error);
    }

    // The file played to its end.
    void End()
    {
        m_nPosition = kLength;
        m_mode = EMediaMode::stopped;
        if (m_onMode) m_onMode(m_mode);
    }
    // Stopped in its bar before the end.
    void UserStop()
    {
        m_nPosition = kLength / 2;
        m_mode = EMediaMode::stopped;
        if (m_onMode) m_onMode(m_mode);
    }
    void Fail(const std::string& text)
    {
        if (m_onError) m_onError(text);
    }

    static constexpr long kLength = 180000;
    std::string m_strFile;
    std::string m_strRefuse;  // Open refuses this path
    std::vector<std::string> m_calls;
    int* m_pGone = nullptr;  // counts this backend's end

private:
    EMediaMode m_mode = EMediaMode::notReady;
    long m_nPosition = 0;
    ModeNotice m_onMode;
    ErrorNotice m_onError;
};

class CFakeMediaBackends {
public:
    CFakeMediaBackends()
    {
        SetMediaBackendFactory([this] {
            auto backend = std::make_unique<CFakeMediaBackend>();
            backend->m_strRefuse = m_strRefuse;
            backend->m_pGone = &m_nGone;
            m_made.push_back(backend.get());
            return backend;
        });
    }
    ~CFakeMediaBackends() { SetMediaBackendFactory({}); }
    CFakeMediaBackends(const CFakeMediaBackends&) = delete;
    CFakeMediaBackends& operator=(const CFakeMediaBackends&) = delete;

    CFakeMediaBackend& Last() { return *m_made.back(); }

    std::string m_strRefuse;
    int m_nGone = 0;  // backends their users ended
    std::vector<CFakeMediaBackend*> m_made;  // owned by their users; valid while those live
};

}  // namespace newstest
