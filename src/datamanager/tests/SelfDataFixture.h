// What the self-defined data tests share: the extended-data fixture's store (TW2330, TW1101,
// TW2317) and formula library, a set of sets whose files lie in User/SelfData, and the bytes
// of hand-made SELFDATA.SDA records and value files.
#pragma once

#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "datamanager/SelfDataManage.h"
#include "datamanager/tests/ExtDataFixture.h"

// One definition record; the link's record follows when given.
struct tagSDA_RECORD {
    tagSDA_RECORD(std::string n, int k, std::string d = {}, int l = 0, const tagEDA_RECORD* r = nullptr)
        : name(std::move(n)), kind(k), description(std::move(d)), link(l), linked(r)
    {
    }
    std::string name;
    int kind;
    std::string description;
    int link;
    const tagEDA_RECORD* linked;
};

inline std::string SdaFile(const std::vector<tagSDA_RECORD>& records, UINT version = 0x200, int code = -71)
{
    std::string bytes;
    Put<int>(bytes, code);
    Put<UINT>(bytes, version);
    Put<int>(bytes, 0);
    Put<int>(bytes, static_cast<int>(records.size()));
    for (const tagSDA_RECORD& r : records) {
        Put<UINT>(bytes, 0x101);
        PutString(bytes, r.name);
        Put<int>(bytes, r.kind);
        PutString(bytes, r.description);
        Put<int>(bytes, r.link);
        if (r.linked != nullptr)
            PutRecord(bytes, *r.linked);
    }
    return bytes;
}

// A .DDT or .SDT: its head, then per record the label in a 12-byte key and the rest as given.
inline std::string ValuesFile(int recordSize, int count, const std::vector<std::pair<std::string, std::string>>& records)
{
    std::string bytes;
    Put<int>(bytes, recordSize);
    Put<int>(bytes, count);
    for (const auto& [label, rest] : records) {
        PutText(bytes, label, 12);
        bytes += rest;
    }
    return bytes;
}

inline std::string FloatBytes(float v)
{
    std::string bytes;
    Put<float>(bytes, v);
    return bytes;
}

// A local time of the test's time zone (Asia/Taipei).
inline time32_t Local(int ymd, int hour, int minute = 0)
{
    std::tm tm{};
    tm.tm_year = ymd / 10000 - 1900;
    tm.tm_mon = ymd / 100 % 100 - 1;
    tm.tm_mday = ymd % 100;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_isdst = -1;
    return static_cast<time32_t>(std::mktime(&tm));
}

inline std::vector<std::pair<time32_t, float>> Points(const CHisDataBuf& series)
{
    std::vector<std::pair<time32_t, float>> points;
    for (int i = 0; i < series.GetCount(); ++i) {
        tagESTDATA r;
        std::memcpy(&r, series.GetAt(i), sizeof r);
        points.emplace_back(r.time, r.value);
    }
    return points;
}

class SelfDataFixture : public ExtDataFixture {
protected:
    void SetUp() override
    {
        ExtDataFixture::SetUp();
        std::filesystem::create_directories(Folder());
        m_sets.SetFolder(Folder());
    }
    std::string Folder() const { return UserFolder() + "SelfData/"; }
    std::string SdaPath() const { return Folder() + "SELFDATA.SDA"; }
    CSelfDataDefine& MakeSet(const std::string& name, int kind)
    {
        CSelfDataDefine* set = m_sets.CreateSet(name, kind);
        EXPECT_NE(set, nullptr) << name;
        return *set;
    }

    // What the set's files hold, read by a set of its own (the security's series for kind 2).
    std::vector<std::pair<time32_t, float>> StoredPoints(const CSelfDataDefine& like, const StkHandle& stk = nullptr)
    {
        CSelfDataDefine fresh;
        fresh.m_strName = like.m_strName;
        fresh.SetKind(like.GetKind());
        fresh.SetFolder(Folder());
        fresh.LoadData(stk);
        return Points(fresh.m_Series);
    }
    std::vector<std::pair<std::string, float>> StoredNumbers(const CSelfDataDefine& like)
    {
        CSelfDataDefine fresh;
        fresh.m_strName = like.m_strName;
        fresh.SetFolder(Folder());
        fresh.LoadData(nullptr);
        std::vector<std::pair<std::string, float>> numbers;
        for (const tagSDZSZ_DATA& entry : fresh.m_aNumbers) numbers.emplace_back(entry.stk->GetStkLabel(), entry.value);
        return numbers;
    }

    CSelfDataManage m_sets;
};
