// PlaySound: plays a wave file the way the program asks for sounds: SND_FILENAME | SND_ASYNC
// starts the file and returns at once, SND_PURGE with a null name stops what is playing (one
// sound at a time). Sounds play on the Qt application's thread; without a Qt application
// nothing plays. Thread-safe.
#pragma once

#include <functional>
#include <string>

#include "platform/base/WinTypes.h"
#include "platform/sys/ModuleLoader.h"

constexpr DWORD SND_ASYNC = 0x0001;
constexpr DWORD SND_PURGE = 0x0040;
constexpr DWORD SND_FILENAME = 0x00020000;

// The path as the program writes it ('\' or '/'). FALSE when nothing can play: no Qt
// application, no file name, or flags this player does not serve.
BOOL PlaySound(LPCSTR pszSound, HMODULE hmod, DWORD fdwSound);

// Test seam: every call goes to the hook instead (the path is empty for a null name); null
// restores the player.
using PlaySoundHook = std::function<BOOL(const std::string& path, DWORD flags)>;
void SetPlaySoundHook(PlaySoundHook hook);
