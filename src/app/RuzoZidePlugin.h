// CRuzoZidePlugin: the time-pipe add-on library, Plugins/RuzoZide/RuzoZide.so of the installation,
// loaded on first use through the layer's module loader (which refuses anything outside the
// installation folder), its entries and the pipes it shows. The add-on gets a record of our own
// (Wfl/RuzoZideAddOn.h) for each pipe. The shell hands the shared document its entries:
//   doc.SetRuzoZideEntries({[&](const StkHandle& s) { plugin.OpenPipe(s); },
//                           [&] { plugin.Recalc(); }, [&](ULONGLONG t) { plugin.DataChanged(t); }});
// The settings must outlive it. User-interface thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "Wfl/RuzoZideAddOn.h"
#include "app/RuzoZideKeyWnd.h"
#include "platform/sys/ModuleLoader.h"

class CRuzoZide;
class CRuzoZideParam;

class CRuzoZidePlugin {
public:
    explicit CRuzoZidePlugin(CRuzoZideParam& params);
    // Closes the pipes and frees the library.
    ~CRuzoZidePlugin();
    CRuzoZidePlugin(const CRuzoZidePlugin&) = delete;
    CRuzoZidePlugin& operator=(const CRuzoZidePlugin&) = delete;

    // Loads the library and resolves its entries (each may be missing); false after the message
    // "LoadLibrary異常，無法加載RuzoZide.dll" when it will not load.
    bool LoadRuzoZidePlugin();
    bool IsLoaded() const { return m_module != nullptr; }
    // The add-on calculation interval (ms) each new pipe's record carries.
    void SetInterval(int ms) { m_nIntervalMs = ms; }

    // A new pipe bound to the security, handed to NewRuzoZide (the library loaded first);
    // false without a security, the library or that entry.
    bool OpenPipe(const StkHandle& stk);
    // The replay moved on and new quotes arrived: the library's RecalcRuzoZide and
    // RuzoZideDataChanged, when it has them.
    void Recalc();
    void DataChanged(std::uint64_t tickCount);
    int GetPipeCount() const { return static_cast<int>(m_pipes.size()); }
    // The labels of the securities the add-on shows (GetRuzoZideStk), whose data the driver
    // link keeps asking for; empty without the entry.
    std::vector<std::string> GetAddOnLabels() const;

private:
    struct tagPIPE;
    using NewEntry = std::int32_t (*)(tagRUZOZIDE_HOST*);
    using RecalcEntry = void (*)();
    using DataChangedEntry = void (*)(std::uint64_t);
    using StkEntry = const char* (*)(std::int32_t);

    static std::int32_t OnRecalc(void* pipe, std::int32_t* keepRunning, std::int32_t quick);
    static std::int32_t OnSetStock(void* pipe, const char* label);
    static std::int32_t OnGetStkInfo(void* pipe, std::int32_t* kind, std::int32_t* decimals, std::int32_t* unit,
                                     std::int32_t* parameter);
    static void OnClose(void* pipe);
    static std::int32_t OnKeyboardChar(void* pipe, std::uint32_t ch, std::uint32_t keyFlags);
    void ClosePipe(const tagPIPE* pipe);
    // A pipe closed while the wizard was open takes nothing.
    void BindChosen(const tagPIPE* pipe, StkHandle stk);

    CRuzoZideParam& m_params;
    HMODULE m_module = nullptr;
    NewEntry m_pfnNew = nullptr;
    RecalcEntry m_pfnRecalc = nullptr;
    DataChangedEntry m_pfnDataChanged = nullptr;
    StkEntry m_pfnGetStk = nullptr;
    int m_nIntervalMs = 0;
    std::vector<std::unique_ptr<tagPIPE>> m_pipes;
    CRuzoZideKeyWnd m_keyWnd;
};
