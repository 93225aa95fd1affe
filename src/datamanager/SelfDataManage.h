// CSelfDataManage: the program's self-defined data sets (CSelfDataDefine, owned, in the user's
// order) and their definitions file "SELFDATA.SDA" in the SelfData folder
// (docs/formats/selfdata.md). It holds none of the extended set's slots, so it is a plain
// array. GetSelfDataManage() is the program's one, loaded at start-up. Formula runs read it on
// their threads: every use of the sets and their values holds Lock().
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "datamanager/SelfDataDefine.h"
#include "foundation/BaseArray.h"

class CUserDataFile;

class CSelfDataManage : public CBaseArray {
public:
    static constexpr const char* kFileName = "SELFDATA.SDA";
    static constexpr const char* kVersionName = "自定義數據定義";

    CSelfDataManage();
    ~CSelfDataManage() override;

    // The SelfData folder (ending with a separator).
    void SetFolder(const std::string& folder);
    std::string GetFilePath() const;

    // Reads the file; false, with no sets, when it is missing, of another kind, newer or
    // damaged (such a file is set aside by the next save). A set whose name cannot be a file
    // name is dropped.
    bool Load();
    // The whole file, the old one kept as ".BAK"; false after the message.
    bool Save();

    CSelfDataDefine* GetItem(int index) const { return static_cast<CSelfDataDefine*>(GetAt(index)); }
    // The first set of that name without case, of that kind when kind >= 0; null / -1 when none.
    CSelfDataDefine* FindByName(const std::string& name, int kind) const;
    int FindIndexByName(const std::string& name, int kind) const;
    // Takes the set, whose files then lie in this folder; null (the set deleted) when its name
    // cannot be a file name.
    CSelfDataDefine* Append(std::unique_ptr<CSelfDataDefine> set);
    // A new empty set of that kind appended; null when the name cannot be a file name.
    CSelfDataDefine* CreateSet(const std::string& name, int kind);

    // The formula functions: set index's values for the security laid on the bars (the first
    // bar with a value, -1 when none), and the security's text of the text set of that name.
    int FillFormulaArray(int index, const StkHandle& stk, const tagHISDATA* bars, int barCount, float* values);
    std::string GetStockText(const std::string& name, const CStk& stk);

    // The quote driver's series of a security's order statistics ("Sys_" names, kind 3, one-minute
    // points). Find: whether the series exists (its points loaded when it holds none) and the
    // time of its last point (0 without). Add: false when the name is taken or no file name.
    // Store: sets the points (a point of the same time overwritten) and writes the series; false
    // when its file could not be read or written.
    bool FindSystemSeries(const std::string& name, const StkHandle& stk, time32_t& lastPoint);
    bool AddSystemSeries(const std::string& name, const std::string& description);
    bool StoreSystemSeries(const std::string& name, const StkHandle& stk, const std::vector<tagESTDATA>& points);

    std::recursive_mutex& Lock() const { return m_lock; }

    int m_nReserved = 0;

private:
    CUserDataFile& File();
    void Read(CArchive& ar);
    void Write(CArchive& ar);

    std::string m_strFolder;
    std::unique_ptr<CUserDataFile> m_pFile;
    mutable std::recursive_mutex m_lock;
};

CSelfDataManage& GetSelfDataManage();
