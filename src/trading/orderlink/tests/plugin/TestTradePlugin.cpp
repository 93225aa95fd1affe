// A trade plug-in for the tests: it writes every call it gets, one line each, to the file named
// by LWORDERLINK_PLUGIN_LOG, prefixed with its own file name. What it offers comes from that
// name: "failing" refuses Initialize, "throwing" throws there, "window" offers only interface 7;
// built with TEST_PLUGIN_WITHOUT_ENTRY it exports no entry point at all. Loading it logs "Loaded".
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "trading/orderlink/WispPlugin.h"

namespace {

// Asks the dynamic linker which file holds this very function, so one source can behave
// differently under several file names. A path without a slash is returned whole, as npos + 1 is
// 0.
std::string OwnName()
{
    Dl_info info {};
    if (!dladdr(reinterpret_cast<void*>(&OwnName), &info) || !info.dli_fname) return "?";
    const std::string path = info.dli_fname;
    return path.substr(path.find_last_of('/') + 1);
}

// The part may stand anywhere in the file name.
bool NameHas(const char* part)
{
    return OwnName().find(part) != std::string::npos;
}

// Without the variable nothing is written. The file is opened for appending and closed again for
// each line, so several plug-ins can share it, and lines already written survive an abrupt end.
void Log(const std::string& line)
{
    const char* path = std::getenv("LWORDERLINK_PLUGIN_LOG");
    if (!path) return;
    if (FILE* file = std::fopen(path, "a")) {
        std::fprintf(file, "%s %s\n", OwnName().c_str(), line.c_str());
        std::fclose(file);
    }
}

// A window counts only if its size field matches the structure as built here and both message
// functions are set.
std::string Window(const WISP_PLUGIN_WINDOW* window)
{
    return window && window->nSize == sizeof *window && window->PostMessage && window->SendMessage ? "window"
                                                                                                  : "no window";
}

int32_t Initialize(const WISP_PLUGIN_CONTROL*, const char* commandLine)
{
    // Logged before the name decides the outcome, so that a refused or throwing start leaves its
    // line too.
    Log(std::string("Initialize ") + commandLine);
    if (NameHas("throwing")) throw std::runtime_error("cannot start");
    return NameHas("failing") ? 0 : 1;
}

void Close(const WISP_PLUGIN_CONTROL*) { Log("Close"); }

uint32_t GetIdentity(const WISP_PLUGIN_CONTROL*)
{
    Log("GetIdentity");
    uint32_t hash = 2166136261u;
    // A hash of the file name gives a plug-in the same identity on every load. The cast stops
    // characters above 127 from being sign-extended, and setting the lowest bit keeps the result
    // from being zero.
    for (char c : OwnName()) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash | 1u;
}

void SetMainWindow(const WISP_PLUGIN_CONTROL*, const WISP_PLUGIN_WINDOW* frame) { Log("SetMainWindow " + Window(frame)); }
void Show(const WISP_PLUGIN_CONTROL*, int32_t show) { Log("Show " + std::to_string(show)); }

// For code 2 the value is read as text and must not be null; for other codes the log tells only
// whether a pointer came.
void Notify(const WISP_PLUGIN_MARKET*, int32_t what, const void* value)
{
    Log("Notify " + std::to_string(what) + " " +
        (what == 2 ? std::string(static_cast<const char*>(value)) : std::string(value ? "store" : "null")));
}

void Reload(const WISP_PLUGIN_MARKET*, int32_t reload) { Log("Reload " + std::to_string(reload)); }

void RegisterNotify(const WISP_PLUGIN_DATA*, const WISP_PLUGIN_WINDOW* frame, uint32_t message, int32_t kind)
{
    // The longest line, with "no window", eight hex digits and an eleven-character number, has 47
    // characters and fits.
    char text[64];
    std::snprintf(text, sizeof text, "RegisterNotify %s 0x%X %d", Window(frame).c_str(), message, kind);
    Log(text);
}

void Activate(const WISP_PLUGIN_DATA*, int32_t active) { Log("Activate " + std::to_string(active)); }

void OnRealtimeRequest(const WISP_PLUGIN_DATA*, const char* label, int64_t now)
{
    // The time differs from run to run, so a word stands for it and keeps the line comparable.
    Log(std::string("OnRealtimeRequest ") + label + (now > 1600000000 ? " now" : " long ago"));
}

void OnRequest(const WISP_PLUGIN_DATA*, int32_t kind, const PLUG_REQUEST* request, intptr_t reserved)
{
    char text[160];
    // A line longer than the buffer is cut, not overrun.
    std::snprintf(text, sizeof text, "OnRequest %d %d %s %d %d %d %d %ld", kind, request->nSizeCode, request->szLabel,
                  request->nValues[0], request->nValues[1], request->nValues[2], request->nValues[3],
                  static_cast<long>(reserved));
    Log(text);
}

void Setup(const WISP_PLUGIN_DATA*, const PLUG_HOSTINFO* host, const PLUG_MARKETS* markets, const PLUG_PATHS* paths)
{
    Log("Setup " + std::to_string(host->nSize) + " " + std::to_string(markets->nSize) + " " +
        std::to_string(markets->nCount) + " " + std::to_string(paths->nSize) + " " + host->szProduct);
}

void OnRequest5(const WISP_PLUGIN_DATA*, const char* label) { Log(std::string("OnRequest5 ") + label); }
void OnDataCleared(const WISP_PLUGIN_DATA*, const char* label) { Log(std::string("OnDataCleared ") + label); }

// The quotes make an empty text visible in the log.
void Open(const WISP_PLUGIN_WINDOW_IF*, const char* text) { Log("Open \"" + std::string(text) + "\""); }
// Logged under another word than the control interface's Close, so the two can be told apart.
void CloseWindow(const WISP_PLUGIN_WINDOW_IF*) { Log("WindowClose"); }
void SetWindowMain(const WISP_PLUGIN_WINDOW_IF*, const WISP_PLUGIN_WINDOW* window)
{
    Log("WindowSetMainWindow " + Window(window));
}

// The entries are matched by position, so their order must follow the structures. Null marks a
// function this plug-in does not offer.
const WISP_PLUGIN_CONTROL kControl = {nullptr, nullptr, Initialize, Close, nullptr, nullptr, GetIdentity, SetMainWindow, Show};
const WISP_PLUGIN_MARKET kMarket = {nullptr, nullptr, Notify, Reload};
const WISP_PLUGIN_DATA kData = {nullptr, nullptr, RegisterNotify, nullptr, nullptr, Activate,
                                OnRealtimeRequest, OnRequest, Setup, OnRequest5, OnDataCleared};
const WISP_PLUGIN_WINDOW_IF kWindow = {nullptr, nullptr, Open, CloseWindow, nullptr, nullptr, nullptr, SetWindowMain};

void GetInterface(const WISP_PLUGIN_OBJECT*, int32_t id, const void** result)
{
    const bool windowOnly = NameHas("window");
    switch (id) {
    case WISP_PLUGIN_CONTROL_ID: *result = windowOnly ? nullptr : &kControl; break;
    case WISP_PLUGIN_MARKET_ID: *result = windowOnly ? nullptr : &kMarket; break;
    case WISP_PLUGIN_DATA_ID: *result = windowOnly ? nullptr : &kData; break;
    // The window interface is offered under every file name; the other three go away when the name
    // contains "window".
    case WISP_PLUGIN_WINDOW_ID: *result = &kWindow; break;
    default: *result = nullptr; break;
    }
}

const WISP_PLUGIN_OBJECT kObject = {sizeof(WISP_PLUGIN_OBJECT), WISP_PLUGIN_VERSION, nullptr, GetInterface};

// The log shows when the object is loaded (a companion library too).
__attribute__((constructor)) void OnLoad()
{
    // Runs while the library is being loaded, so this line comes before any call from the host,
    // even in the build without an entry point.
    Log("Loaded");
}

}  // namespace

#ifndef TEST_PLUGIN_WITHOUT_ENTRY
extern "C" __attribute__((visibility("default"))) const WISP_PLUGIN_OBJECT* WispGetPluginObject(int32_t zero,
                                                                                                int32_t one)
{
    // The arguments are logged but not checked, and the same static object is returned each time.
    Log("WispGetPluginObject " + std::to_string(zero) + " " + std::to_string(one));
    return &kObject;
}
#else
// This build still loads and logs, but a search for WispGetPluginObject in it finds nothing.
extern "C" __attribute__((visibility("default"))) int SomethingElse()
{
    return 0;
}
#endif
