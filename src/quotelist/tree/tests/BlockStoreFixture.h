// The block trees' store: the standard markets (上市 with securities in its categories, 期貨,
// the custom index market 板塊指數), the system and custom categories, and two user categories
// with blocks. The block pickers' tests use it too.
#pragma once

#include <string>
#include <vector>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkType.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "platform/ui/TreeCtrl.h"

class CBlockStore {
public:
    CBlockStore() : m_store(m_install)
    {
        for (const auto& [code, name] : {std::pair{"2330", "台積電"}, {"1101", "台泥"}, {"2002", "中鋼"}, {"0050", "台灣50"}})
            Store().AddStk(&m_store.Market("TW"), code, name, {});
        Store().CreateSystemTypes();
        Store().LoadSystemBlocks();
        Store().LoadCategoryBlocks();  // no category file: only the section name "分類板塊"
        Store().GetCustomType()->AddBlock("自選一");
        CStkType* watch = Store().NewUserType("觀察");
        watch->AddBlock("半導體")->AddStk(Stk("TW2330"), true);
        watch->AddBlock("傳產");
        Store().NewUserType("空分類");
        GetRecordingUiSink().Clear();
    }

    CStkData& Store() { return *m_store; }
    StkHandle Stk(const char* label) { return Store().FindStkById(label); }
    CStkType* Type(const std::string& name) { return Store().FindTypeByName(name); }
    CStkBlock* Block(const std::string& type, const std::string& block) { return Type(type)->FindBlock(block, false); }

private:
    CTempInstall m_install;
    CTestStore m_store;
};

// The tree's items as "category: block,block" lines in tree order; a user category's line starts
// with the root's text and "/".
inline std::vector<std::string> Outline(const CTreeCtrl& tree)
{
    std::vector<std::string> lines;
    const auto addType = [&](HTREEITEM hType, const std::string& prefix) {
        std::string line = prefix + tree.GetItemText(hType) + ":";
        for (HTREEITEM h = tree.GetChildItem(hType); h != nullptr; h = tree.GetNextSiblingItem(h))
            line += (line.back() == ':' ? " " : ",") + tree.GetItemText(h);
        lines.push_back(line);
    };
    for (HTREEITEM hTop = tree.GetRootItem(); hTop != nullptr; hTop = tree.GetNextSiblingItem(hTop)) {
        if (tree.GetItemData(hTop) != 0) {
            addType(hTop, "");
            continue;
        }
        lines.push_back(tree.GetItemText(hTop) + "/");
        for (HTREEITEM h = tree.GetChildItem(hTop); h != nullptr; h = tree.GetNextSiblingItem(h))
            addType(h, tree.GetItemText(hTop) + "/");
    }
    return lines;
}

// The item whose text path ("觀察/半導體", a category alone, or "" for the user root) it is.
inline HTREEITEM FindTreeItem(const CTreeCtrl& tree, const std::string& path)
{
    HTREEITEM hLevel = tree.GetRootItem();
    HTREEITEM hFound = nullptr;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        hFound = nullptr;
        for (HTREEITEM h = hLevel; h != nullptr; h = tree.GetNextSiblingItem(h))
            if (tree.GetItemText(h) == part) hFound = h;
        if (hFound == nullptr || slash == std::string::npos) return hFound;
        hLevel = tree.GetChildItem(hFound);
        start = slash + 1;
    }
    return hFound;
}
