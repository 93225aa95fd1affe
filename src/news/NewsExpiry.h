// CNewsExpiry: which news is older than the days of announcements kept ("公告訊息", 0 to 250;
// 0 keeps everything). The days count trading days: a day folder goes when its date lies before
// today minus days x 7 / 5 calendar days, a file when it was last written more than the days
// kept (calendar days) before now. Only day folders dated after 2002 ever expire.
#pragma once

#include <string>

#include "platform/base/Clock.h"

class CNewsExpiry {
public:
    static constexpr int kMaxDaysKept = 250;
    // Dates up to this one are never taken for days that can expire.
    static constexpr int kOldestExpiringDay = 20020000;

    // Days outside 0 to kMaxDaysKept are taken as the nearest end.
    CNewsExpiry(int nDaysKept, time32_t tNow);
    // The option's days kept, now.
    static CNewsExpiry FromOptions();

    bool IsOn() const { return m_nDaysKept > 0; }
    // A first-level folder name that is a day (NewsDayValue) before the cutoff day.
    bool IsExpiredDay(const std::string& name) const;
    bool IsExpiredFile(long long tWrite) const;
    int GetCutoffDay() const { return m_nCutoffDay; }

private:
    int m_nDaysKept;
    int m_nCutoffDay = 0;        // yyyymmdd
    long long m_tCutoff = 0;     // seconds since 1970
};
