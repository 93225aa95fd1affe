// The result codes, flags and engine class ids of the layer's script host, with the values the
// Windows scripting interfaces give them (messages show the codes in hexadecimal).
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/WinTypes.h"

using HRESULT = std::int32_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
// The engine found an error in the text and has told the site about it.
constexpr HRESULT SCRIPT_E_REPORTED = static_cast<HRESULT>(0x80020101u);

constexpr bool FAILED(HRESULT hr) { return hr < 0; }
constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }

// AddNamedItem flags.
constexpr DWORD SCRIPTITEM_ISVISIBLE = 0x2;
constexpr DWORD SCRIPTITEM_ISSOURCE = 0x4;
// GetItemInfo mask: the item's object is wanted.
constexpr DWORD SCRIPTINFO_IUNKNOWN = 0x1;

// The states that run parsed text.
enum SCRIPTSTATE { SCRIPTSTATE_STARTED = 1, SCRIPTSTATE_CONNECTED = 2 };

// Script engines by class id. Only JScript has an engine here (the JavaScript engine); VBScript
// has none, so creating it fails.
using CLSID = std::string;
inline const CLSID CLSID_JScript = "{F414C260-6AC0-11CF-B6D1-00AA00BBBB58}";
inline const CLSID CLSID_VBScript = "{B54F3741-5B07-11CF-A4B0-00AA004A55E8}";

// How long one piece of script text may run before the engine stops it.
constexpr int kDefaultScriptTimeLimitMs = 2000;
