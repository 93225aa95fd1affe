// The alert windows' fixture: the alert tests' store, clock and runner, the set's folder, a
// recording sound layer and message boxes answered by the test. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "alerts/tests/AlertTestSupport.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/PlaySound.h"
#include "platform/sys/RecordingUiSink.h"

class AlertWindowTest : public AlertTest {
protected:
    AlertWindowTest()
    {
        m_alerts.SetFolder(Folder());
        SetPlaySoundHook([this](const std::string& path, DWORD flags) {
            if ((flags & SND_PURGE) == 0) m_sounds.push_back(path);
            return true;
        });
    }
    ~AlertWindowTest() override
    {
        SetPlaySoundHook(nullptr);
        GetRecordingUiSink().SetMessageBoxAnswer(0);
        ::DispatchWaitingMessages();
    }
    std::string Folder() const { return m_dir.Path() + "/"; }
    static int BoxCount(const std::string& text)
    {
        int n = 0;
        for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
            n += call.kind == CRecordingUiSink::Kind::MessageBox && call.text == text ? 1 : 0;
        return n;
    }
    // A fired record of the condition on the security, in the set.
    CAlertRecord& Fired(CAlertCondition& condition, const StkHandle& stk, float price)
    {
        auto* record = new CAlertRecord;
        for (int i = 0; i < m_alerts.GetSize(); ++i)
            if (m_alerts.GetCondition(i) == &condition) record->m_wpCondition = m_alerts.GetConditionHandle(i);
        record->m_strConditionName = condition.m_strName;
        record->m_spStk = stk;
        record->m_tTime = At(2026, 3, 2, 9, 5, 7);
        record->m_fPrice = price;
        m_alerts.GetRecords().Add(record);
        ++condition.m_nRecordCount;
        m_alerts.m_newRecords.push_back(record);
        return *record;
    }

    std::vector<std::string> m_sounds;
};
