// IMediaBackend: one media file opened, played, stopped and sought, with notices of its mode and
// of errors that show only while it loads or plays. It stands where the program's sounds and
// music played through the system's multimedia devices. CreateMediaBackend gives the system's
// player (over Qt Multimedia; it plays what the installed codecs can); a test installs its own
// with SetMediaBackendFactory. A backend lives and is called on the user-interface thread; its
// notices come there too, never from inside a call on it.
#pragma once

#include <functional>
#include <memory>
#include <string>

enum class EMediaMode { notReady, stopped, playing };

class IMediaBackend {
public:
    using ModeNotice = std::function<void(EMediaMode mode)>;
    using ErrorNotice = std::function<void(const std::string& text)>;

    virtual ~IMediaBackend() = default;

    // The file (the path as the program writes it); empty when it may play, else why not.
    // Opening closes the file before.
    virtual std::string Open(const std::string& path) = 0;
    virtual void Close() = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    // Back to the start, stopped.
    virtual void Home() = 0;
    virtual EMediaMode GetMode() const = 0;
    // Milliseconds; the position equals the length once the file played to its end.
    virtual long GetPosition() const = 0;
    virtual long GetLength() const = 0;
    virtual void SetNotices(ModeNotice mode, ErrorNotice error) = 0;
};

using MediaBackendFactory = std::function<std::unique_ptr<IMediaBackend>()>;

std::unique_ptr<IMediaBackend> CreateMediaBackend();
// Test seam: null restores the system's player.
void SetMediaBackendFactory(MediaBackendFactory factory);
