// What the self-defined data tests share: the extended-data fixture's store (TW2330, TW1101,
// TW2317) and formula library, a set of sets whose files lie in User/SelfData, and the bytes
// of hand-made SELFDATA.SDA records and value files.
#pragma once

#include <filesystem>
#include <string>
#include <utility>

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

    CSelfDataManage m_sets;
};
