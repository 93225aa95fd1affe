// CExtDataManage: the program's extended-data items (CExtDataDefine, owned, in order): the
// first 13 are the fixed per-security slots (the first reserved-count of them the system's
// own), the horizontal statistics items follow, item 13 + k keeping slot k of ESTDAY.HES. The
// set lives in "EXTDATA.EDA" of the User folder (docs/formats/extdata.md). The read side
// serves the formula engine (names, day-aligned statistics, ex-rights adjustment) and the
// record viewer (the statistics table). GetExtDataManage() is the program's one; it is loaded
// at start-up. User-interface thread; formula threads read it while nothing changes it.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "BaseObject/HisData.h"
#include "datamanager/ExtDataDefine.h"
#include "foundation/BaseArray.h"

class CExtDataRecall;
class CHisDataBuf;
class CStk;
class CUserDataFile;

class CExtDataManage : public CBaseArray {
public:
    static constexpr int kFixedCount = 13;
    static constexpr int kMaxStatRows = 500000;
    static constexpr const char* kFileName = "EXTDATA.EDA";
    static constexpr const char* kVersionName = "擴展數據定義";

    CExtDataManage();
    ~CExtDataManage() override;

    // The folder of EXTDATA.EDA (ending with a separator).
    void SetFolder(const std::string& userFolder);
    std::string GetFilePath() const;

    // Reads the file; true when it was read. Any other outcome leaves the 13 default items (a
    // foreign, newer or damaged file is set aside by the next save). Slots follow the order.
    bool Load();
    // The whole set, the old file kept as ".BAK"; false after the message.
    bool Save();
    // Appends n default items (13 for 0); the first reserved-count items become system items.
    void CreateDefaults(int n);
    // Clears what the user set (not for system items); a horizontal item's series is emptied.
    void ResetItem(CExtDataDefine& item);

    CExtDataDefine* GetItem(int index) const { return static_cast<CExtDataDefine*>(GetAt(index)); }
    // Without case: among items 0..12 (their index) or the horizontal ones (from 0); -1 when
    // absent.
    int FindIndexByName(const std::string& name, bool horizontal) const;
    CExtDataDefine* GetStatItem(int k) const;
    CHisDataBuf* GetStatData(int k) const;
    void LoadAllStatData() const;

    // One table of every horizontal series: rows of the int32 day time and one float per
    // item (the no-value marker where the item has none), at most kMaxStatRows rows.
    void BuildStatTable(CHisDataBuf& table) const;
    // Item k's series laid on the bars by day: bars without a value get the no-value marker.
    // Returns the first bar with a value, -1 for none (the values are then untouched).
    int FillStatArray(int k, float* values, const tagHISDATA* bars, int barCount) const;
    // Ex-rights adjustment of fixed item index's values over the security's day bars, from the
    // first valid value f on.
    void AdjustForSplits(int index, float* values, int f, CStk& stk, const tagHISDATA* bars, int barCount) const;

    // Computes the item in full and stores its values (CExtDataDefine::Compute from 0).
    bool ComputeItem(CExtDataDefine& item, CExtDataRecall* recall = nullptr);
    // The close of day: every computed fixed item, then every horizontal item, from the day on
    // (a local midnight written as UTC).
    bool RecalcAll(time32_t day, CExtDataRecall* recall = nullptr);

    // Hands the fixed items' no-data rules to the history store, which lays the stored slots
    // on day bars by them.
    void PublishRules() const;

    // The midnight, written as UTC, of t's local day in the program's time zone.
    static int DayTime(time32_t t);
    static void SetZoneHours(int hours);
    static int GetZoneHours();

    int m_nReservedCount = 0;
    int m_nFixedCount = kFixedCount;
    int m_nStatCount = 0;
    int m_bSyncFixed = 0;
    int m_bSyncStat = 0;
    // Tick and one-minute items walk the recall days only back to this day while the flag is
    // on; a setting of the run, not of the file.
    bool m_bOnlyAfter = false;
    time32_t m_tOnlyAfter = 0;

private:
    CUserDataFile& File();
    void Read(CArchive& ar);
    void Write(CArchive& ar);
    void ResetToDefaults();
    void NumberSlots();

    std::string m_strFolder;
    std::unique_ptr<CUserDataFile> m_pFile;
    // Formula threads may be the first to ask for a series: one of them loads it.
    mutable std::mutex m_statLock;
};

CExtDataManage& GetExtDataManage();
