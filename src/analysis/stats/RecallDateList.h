// CRecallDateList: the days that history recall can show, those for which some market keeps a
// dated quote file ("yyyymmdd.qrt"), in ascending order, with the position of the day recalled.
// Filled by the first Scan; the shared document owns the program's list. User-interface thread
// only.
#pragma once

#include <vector>

class CStkData;

class CRecallDateList {
public:
    // The days of every market's folder inside the data folder but the custom index market's:
    // files "yyyymmdd.qrt" (eight digits, any letter case) after 19910101 and before today.
    // Afterwards the current index is the day count and the list counts as scanned.
    void Scan(const CStkData& store);
    // Scan unless it ran before.
    void ScanOnce(const CStkData& store);
    bool IsScanned() const { return m_bScanned; }

    // True with the day's index when it is listed; false with the index it would take.
    bool Find(int day, int& index) const;
    // Lists a day once, in its place; the current index keeps to the day it points at.
    void Add(int day);
    int GetCount() const { return static_cast<int>(m_days.size()); }
    int GetDay(int index) const { return m_days[index]; }

    // The position of the recalled day; the day count when none is recalled.
    int GetCurIndex() const { return m_nCurIndex; }
    void SetCurIndex(int index) { m_nCurIndex = index; }

private:
    std::vector<int> m_days;
    int m_nCurIndex = 0;
    bool m_bScanned = false;
};
