// CAlert: the alert set: the user's alert conditions (CAlertCondition, by shared handle, in
// ascending byte order of their names' stored form), the fired records (CAlertRecordArray), the
// settings every trend-line alert shares (the line template), the default order quantities and
// the monitoring, modified and continuous flags. It keeps Alert.alt of the User folder (layout
// in docs/formats/alerts.md): trend-line alerts are never kept there, the drawings bring them
// back. Check runs one pass over it on the alert worker (AlertWorkerProc); there is no lock: while
// a pass runs the user-interface thread only writes a condition's flags or parks its change
// until the pass ends. The program's one is CProgramObject<CAlert>.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "alerts/AlertCondition.h"
#include "alerts/AlertLookups.h"
#include "alerts/AlertPassParam.h"
#include "alerts/AlertRecordArray.h"
#include "foundation/BaseObject.h"

class CCondition;
class CConditionGroup;
class CFncRunner;
class CStkHisData;
class CUserDataFile;

class CAlert : public CBaseObject {
    DECLARE_SERIAL(CAlert)
public:
    static constexpr UINT kVersion = 0x103;
    static constexpr const char* kTrendLinePrefix = "趨勢線-";
    static constexpr const char* kLineTemplateName = "趨勢線預警";
    static constexpr const char* kVersionName = "預警";
    static constexpr int kInitialMarks = 5000;

    // Empty, monitoring off; the process-wide default quantities are reset.
    CAlert();
    ~CAlert() override;

    int GetSize() const { return static_cast<int>(m_conditions.size()); }
    CAlertCondition* GetCondition(int i) const;
    std::shared_ptr<CAlertCondition> GetConditionHandle(int i) const;
    // The first condition of exactly that name, or null.
    CAlertCondition* FindCondition(const std::string& name) const;
    // Before the first condition whose name sorts after the new one's; equal names keep their
    // insertion order. Returns its index.
    int InsertSorted(std::shared_ptr<CAlertCondition> condition);
    // Takes the condition out (records keep its name); 1 when it was in the set.
    int Remove(const CAlertCondition* condition);
    void Append(std::shared_ptr<CAlertCondition> condition) { m_conditions.push_back(std::move(condition)); }

    // The alert manager's hand on the list while it runs passes: the trend-line calls of the
    // drawings give it their adds and removes, which it makes at once or after the running pass
    // and shows in its rows. Empty functions: the calls edit the list themselves.
    struct tagLIST_EDITS {
        std::function<void(std::shared_ptr<CAlertCondition>)> add;
        std::function<void(const CAlertCondition*)> remove;
    };
    void SetListEdits(tagLIST_EDITS edits) { m_listEdits = std::move(edits); }

    void SetMonitor(BOOL on);
    BOOL IsEnabled() const { return m_bWatching; }

    // Appends a trend-line condition that watches the line (kept, not owned) on the security
    // in the period kind, named after the period's cycle. The set is not marked modified: the
    // drawings carry the alert. Returns 1.
    int AddTrendLineAlert(CDrawObject* line, const StkHandle& stk, int period);
    // Deletes the trend-line alerts that watch the line (before the line itself goes); how many.
    int RemoveTrendLineAlert(const CDrawObject* line);
    // Lets go of the trend lines that belongs says so (all lines when it is empty): their
    // conditions lose the line and are disabled, before the drawings are deleted. How many.
    int DetachTrendLines(const std::function<bool(const CDrawObject*)>& belongs = {});
    // Detaches every trend-line alert and deletes them; FALSE, the alerts left detached, while
    // alerts are being watched.
    BOOL DeleteTrendLineAlerts();
    int GetTrendLineAlertCount() const;

    // Alert.alt of the folder (ending with a separator). Load always returns 1: a missing file
    // or one of another kind leaves the set empty silently; a newer version or a damaged file
    // empties it after its message, and the next save sets the file aside as ".err". Conditions
    // whose formula or combined condition the look-ups do not find are dropped, as are records
    // without their condition or security. A file that others than its owner may write loads
    // with every order setting off (logged).
    int Load(const std::string& userFolder, const tagALERT_LOOKUPS& lookups);
    // Through a temporary file and a rename, the old file kept as ".BAK", readable by its owner
    // only; 1 and modified cleared, or 0 after the message with modified kept.
    int Save();
    std::string GetFilePath() const;
    // The folder of Alert.alt without loading it.
    void SetFolder(const std::string& userFolder) { m_strFolder = userFolder; }

    // One check pass (docs/design/alerts.md); reports through the parameter's windows.
    void Check();
    // The worker's parameter for the next passes (null: none; a pass then runs to its end).
    void SetPassParam(const tagALERT_PASS_PARAM* param) { m_pPassParam = param; }
    // A new record of the current condition and security, appended; returns it.
    CAlertRecord* AddRecord();

    // The set record (version 0x103) then the record list; older set records load.
    void Serialize(CArchive& ar) override;

    CAlertRecordArray& GetRecords() { return m_records; }
    const CAlertRecordArray& GetRecords() const { return m_records; }
    CAlertCondition& GetLineTemplate() { return *m_pLineTemplate; }

    UINT m_nReserved = 0;
    int m_bContinuous = 0;
    time32_t m_tLastPass = 0;      // when the last pass began; 0 forces the next one
    int m_bForceCheck = 0;
    int m_bModified = 0;
    int m_bWatching = 0;           // alert monitoring is on
    int m_bOutputBlockChanged = 0;
    std::vector<CAlertRecord*> m_newRecords;  // fired since the status window took them; not owned
    int m_nNewRecordCount = 0;
    int m_nPassStartRecordCount = 0;
    int m_nLastRecordIndex = -1;

private:
    struct tagPASS_STATE;

    void ReadSet(CArchive& ar);
    void WriteSet(CArchive& ar);
    void ReadConditions(CArchive& ar, std::vector<std::shared_ptr<CAlertCondition>>& read);
    void AdoptConditions(std::vector<std::shared_ptr<CAlertCondition>>& read);
    void AdoptRecords(CAlertRecordArray& read);
    void Clear();
    void TurnOrdersOff();
    CUserDataFile& File();

    bool IsStopped() const;
    bool HasNewData(unsigned changeCount) const;
    void CheckCondition(tagPASS_STATE& pass, const std::shared_ptr<CAlertCondition>& handle);
    // False when the condition ends for this pass.
    bool CheckStock(tagPASS_STATE& pass, CAlertCondition& condition, CAlertStk& item);
    // 1 hit, 0 not, or one of the skip and end codes.
    int TestFormula(tagPASS_STATE& pass, CAlertStk& item, bool& firedToday, bool repeat, time32_t& hitTime,
                    int& signalBits);
    int CheckTrendLine();
    int CheckCombined();
    // The bars of the last period built, kept while the next condition has the same period.
    struct tagCOMBINED_BARS {
        int nPeriod = -1;
        std::unique_ptr<CStkHisData> spBars;
    };
    bool HoldsCondition(const CCondition& condition, const CConditionGroup& group, tagCOMBINED_BARS& bars);
    void MarkLastBar(const CCondition& condition, const CConditionGroup& group, int* marks, int last) const;
    void Fire(tagPASS_STATE& pass, CAlertCondition& condition, CAlertStk& item, time32_t hitTime, int signalBits);
    void OutputFired(tagPASS_STATE& pass, const CAlertCondition& output);
    // The current security's bars of the period; the minute-data groups apply when optionPeriod
    // is a minute period.
    std::unique_ptr<CStkHisData> GetBars(int period, int optionPeriod) const;
    int* Marks(int count);
    void RemoveThroughEdits(const std::function<bool(const CAlertCondition&)>& which);

    std::vector<std::shared_ptr<CAlertCondition>> m_conditions;
    std::unique_ptr<CAlertCondition> m_pLineTemplate;
    CAlertRecordArray m_records;
    std::string m_strFolder;
    std::unique_ptr<CUserDataFile> m_file;
    tagALERT_LOOKUPS m_lookups;  // of the load in progress
    const tagALERT_PASS_PARAM* m_pPassParam = nullptr;
    tagLIST_EDITS m_listEdits;
    unsigned m_nLastPassChange = 0;  // the store's change count when the last pass began
    // The pass's own state, valid while it runs.
    CFncRunner* m_pRunner = nullptr;
    std::shared_ptr<CAlertCondition> m_spCurCondition;
    tagALERT_PASS_OPTIONS m_options;
    StkHandle m_spCurStock;
    float m_fCurPrice = 0;
    std::vector<int> m_marks;
};
