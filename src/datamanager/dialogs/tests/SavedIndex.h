// A saved user index over some securities of the store, registered with it: what the editor's
// and the data manager's tests start from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseObject/StkData.h"
#include "datamanager/CustomIndex.h"
#include "datamanager/CustomIndexStkItem.h"

inline CCustomIndex* AddSavedIndex(CStkData& store, const std::string& code, const std::vector<const char*>& members)
{
    auto index = std::make_unique<CCustomIndex>();
    index->Reset(0, 0);
    index->m_strName = code;
    index->m_strDescription = "指數" + code;
    for (const char* label : members) index->AddMember(new CCustomIndexStkItem(store.FindStkById(label)), true);
    EXPECT_TRUE(index->Save());
    CCustomIndex* kept = index.get();
    store.AddCustomIndex(std::move(index));
    return kept;
}
