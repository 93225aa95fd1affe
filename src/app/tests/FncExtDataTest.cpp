// EXTDATA and ESTDATA in formulas over the program's data link: a fixed slot stored in the
// security's extended day records of the history store, read back by name or number, the
// bars after the last record filled by the item's rule, a slot never written giving nothing,
// and a horizontal statistics series of ESTDAY.HES laid on the day bars.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "FncStoreFixture.h"
#include "Wfl/UserDataSource.h"
#include "Wfl/ValueType.h"
#include "datamanager/ExtDataManage.h"
#include "datamanager/ExtDataUserSource.h"
#include "history/EstDayFile.h"
#include "history/HisBarStore.h"
#include "history/HisDataBuf.h"
#include "history/HisMarketFiles.h"
#include "history/StkExtData.h"

using namespace fnctest;

namespace {

constexpr int kExtDayKind = 20;
constexpr int kExtBlockFile = 3;

// The extended day record as the history store keeps it: its day and 13 slots.
struct tagEXT_RECORD {
    time32_t time;
    float value[13];
};
static_assert(sizeof(tagEXT_RECORD) == 56);

class FncExtData : public CFncStoreTest {
protected:
    FncExtData()
    {
        m_files = std::make_shared<CHisMarketFiles>(*m_market, m_dir / "TW");
        m_market->SetHisFiles(m_files);
        m_files->Files().Open(kExtBlockFile);
        EXPECT_TRUE(GetEstDayFile().Open(m_dir / "DATA/"));
        m_set.GetItem(0)->m_strName = "漲幅";
        m_set.GetItem(1)->m_strName = "空槽";
        m_set.GetItem(3)->m_strName = "預設";
        m_set.GetItem(3)->m_nNoDataMode = 1;
        m_set.GetItem(3)->m_fDefault = 9;
        auto* mean = new CExtDataDefine;
        mean->m_strName = "平均";
        mean->m_nKind = CExtDataDefine::kHorizontal;
        m_set.Add(mean);
        m_set.m_nStatCount = 1;
        m_set.PublishRules();
        SetUserDataSource(&m_source);
    }
    ~FncExtData() override
    {
        SetUserDataSource(nullptr);
        SetExtDataRules({});
        GetEstDayFile().Close();
        m_market->SetHisFiles(nullptr);
    }

    // Records on the days of bars first.. with slots 0 and 3 taking the values; slot 1 never
    // written.
    void StoreSlots(int first, const std::vector<float>& values)
    {
        std::vector<tagEXT_RECORD> records;
        for (size_t i = 0; i < values.size(); ++i) {
            tagEXT_RECORD r;
            std::memset(&r, 0xFF, sizeof r);
            r.time = WallDay(m_days[static_cast<size_t>(first) + i]);
            r.value[0] = r.value[3] = values[i];
            records.push_back(r);
        }
        SaveHisData(*m_stk, records.data(), static_cast<int>(records.size()), kExtDayKind, HIS_SAVE_REPLACE,
                    sizeof(tagEXT_RECORD), 0, 0, 0);
    }
    std::vector<const CDataArray*> Run(const std::string& source)
    {
        m_dayBars = Bars(8);
        m_stk->ClearHisCache();
        return RunOn(m_runner, source, *m_dayBars);
    }
    static std::vector<float> Tail(const CDataArray& line, int n)
    {
        std::vector<float> tail;
        for (int i = line.GetSize() - n; i < line.GetSize(); ++i) tail.push_back(line[i]);
        return tail;
    }

    std::shared_ptr<CHisMarketFiles> m_files;
    CExtDataManage m_set;
    CExtDataUserSource m_source{m_set};
    std::unique_ptr<CStkHisData> m_dayBars;
    CFncRunner m_runner;
};

TEST_F(FncExtData, AStoredFixedSlotIsReadByNameOrNumber)
{
    StoreSlots(kDays - 5, {1, 2, 3});
    const auto lines = Run("E1:EXTDATA('漲幅'); E2:EXTDATA(1); E3:EXTDATA('預設'); E4:EXTDATA('空槽'); E5:EXTDATA('沒有');");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]->GetFirstValid(), kDays - 5);
    EXPECT_EQ(Tail(*lines[0], 5), (std::vector<float>{1, 2, 3, 3, 3})) << "the last value goes on";
    EXPECT_EQ(lines[1]->GetFirstValid(), kDays - 5);
    EXPECT_EQ(Tail(*lines[1], 5), Tail(*lines[0], 5)) << "the number selects the first item";
    EXPECT_EQ(Tail(*lines[2], 5), (std::vector<float>{1, 2, 3, 9, 9})) << "the default value after the records";
    EXPECT_EQ(lines[3]->GetFirstValid(), -1) << "a slot never written";
    EXPECT_EQ(lines[4]->GetFirstValid(), -1) << "no item of that name";
}

TEST_F(FncExtData, AStatisticsSeriesIsLaidOnTheDayBars)
{
    CHisDataBuf series(sizeof(tagESTDATA), 0);
    for (int i : {kDays - 4, kDays - 2}) {
        const tagESTDATA record{static_cast<int>(WallDay(m_days[static_cast<size_t>(i)])), static_cast<float>(i)};
        series.InsertAt(series.GetCount(), &record, 1);
    }
    ASSERT_TRUE(GetEstDayFile().Write(&series, 0));
    const auto lines = Run("X:ESTDATA('平均'); Y:ESTDATA('漲幅');");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->GetFirstValid(), kDays - 4);
    const float a = kDays - 4, b = kDays - 2;
    EXPECT_EQ(Tail(*lines[0], 4), (std::vector<float>{a, kNoValue, b, kNoValue}));
    EXPECT_EQ(lines[1]->GetFirstValid(), -1) << "a fixed item is no statistics item";
}

}  // namespace
