// The settings tests' temporary folder, registry store and recorded messages.
#pragma once

#include <string>
#include <vector>

#include "app/GlobalSettings.h"
#include "foundation/ProgramObject.h"
#include "foundation/tests/TestFolder.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/RegistryStore.h"
#include "platform/sys/UiService.h"
#include "settings/SystemOptions.h"

// The settings the option functions read, installed for the whole test program as the
// application context installs the program's.
inline CGlobalSettings& TestSettings()
{
    static CInstalledObject<CGlobalSettings> settings;
    return *settings;
}

// A folder with an open registry store in it and a clean message record.
class COptionTestBed {
public:
    COptionTestBed()
    {
        TestSettings();
        m_store.Open(m_folder.Path());
        GetRecordingUiSink().Clear();
    }
    ~COptionTestBed() { GetRecordingUiSink().Clear(); }

    std::string Path(const std::string& name) const { return m_folder / name; }
    CRegistryStore& Store() { return m_store; }

    // The texts of the message boxes shown since the bed was made.
    static std::vector<std::string> Messages()
    {
        std::vector<std::string> texts;
        for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
            if (call.kind == CRecordingUiSink::Kind::MessageBox)
                texts.push_back(call.text);
        return texts;
    }

private:
    CTestFolder m_folder;
    CRegistryStore m_store;
};

// Keeps the option store's cost and analysis settings as they were.
struct tagKEEP_CALC_MC {
    tagCALC_MC_OPTIONS saved = g_Options.CalcMc;
    ~tagKEEP_CALC_MC() { g_Options.CalcMc = saved; }
};
