/*
 * Plays one media file through Qt Multimedia, or stands in with a backend that turns down every
 * file when no player can work. CreateMediaBackend makes the choice: an installed factory first,
 * then the silent backend, then Qt's player. Open maps the path and checks the file before the
 * player sees it; what happens later arrives as signals of the player, which become mode and error
 * notices. An end flag, shared by the signal handlers and the position query, keeps the end of the
 * file known after playback has stopped.
 */
#include "platform/sys/MediaBackend.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaPlayer>
#include <QUrl>

#include <dlfcn.h>

#include <filesystem>

#include "platform/base/PathMap.h"

namespace {

// A static inside the function is built on first use, so a factory can be installed even while
// other files' globals are still being initialised.
MediaBackendFactory& Factory()
{
    static MediaBackendFactory factory;
    return factory;
}

// Qt 6.4's GStreamer player crashes while it is made when an element of its pipeline is missing
// (a system without the base and good plug-ins): GStreamer is asked first, loaded at run time as
// Qt loads it. Later Qt versions check for themselves.
constexpr const char* kPipelineElements[] = {"decodebin", "uridecodebin", "input-selector", "queue",
                                             "audioconvert", "audioresample", "volume", "autoaudiosink"};

bool HasPipelineElements()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // The lambda runs once per process and its answer is kept, so a plug-in installed later counts
    // after a restart.
    static const bool has = [] {
        void* gst = dlopen("libgstreamer-1.0.so.0", RTLD_NOW | RTLD_GLOBAL);
        if (gst == nullptr)
            return false;
        using InitCheck = int (*)(int*, char***, void**);
        using FactoryFind = void* (*)(const char*);
        using Unref = void (*)(void*);
        const auto init = reinterpret_cast<InitCheck>(dlsym(gst, "gst_init_check"));
        const auto find = reinterpret_cast<FactoryFind>(dlsym(gst, "gst_element_factory_find"));
        const auto unref = reinterpret_cast<Unref>(dlsym(gst, "gst_object_unref"));
        // gst_init_check reports failure by returning 0, where gst_init would end the process.
        if (init == nullptr || find == nullptr || unref == nullptr || init(nullptr, nullptr, nullptr) == 0)
            return false;
        for (const char* name : kPipelineElements) {
            void* factory = find(name);
            if (factory == nullptr)
                return false;
            // The find call hands over a reference, which is given back here.
            unref(factory);
        }
        return true;
    }();
    return has;
#else
    return true;
#endif
}

// An empty result means the file may be opened. The error_code overload makes an unreadable path
// count as missing instead of throwing; a directory is refused as well.
std::string CheckFile(const std::string& path)
{
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error))
        return "找不到檔案：" + path;
    return {};
}

class CQtMediaBackend final : public IMediaBackend {
public:
    CQtMediaBackend()
    {
        m_player.setAudioOutput(&m_output);
        QObject::connect(&m_player, &QMediaPlayer::playbackStateChanged, [this] { NotifyMode(); });
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
            // The end may come after the state went to stopped: tell it again, now at the end.
            if (status == QMediaPlayer::EndOfMedia && !m_bEnded) {
                // When the stopped state comes first, NotifyMode has already told it without the
                // end flag, so a second notice follows. When NotifyMode saw the end itself, the
                // flag is set and nothing is told twice.
                m_bEnded = true;
                if (m_player.playbackState() == QMediaPlayer::StoppedState && m_onMode) m_onMode(GetMode());
            }
        });
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, [this](QMediaPlayer::Error, const QString& text) {
            if (m_onError) m_onError(text.isEmpty() ? std::string("無法播放檔案") : text.toStdString());
        });
    }

    std::string Open(const std::string& path) override
    {
        // Closing first means a refused file leaves no source behind, and GetMode then gives
        // notReady.
        Close();
        const std::string mapped = MapPath(path);
        if (std::string error = CheckFile(mapped); !error.empty())
            return error;
        // The player loads on its own time: an empty result says that the file exists, and a
        // format it can't play is told later through the error notice.
        m_player.setSource(QUrl::fromLocalFile(QString::fromStdString(mapped)));
        return {};
    }
    void Close() override
    {
        m_bEnded = false;
        m_player.stop();
        m_player.setSource(QUrl());
    }
    void Play() override
    {
        m_bEnded = false;
        m_player.play();
    }
    // Pausing keeps the position, so Play goes on from there; Home is the call that goes back to
    // the start.
    void Stop() override { m_player.pause(); }
    void Home() override
    {
        m_bEnded = false;
        m_player.stop();
    }
    EMediaMode GetMode() const override
    {
        // A player without a source is in the stopped state too, so the source has to be tested
        // first.
        if (m_player.source().isEmpty()) return EMediaMode::notReady;
        return m_player.playbackState() == QMediaPlayer::PlayingState ? EMediaMode::playing : EMediaMode::stopped;
    }
    long GetPosition() const override
    {
        // With a file of 3000 ms this gives 3000 after the end, even when the stopped player
        // already reports 0.
        return m_bEnded ? GetLength() : static_cast<long>(m_player.position());
    }
    long GetLength() const override { return static_cast<long>(m_player.duration()); }
    void SetNotices(ModeNotice mode, ErrorNotice error) override
    {
        m_onMode = std::move(mode);
        m_onError = std::move(error);
    }

private:
    void NotifyMode()
    {
        // The flag is set before the notice, so a listener that asks for the position inside it
        // gets the full length.
        if (m_player.mediaStatus() == QMediaPlayer::EndOfMedia) m_bEnded = true;
        if (m_onMode) m_onMode(GetMode());
    }

    // Declared before the player so that it is destroyed after it: the player holds a plain
    // pointer to it.
    QAudioOutput m_output;
    QMediaPlayer m_player;
    bool m_bEnded = false;
    ModeNotice m_onMode;
    ErrorNotice m_onError;
};

// Without a Qt application or a usable system player nothing can play; every file says so.
class CSilentBackend final : public IMediaBackend {
public:
    std::string Open(const std::string& path) override
    {
        // A missing file is named first; a file that exists gets the message about the device, so
        // the result is never empty.
        const std::string error = CheckFile(MapPath(path));
        return error.empty() ? std::string("沒有可用的播放裝置") : error;
    }
    void Close() override {}
    void Play() override {}
    void Stop() override {}
    void Home() override {}
    EMediaMode GetMode() const override { return EMediaMode::notReady; }
    long GetPosition() const override { return 0; }
    long GetLength() const override { return 0; }
    void SetNotices(ModeNotice, ErrorNotice) override {}
};

}  // namespace

std::unique_ptr<IMediaBackend> CreateMediaBackend()
{
    if (Factory())
        return Factory()();
    // The application is looked for anew on each call, and GStreamer is asked only when there is
    // one. A call made too early gets the silent backend, a later one can still get Qt's.
    if (QCoreApplication::instance() == nullptr || !HasPipelineElements())
        return std::make_unique<CSilentBackend>();
    return std::make_unique<CQtMediaBackend>();
}

void SetMediaBackendFactory(MediaBackendFactory factory)
{
    Factory() = std::move(factory);
}
