// CAlertReactions: what a fired alert does once its record is in the set, on the user-interface
// thread while the pass waits: shows it (the window's part), sounds, appends a line to
// AlertOut.TXT of the User folder, sends the text message and asks the order pane for the
// orders of the condition's order settings. A trend-line alert shows and sounds as the line
// template says. The log is appended to across runs and written in the stored code page with CR
// LF line ends; it is opened at the first logged alert and kept open for the run.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "alerts/AutoTradeOrder.h"

class CAlertCondition;
class CAlertRecord;
class CAlert;
class CFile;

struct tagALERT_REACTION_ENTRIES {
    std::function<void(CAlertRecord& record, bool popUp)> show;
    std::function<void()> beep;
    std::function<void(const std::string& text)> showError;
    // The text message; false when it was not sent (switch off, no number, backing off).
    std::function<bool(const std::string& text)> sendText;
    // The order pane takes the order (copying it) and answers true; false: no pane.
    std::function<bool(const tagAUTOTRADE_ORDER& order)> sendOrder;
};

class CAlertReactions {
public:
    static constexpr const char* kLogFileName = "AlertOut.TXT";
    static constexpr const char* kLogOpenFailed = "開啟報警記錄檔案AlertOut.TXT失敗";

    // The folder ends with a separator.
    CAlertReactions(CAlert& alerts, std::string userFolder, tagALERT_REACTION_ENTRIES entries);
    ~CAlertReactions();

    void OnAlertFired(CAlertRecord& record);
    void WriteAlertLog(const CAlertRecord& record);
    void SendAutoOrders(const CAlertCondition& condition, CAlertRecord& record);

    // "%m/%d %H:%M:%S %s:%s %s %.4f" of the record, without the line end.
    static std::string LogLine(const CAlertRecord& record);
    // "%s:%s %s %.3f" of the record.
    static std::string TextMessage(const CAlertRecord& record);

private:
    void PlayAlertSound(const std::string& file);
    void SendText(const CAlertRecord& record);
    bool OpenLog();

    CAlert& m_alerts;
    std::string m_strFolder;
    tagALERT_REACTION_ENTRIES m_entries;
    std::unique_ptr<CFile> m_logFile;
};
