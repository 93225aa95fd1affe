// What the custom index editor's tests share: a store over a temporary installation with four
// listed stocks, the system blocks, a user block "電子" that also holds a custom index, and the
// saved user index AA01 over two of the stocks; the editor run modally with a test's work.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkType.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "datamanager/CustomIndex.h"
#include "datamanager/CustomIndexStkItem.h"
#include "datamanager/dialogs/CustomIndexDlg.h"
#include "datamanager/dialogs/tests/SavedIndex.h"
#include "platform/base/File.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/ui/Dialog.h"
#include "res/DataManagerDialogRes.h"

class EditorFixture : public ::testing::Test {
protected:
    explicit EditorFixture(std::vector<tagMARKET_INFO> rows = StandardRows()) : m_store(m_install, std::move(rows))
    {
        CStkMarket& tw = m_store.Market("TW");
        for (const auto& [code, name] : {std::pair{"2330", "台積電"}, {"1101", "台泥"}, {"2002", "中鋼"}, {"2317", "鴻海"}})
            m_store->AddStk(&tw, code, name, {});
        m_store->CreateSystemTypes();
        m_store->LoadSystemBlocks();
        m_store->LoadCategoryBlocks();  // no category file: only the section name
        CStkType* watch = m_store->NewUserType("觀察");
        m_pBlock = watch->AddBlock("電子");
        for (const char* label : {"TW2317", "TW2330", "TW1101"}) m_pBlock->AddStk(Stk(label), true);
        m_pIndex = AddIndex("AA01", {"TW2330", "TW1101"});
        m_pBlock->AddStk(m_pIndex->m_pStk, true);
        GetRecordingUiSink().Clear();
    }
    ~EditorFixture() override { CDialog::SetModalHook({}); }

    StkHandle Stk(const char* label) { return m_store->FindStkById(label); }
    // A saved user index over the members, registered with the store.
    CCustomIndex* AddIndex(const std::string& code, const std::vector<const char*>& members)
    {
        return AddSavedIndex(*m_store, code, members);
    }
    std::string FilePath(const std::string& code) const { return m_install.BlockFolder() + code + ".CBK"; }
    static std::string Read(const std::string& path)
    {
        std::string bytes;
        CFile::ReadAll(path, bytes, 1 << 20);
        return bytes;
    }

    // The editor on the index (a new one when index is null) with work as the modal hook.
    INT_PTR Run(CCustomIndex* index, const std::function<void(CCustomIndexDlg&)>& work)
    {
        CCustomIndexDlg dlg;
        if (index) {
            dlg.SetIndex(*index);
        } else {
            auto made = std::make_unique<CCustomIndex>();
            made->Reset(0, 0);
            dlg.SetNewIndex(std::move(made));
        }
        CDialog::SetModalHook([&](CDialog& shown) {
            if (&shown == &dlg)
                work(dlg);
            else if (m_answer)
                m_answer(shown);
        });
        const INT_PTR result = dlg.DoModal();
        CDialog::SetModalHook({});
        return result;
    }

    CTempInstall m_install;
    CTestStore m_store;
    // Answers the dialogs that the editor opens (the pickers, the weight input).
    std::function<void(CDialog&)> m_answer;
    CStkBlock* m_pBlock = nullptr;  // 電子: 2317, 2330, 1101 and AA01
    CCustomIndex* m_pIndex = nullptr;
};
