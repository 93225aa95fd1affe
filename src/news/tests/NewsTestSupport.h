// Fixtures of the news tests: a temporary news root with day and source folders, a fixed clock,
// the option store, a listener that records what the model tells its views, and a message
// sink whose pumping runs a hook (a view closing mid-search).
#pragma once

#include <stdlib.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/GlobalSettings.h"
#include "foundation/ProgramObject.h"
#include "foundation/tests/FixedClock.h"
#include "news/NewsFolder.h"
#include "news/NewsModelListener.h"
#include "platform/base/Clock.h"
#include "platform/base/CodePage.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "settings/OptionSlots.h"

namespace newstest {

namespace fs = std::filesystem;

constexpr long long kDay = 24 * 60 * 60;

// 2024-03-15 10:00 local: the tests' now.
inline const time32_t kNow = LocalTime(2024, 3, 15, 10);

// The days of announcements kept, in the program's option store.
class CNewsOptions {
public:
    explicit CNewsOptions(int daysKept) { SetOptionValue(EOption::NewsDaysKept, static_cast<float>(daysKept)); }

private:
    CInstalledObject<CGlobalSettings> m_settings;
};

class CNewsRoot {
public:
    CNewsRoot()
    {
        std::string pattern = (fs::temp_directory_path() / "lwnews-XXXXXX").string();
        if (::mkdtemp(pattern.data())) m_base = pattern;
        fs::create_directories(m_base + "/News");
    }
    ~CNewsRoot()
    {
        std::error_code ec;
        fs::remove_all(m_base, ec);
    }
    CNewsRoot(const CNewsRoot&) = delete;
    CNewsRoot& operator=(const CNewsRoot&) = delete;

    // The root as the program writes it, with a trailing separator.
    std::string Root() const { return m_base + "/News/"; }
    // Beside the root, outside it.
    std::string Outside() const { return m_base + "/outside"; }
    std::string Disk(const std::string& relative) const { return m_base + "/News/" + relative; }

    void Folder(const std::string& relative) const { fs::create_directories(Disk(relative)); }
    // A file of UTF-8 text stored as code page 950, last written at the time given (now when 0).
    void Text(const std::string& relative, const std::string& utf8, time32_t written = 0) const
    {
        Bytes(relative, Utf8ToCp950(utf8), written);
    }
    void Bytes(const std::string& relative, const std::string& bytes, time32_t written = 0) const
    {
        const fs::path path = Disk(relative);
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        SetWritten(path, written ? written : kNow);
    }
    bool Exists(const std::string& relative) const
    {
        std::error_code ec;
        return fs::exists(fs::symlink_status(Disk(relative), ec));
    }
    static void SetWritten(const fs::path& path, time32_t written)
    {
        const std::chrono::sys_seconds seconds{std::chrono::seconds(written)};
        fs::last_write_time(path, std::chrono::file_clock::from_sys(seconds));
    }

private:
    std::string m_base;
};

// Every call the model makes, as text.
class CRecordingListener : public CNewsModelListener {
public:
    void OnTreeBuilt() override { Note("tree"); }
    void OnFolderAdded(const CNewsFolder& folder) override { Note("added " + folder.GetText()); }
    void OnFolderSelected(const CNewsFolder& folder) override { Note("folder " + folder.GetText()); }
    void OnRowsChanged() override { Note("rows"); }
    void OnRowSelected(int nRow) override { Note("row " + std::to_string(nRow)); }
    void OnTextLoaded() override { Note("text"); }
    void OnTextSelected() override { Note("selected"); }
    void OnContinueEnabled(bool bEnabled) override
    {
        m_bContinue = bEnabled;
        Note(bEnabled ? "continue on" : "continue off");
    }
    void OnSearchPage(bool bShow) override { Note(bShow ? "page shown" : "page refreshed"); }

    std::vector<std::string> aCalls;
    bool m_bContinue = false;

    bool Heard(const std::string& call) const
    {
        for (const std::string& c : aCalls)
            if (c == call) return true;
        return false;
    }
    void Clear() { aCalls.clear(); }

private:
    void Note(const std::string& call) { aCalls.push_back(call); }
};

// Records as the recording sink does; pumping runs the hook instead of dispatching messages.
class CPumpHookSink : public CRecordingUiSink {
public:
    CPumpHookSink() : m_previous(SetUiSink(this)) {}
    ~CPumpHookSink() override { SetUiSink(m_previous); }
    CPumpHookSink(const CPumpHookSink&) = delete;
    CPumpHookSink& operator=(const CPumpHookSink&) = delete;

    void PumpWaitingMessages() override
    {
        ++m_nPumps;
        if (m_hook) m_hook(m_nPumps);
    }
    int MessageBoxCount() const
    {
        int count = 0;
        for (const Call& call : Calls())
            if (call.kind == Kind::MessageBox) ++count;
        return count;
    }
    std::string LastMessage() const
    {
        std::string text;
        for (const Call& call : Calls())
            if (call.kind == Kind::MessageBox) text = call.text;
        return text;
    }

    std::function<void(int nPump)> m_hook;
    int m_nPumps = 0;

private:
    CUiSink* m_previous;
};

}  // namespace newstest
