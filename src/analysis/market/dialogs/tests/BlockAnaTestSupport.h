// What the block-analysis tests share: a temporary User folder, securities whose last price is
// the value the formula "DYNAINFO(7)" gives (a security without a price is left out, so it has
// no value), blocks of them, and little-endian pieces of hand-made files.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "Wfl/tests/RunnerFixture.h"
#include "analysis/market/dialogs/BlockAnaManage.h"
#include "app/GlobalSettings.h"
#include "foundation/ProgramObject.h"
#include "foundation/tests/TestFolder.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "settings/OptionSlots.h"

namespace blkanatest {

constexpr float kNo = kBlockAnaNoValue;

template <class T>
void PutLe(std::string& bytes, T value)
{
    // The bytes are the value's own memory, so T decides the width: a short adds two bytes and a
    // float four. Give the argument the field's exact type, or each later field of the file
    // shifts.
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

inline std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that can't be opened reads as an empty string, since the iterator is at its end from
    // the start.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    // The stream is a temporary, closed at the end of the statement, so the bytes are written out
    // before a test opens the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class CBlockAnaTest : public ::testing::Test {
protected:
    CBlockAnaTest()
    {
        m_manage.SetFolder(m_dir.Path() + "/");
        SetOptionValue(EOption::SkipSuspended, 1);
        // The runner keeps a plain pointer to this fixture's data, so the destructor has to take
        // it back.
        CFncRunner::SetDefaultServices(&m_data, nullptr);
        GetRecordingUiSink().Clear();
        GetRecordingUiSink().SetCancelled(false);
    }
    ~CBlockAnaTest() override
    {
        // This runs before the members are destroyed, so the runner doesn't keep pointing to
        // m_data after it is gone.
        CFncRunner::SetDefaultServices(nullptr, nullptr);
        GetRecordingUiSink().SetCancelled(false);
    }

    // A security whose value is price (kNo: none); weight is its finance value 1.
    StkHandle AddStk(float price, float weight = 0)
    {
        auto stk = std::make_shared<CStk>();
        stk->SetMarketIndex(m_markets.IndexOf("TW"));
        // Codes follow the number of securities made so far: the first is 1000, the third 1002.
        // That keeps the labels used as history keys distinct.
        stk->SetCode(std::to_string(1000 + m_stocks.size()));
        // A last price of 0 is how a security has no price; kNo itself is never stored.
        stk->GetReport().fLast = price == kNo ? 0 : price;
        tagFINANCE_DATA finance{};
        finance.fValue[0] = weight;
        stk->SetFinance(finance);
        m_data.AddStock(stk);
        m_data.histories[{stk->GetStkLabel(), 8}] = wfltest::MakeDayBars(30);
        m_stocks.push_back(stk);
        return stk;
    }
    // A block of new securities with those values (and weights).
    CStkBlock* AddBlock(const std::string& name, const std::vector<float>& values, const std::vector<float>& weights = {})
    {
        auto& block = m_blocks.emplace_back(std::make_unique<CStkBlock>(name, 0));
        // Weights may be shorter than values. With three values and one weight, the second and
        // third securities get weight 0.
        for (size_t i = 0; i < values.size(); ++i)
            block->AddStk(AddStk(values[i], i < weights.size() ? weights[i] : 0), false);
        // The pointer stays good when further blocks are added, because the vector moves only the
        // unique_ptr and not the block.
        return block.get();
    }
    std::vector<CStkBlock*> Blocks() const
    {
        std::vector<CStkBlock*> blocks;
        for (const auto& block : m_blocks) blocks.push_back(block.get());
        return blocks;
    }
    // A compiled column of the formula.
    CBlockAnaDefine* AddColumn(const std::string& name, int statistic, const std::string& formula = "X:DYNAINFO(7);",
                               int topCount = 0)
    {
        auto* define = new CBlockAnaDefine(name, statistic);
        // The formula and the count are filled in before CompileAll, which also compiles the
        // columns added earlier.
        define->m_strFormula = formula;
        define->m_nTopCount = topCount;
        m_manage.Add(define);
        m_manage.CompileAll();
        return define;
    }
    float BlockValue(int row, int column) const
    {
        // The row counts in the manager's own list, which need not follow the order of m_blocks.
        return m_manage.GetBlocks()[static_cast<size_t>(row)].fValues[static_cast<size_t>(column)];
    }
    static std::vector<std::string> Boxes()
    {
        std::vector<std::string> texts;
        for (const auto& call : GetRecordingUiSink().Calls())
            if (call.kind == CRecordingUiSink::Kind::MessageBox) texts.push_back(call.text);
        return texts;
    }

    // Declared first, so the options exist before the other members and outlive them.
    CInstalledObject<CGlobalSettings> m_settings;  // the options
    CTestFolder m_dir;
    wfltest::CFakeMarkets m_markets;
    wfltest::CFakeDataProvider m_data;
    std::vector<StkHandle> m_stocks;
    std::vector<std::unique_ptr<CStkBlock>> m_blocks;
    CBlockAnaManage m_manage;
};

}  // namespace blkanatest
