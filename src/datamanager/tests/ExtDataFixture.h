// What the extended-data tests share: a store over a temporary installation (with its
// built-in blocks), a formula library holding "MA" (two parameters, the lines "MA1" and an
// unnamed one) and a set whose file lies in the installation's User folder; the bytes of
// hand-made EXTDATA.EDA files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/tests/MarketTestSupport.h"
#include "datamanager/ExtDataManage.h"
#include "datamanager/tests/CustomIndexFixture.h"
#include "formulas/Formula.h"
#include "formulas/FormulaResultItem.h"
#include "formulas/FormulaTree.h"
#include "foundation/ProgramObject.h"
#include "foundation/tests/TestFolder.h"

// One message box was shown since the sink was last cleared and it holds the text; none when the
// text is null.
inline void ExpectShownOnce(const char* text)
{
    const std::vector<std::string> shown = ShownMessages();
    if (text == nullptr) {
        EXPECT_TRUE(shown.empty());
        return;
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find(text), std::string::npos) << shown[0];
}

// One item record as a file may hold it; the fields a version lacks are left out.
struct tagEDA_RECORD {
    UINT version = 0x104;
    std::string name;
    int kind = 1;
    int minute = 0;
    UINT exclude = 0;
    std::string note;
    std::string formula;
    int type = 0;
    int line = 0;
    std::vector<float> params;
    int period = 8;
    int noData = 0;
    float defaultValue = 1.0f;
    int adjusted = 1;
    int method = 0;
    int ranking = 0;
    int reserved[3] = {0, 0, 0};
    std::string blocks;
};

inline void PutRecord(std::string& bytes, const tagEDA_RECORD& r)
{
    Put<UINT>(bytes, r.version);
    PutString(bytes, r.name);
    Put<int>(bytes, r.kind);
    Put<int>(bytes, r.minute);
    Put<UINT>(bytes, r.exclude);
    PutString(bytes, r.note);
    PutString(bytes, r.formula);
    if (!r.formula.empty()) {
        Put<int>(bytes, r.type);
        Put<int>(bytes, r.line);
        Put<int>(bytes, static_cast<int>(r.params.size()));
        for (float p : r.params) Put<float>(bytes, p);
    }
    Put<int>(bytes, r.period);
    if (r.version >= 0x102) Put<int>(bytes, r.noData);
    Put<float>(bytes, r.defaultValue);
    Put<int>(bytes, r.adjusted);
    Put<int>(bytes, r.method);
    Put<int>(bytes, r.ranking);
    if (r.version >= 0x103)
        for (int w : r.reserved) Put<int>(bytes, w);
    if (r.version > 0x100 || r.ranking != 0) PutString(bytes, r.blocks);
}

// The file: its head, the set's counts and the records (statistics count as the set keeps it).
inline std::string EdaFile(const std::vector<tagEDA_RECORD>& records, int reserved = 0, UINT version = 0x101,
                           int syncFixed = 0, int syncStat = 0, int code = -25)
{
    std::string bytes;
    Put<int>(bytes, code);
    Put<UINT>(bytes, version);
    if (version > 256) {
        Put<int>(bytes, syncFixed);
        Put<int>(bytes, syncStat);
    }
    const int count = static_cast<int>(records.size());
    Put<int>(bytes, reserved);
    Put<int>(bytes, 13);
    Put<int>(bytes, std::max(count - 13, 0));
    Put<int>(bytes, count);
    for (const auto& r : records) PutRecord(bytes, r);
    return bytes;
}

// count untouched items as the set writes them, the first reserved of them system items.
inline std::vector<tagEDA_RECORD> DefaultRecords(int count, int reserved = 0)
{
    std::vector<tagEDA_RECORD> records(static_cast<size_t>(count));
    for (int i = 0; i < reserved && i < count; ++i) records[static_cast<size_t>(i)].kind = 0;
    return records;
}

class ExtDataFixture : public CustomIndexFixture {
protected:
    void SetUp() override
    {
        CustomIndexFixture::SetUp();
        std::filesystem::create_directories(UserFolder());
        auto ma = std::make_unique<CFormula>();
        ma->m_strName = "MA";
        ma->m_nParamCount = 2;
        for (const char* line : {"MA1", ""}) {
            ma->m_aResults.push_back(std::make_unique<CFormulaResultItem>());
            ma->m_aResults.back()->m_strName = line;
        }
        m_ma = m_library->AddFormula(ma.release(), 0, FALSE);
        m_set.SetFolder(UserFolder());
        GetRecordingUiSink().Clear();
    }
    std::string UserFolder() const { return m_install.Path() + "/User/"; }
    std::string EdaPath() const { return UserFolder() + "EXTDATA.EDA"; }

    CInstalledObject<CFormulaTree> m_library;
    CFormula* m_ma = nullptr;
    CExtDataManage m_set;
};
