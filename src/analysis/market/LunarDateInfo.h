// CLunarDateInfo: the lunar date and solar term of every day from 1970-01-02 to 2030-12-31,
// computed once and cached in System\lunar.dat (12-byte head of base, end and count, then the
// 6-byte records). The day table it keeps is the one the formula engine, the chart date axis
// and the lunar multi-day bars read once it is installed. User-interface thread only; the
// installed table itself is immutable.
#pragma once

#include <memory>
#include <string>

#include "Wfl/LunarDayTable.h"
#include "platform/base/Clock.h"

class CLunarDateInfo {
public:
    static constexpr const char* kFileName = "lunar.dat";
    static constexpr int kHeadSize = 12;

    CLunarDateInfo() = default;
    virtual ~CLunarDateInfo() = default;
    CLunarDateInfo(const CLunarDateInfo&) = delete;
    CLunarDateInfo& operator=(const CLunarDateInfo&) = delete;

    // Reads lunar.dat of the System folder; a missing or damaged file is rebuilt and written
    // again (a damaged one set aside as ".err" first). Always true.
    bool Load(const std::string& systemDir);
    // Writes the file through a temporary one; false when it cannot be written.
    bool Save() const;
    void Build();
    // Makes the table the one the formula engine, the chart axis and the lunar bars read.
    void Install() const;
    static void Uninstall();

    int GetDayIndex(time32_t t) const;
    // Null until loaded or built.
    const tagLUNAR_DAY* GetDayRecord(time32_t t) const;
    std::shared_ptr<const CLunarDayTable> GetTable() const { return m_pDays; }
    std::string GetPath() const { return m_strPath; }

    time32_t m_tBase = 0;
    time32_t m_tEnd = 0;
    int m_nDays = 0;

private:
    bool Read(const std::string& bytes);
    bool IsAccepted() const;

    std::string m_strPath;
    std::shared_ptr<const CLunarDayTable> m_pDays;
};

// The program's one table, built before the application starts and freed after it ends.
extern CLunarDateInfo g_LunarDateInfo;
