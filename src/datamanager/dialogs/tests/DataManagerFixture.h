// What the data manager's sheet tests share: a store over a temporary installation with the
// market TW (no configuration: the user's own), TF (configured, not custom), a market XX without
// classes and the custom-index market with the index AA01; TW's block files of the four kinds
// open in its data folder; the sheet run modally with a test's work on one of its pages.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkType.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "app/tests/FakeWindowOpeners.h"
#include "datamanager/CustomIndex.h"
#include "datamanager/CustomIndexStkItem.h"
#include "datamanager/dialogs/DataManager.h"
#include "datamanager/dialogs/DataManagerState.h"
#include "datamanager/dialogs/tests/SavedIndex.h"
#include "history/HisBarStore.h"
#include "history/HisClean.h"
#include "history/HisMarketFiles.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/ui/Dialog.h"

class CCountingOpeners : public CFakeWindowOpeners {
public:
    void BroadcastReload(bool, const StkHandle&) override { ++reloads; }
    int reloads = 0;
};

inline std::vector<tagMARKET_INFO> DataManagerRows()
{
    std::vector<tagMARKET_INFO> rows = StandardRows();
    rows.insert(rows.end() - 1, MakeMarketRow("XX", "自選", "", ""));
    return rows;
}

class DataManagerFixture : public ::testing::Test {
protected:
    DataManagerFixture() : m_store(m_install, DataManagerRows())
    {
        CStkMarket& tw = m_store.Market("TW");
        for (const auto& [code, name] : {std::pair{"2330", "台積電"}, {"1101", "台泥"}, {"2002", "中鋼"}})
            m_store->AddStk(&tw, code, name, {});
        m_store->CreateSystemTypes();
        m_store->LoadSystemBlocks();
        m_files = std::make_shared<CHisMarketFiles>(tw, m_install.DataFolder() + "TW");
        std::filesystem::create_directories(m_install.DataFolder() + "TW");
        tw.SetHisFiles(m_files);
        for (int file = 0; file < 4; ++file) m_files->Files().Open(file);
        AddIndex("AA01", {"TW2330", "TW1101"});
        SetDataManagerDataChanged(false);
        GetRecordingUiSink().Clear();
    }
    ~DataManagerFixture() override
    {
        CDialog::SetModalHook({});
        m_store.Market("TW").SetHisFiles(nullptr);
        GetRecordingUiSink().SetMessageBoxAnswer(0);
        GetRecordingUiSink().Clear();
    }

    StkHandle Stk(const char* label) { return m_store->FindStkById(label); }
    // Stores the records as they are into the security's entry of the kind, replacing what it held.
    template <class Record>
    static void Store(CStk& stk, int kind, const std::vector<Record>& records)
    {
        const int size = static_cast<int>(sizeof(Record));
        ASSERT_EQ(SaveHisData(stk, records.data(), 1, kind, HIS_SAVE_REPLACE, size, 0, 0, 0), 1);
        ASSERT_EQ(ReplaceStoredRecords(stk, records.data(), static_cast<int>(records.size()), kind, 0, size),
                  static_cast<int>(records.size()));
    }
    CCustomIndex* AddIndex(const std::string& code, const std::vector<const char*>& members)
    {
        CCustomIndex* kept = AddSavedIndex(*m_store, code, members);
        if (CStkBlock* indices = m_store->GetSystemType()->GetBlock(kIndexSystemBlock)) indices->AddStk(kept->m_pStk, true);
        return kept;
    }
    std::string IndexFile(const std::string& code) const { return m_install.BlockFolder() + code + ".CBK"; }

    // The sheet with the page of the given index in front, work done on it; closed afterwards
    // (the opener's reloads follow). Dialogs the page opens go to nested.
    template <class Page>
    void OnPage(int index, const std::function<void(Page&)>& work, const std::function<void(CDialog&)>& nested = {})
    {
        CDataManager sheet("自定義指數和市場", nullptr, static_cast<UINT>(index), &*m_store);
        CDialog::SetModalHook([&](CDialog& shown) {
            if (&shown != &sheet) {
                if (nested) nested(shown);
                return;
            }
            auto* page = dynamic_cast<Page*>(sheet.GetActivePage());
            ASSERT_NE(page, nullptr);
            work(*page);
        });
        sheet.DoModal();
        CDialog::SetModalHook({});
        sheet.BroadcastChanges();
    }

    static std::vector<std::string> Messages()
    {
        std::vector<std::string> texts;
        for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
            if (call.kind == CRecordingUiSink::Kind::MessageBox || call.kind == CRecordingUiSink::Kind::Question)
                texts.push_back(call.text);
        return texts;
    }

    CFuturesInstall m_install;
    CTestStore m_store;
    std::shared_ptr<CHisMarketFiles> m_files;
    CCountingOpeners m_openers;
};
