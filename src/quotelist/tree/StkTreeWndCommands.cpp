// The workspace tree's commands on the item last selected or right-clicked: user categories,
// blocks, their names, short codes, memos, frequently used marks, members and text files,
// automatic-block updates and new custom indices.
#include <cctype>

#include "BaseObject/AutoBlockUpdater.h"
#include "BaseObject/BlockListLink.h"
#include "BaseObject/CustomIndexEditor.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "BaseObject/StkType_V6.h"
#include "app/WindowOpeners.h"
#include "analysis/market/InputTextsDlg.h"
#include "foundation/FileMessages.h"
#include "foundation/StdStringHelpers.h"
#include "platform/base/File.h"
#include "platform/base/FileException.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/FileDialog.h"
#include "quotelist/tree/StkTreeWnd.h"
#include "res/BlockTreeRes.h"
#include "settings/InputDlg.h"

namespace {

// Compared with an item's label in OnNewBlock to tell that the new block goes into the custom
// category.
constexpr const char* kCustomTypeText = "自選股";
constexpr const char* kCustomBlockPrefix = "自選";
constexpr const char* kCustomBlockReminder = "注意:自選股板塊名稱必須以\"自選\"開頭";
// Block kinds that decide in OnBlockMemo which category's list is saved.
constexpr int kSystemBlockKind = 33;
constexpr int kCustomBlockKind = 34;
constexpr const char* kTextFilter = "文字格式檔案(*.TXT)|*.TXT||";

// The text the user typed into the shared input dialog; false when cancelled.
bool AskText(const std::string& title, const std::string& prompt, std::string& text, bool nameCheck)
{
    CInputDlg dlg;
    dlg.SetTitle(title);
    dlg.SetPrompt(prompt);
    // The incoming text is the dialog's first value, and it is overwritten only on OK, so a
    // cancelled call leaves the caller's string as it was.
    dlg.SetText(text);
    dlg.SetNameCheck(nameCheck);
    if (dlg.DoModal() != IDOK) return false;
    text = dlg.GetText();
    return true;
}

std::string Formatted(UINT id, const std::string& name)
{
    // The resource string serves as a format with one string argument, so each id passed here
    // needs a text that takes exactly one name.
    return FormatStdString(LoadResString(id).c_str(), name.c_str());
}

bool AskYes(const std::string& question)
{
    return AfxMessageBox(question, MB_YESNO) == IDYES;
}

// The list showing the block reloads, then the members are stored (the user confirmed already).
void StoreMembers(CStkBlock& block)
{
    if (CBlockListLink* link = GetBlockListLink()) link->OnBlockChanged(&block);
    block.Save(true);
}

}  // namespace

// Null for a category, the user root or no item at all: GetTreeKind gives kNoItem, 0, for a null
// handle, which is below kMarketBlock, so GetItemData is not reached.
CStkBlock* CStkTreeWnd::CurrentBlock() const
{
    return GetTreeKind(m_hCurItem) >= kMarketBlock ? reinterpret_cast<CStkBlock*>(GetItemData(m_hCurItem)) : nullptr;
}

void CStkTreeWnd::OnNewType()
{
    std::string name = "新分類";
    // The current item only has to exist; its kind doesn't matter, as a new category goes under
    // the user root through AddTypeItem.
    if (m_hCurItem == nullptr || !AskText("分類名稱", "新建分類:", name, true)) return;
    CStkType* type = GetStkData()->NewUserType(name);
    if (type == nullptr) {
        AfxMessageBox(LoadResString(IDS_TREE_NAME_EXISTS));
        return;
    }
    AddTypeItem(type);
}

void CStkTreeWnd::OnRemoveType()
{
    CStkType* type = GetTreeKind(m_hCurItem) == kUserType ? TypeOf(m_hCurItem) : nullptr;
    if (type == nullptr || !AskYes(Formatted(IDS_TREE_REMOVE_TYPE, GetItemText(m_hCurItem)))) return;
    // The handle is copied because m_hCurItem is cleared before the item is deleted.
    const HTREEITEM hItem = m_hCurItem;
    // The list is told while the category still exists; the null block stands for the category as
    // a whole.
    if (CBlockListLink* link = GetBlockListLink()) link->OnBlockRemoving(type, nullptr);
    if (!GetStkData()->DeleteUserType(type)) return;
    // After the deletion the pointer is only compared, not followed. The block goes as well,
    // because HandleSelection stores it together with its category.
    if (m_pSelType == type) {
        m_pSelType = nullptr;
        m_pSelBlock = nullptr;
    }
    // Must come before DeleteItem: removing the selected item makes the control select another,
    // and HandleSelection then stores that one in m_hCurItem. Clearing afterwards would lose it.
    m_hCurItem = nullptr;
    DeleteItem(hItem);
}

void CStkTreeWnd::OnRenameType()
{
    CStkType* type = GetTreeKind(m_hCurItem) == kUserType ? TypeOf(m_hCurItem) : nullptr;
    if (type == nullptr) return;
    std::string name = type->GetName();
    if (!AskText("分類名稱", Formatted(IDS_TREE_RENAME_PROMPT, name), name, true)) return;
    // The label is read back from the category rather than taken from the typed text, so the tree
    // shows the name the store holds.
    if (GetStkData()->RenameUserType(type, name)) SetItemText(m_hCurItem, type->GetName().c_str());
}

void CStkTreeWnd::OnNewBlock()
{
    const int kind = GetTreeKind(m_hCurItem);
    // Only category items may pass. The user root, 7, lies just above kUserType, 6, and is turned
    // away, since its null data would give no category to add to.
    if (kind < kMarketType || kind > kUserType) return;
    CStkType* type = TypeOf(m_hCurItem);
    const std::string itemText = GetItemText(m_hCurItem);
    const bool custom = itemText == kCustomTypeText;
    std::string name = custom ? kCustomBlockPrefix : "新板塊";
    const std::string prompt = custom ? kCustomBlockReminder : Formatted(IDS_TREE_NEW_BLOCK_PROMPT, itemText);
    if (!AskText("新名稱", prompt, name, true)) return;
    // rfind with position 0 can match only at the start, so \"自選A\" passes while \"A自選\" gives
    // npos and is refused with the reminder.
    if (custom && name.rfind(kCustomBlockPrefix, 0) != 0) {
        AfxMessageBox(kCustomBlockReminder);
        return;
    }
    CStkBlock* block = type->AddBlock(name);
    if (block == nullptr) return;
    // The tree is changed only after the category has made the block. InsertBlockUnder finds the
    // parent by category pointer, and the current item is then opened to show the new child.
    InsertBlockUnder(type, block);
    Expand(m_hCurItem, TVE_EXPAND);
}

void CStkTreeWnd::OnRenameBlock()
{
    CStkBlock* block = CurrentBlock();
    if (block == nullptr) return;
    std::string name = GetItemText(m_hCurItem);
    if (!AskText("板塊名稱", Formatted(IDS_TREE_RENAME_PROMPT, name), name, true)) return;
    // The name is looked up across the store, not just in this block's category, before the
    // category is asked to rename.
    if (GetStkData()->FindBlockByName(name) != nullptr) {
        AfxMessageBox(kSameBlockNameText);
        return;
    }
    if (name == block->GetName() || !TypeOf(GetParentItem(m_hCurItem))->RenameBlock(block, name)) return;
    SetItemText(m_hCurItem, block->GetName().c_str());
    // The selection is handled again so that the notify window, and in the workspace tree the
    // quote list, are told after the name has changed.
    if (const HTREEITEM hSelected = GetSelectedItem()) HandleSelection(hSelected);
}

void CStkTreeWnd::OnShortCode()
{
    CStkBlock* block = CurrentBlock();
    if (block == nullptr) return;
    std::string code = block->GetShortCode();
    if (!AskText("板塊快捷碼", Formatted(IDS_TREE_SHORT_CODE_PROMPT, block->GetName()), code, false)) return;
    // The cast to unsigned char is needed: toupper is undefined for negative values, which bytes
    // of non-ASCII text have where char is signed.
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Only a CStkType_V6 category takes a short code; for any other the cast gives null and the
    // typed code is dropped.
    if (auto* type = dynamic_cast<CStkType_V6*>(TypeOf(GetParentItem(m_hCurItem)))) type->SetBlockCode(block, code);
}

void CStkTreeWnd::OnRemoveBlock()
{
    CStkBlock* block = CurrentBlock();
    if (block == nullptr || !AskYes(Formatted(IDS_TREE_REMOVE_BLOCK, GetItemText(m_hCurItem)))) return;
    CStkType* type = TypeOf(GetParentItem(m_hCurItem));
    // Read before the deletion, while the category can still be asked about a living block.
    const bool current = type->GetCurrentBlock() == block;
    // The list hears of the removal first, so it can let go of the block before DeleteBlock. If
    // that call fails, the item and the stored selection stay.
    if (CBlockListLink* link = GetBlockListLink()) link->OnBlockRemoving(type, block);
    if (!type->DeleteBlock(block)) return;
    if (m_pSelBlock == block) m_pSelBlock = nullptr;
    if (current) type->SetCurrentBlock(nullptr);
    const HTREEITEM hItem = m_hCurItem;
    // Cleared ahead of DeleteItem for the same reason as in OnRemoveType: the control may pick a
    // new item during the call.
    m_hCurItem = nullptr;
    DeleteItem(hItem);
}

void CStkTreeWnd::OnToggleHot()
{
    if (CStkBlock* block = CurrentBlock()) {
        GetStkData()->SetHotBlock(block, !block->IsHot(), true);
        // No item text changes; the repaint makes OnCustomDraw ask IsHot again and recolour the
        // block.
        Invalidate();
    }
}

void CStkTreeWnd::OnClearBlock()
{
    CStkBlock* block = CurrentBlock();
    if (block == nullptr || !AskYes("是否清空 " + block->GetName() + " 板塊?")) return;
    // Clears the members in memory first; StoreMembers then reloads the list and saves the emptied
    // block.
    block->ClearStks();
    StoreMembers(*block);
}

void CStkTreeWnd::OnImportText()
{
    CStkBlock* block = CurrentBlock();
    if (block == nullptr) return;
    CFileDialog dlg(TRUE, "TXT", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kTextFilter, this);
    if (dlg.DoModal() != IDOK) return;
    // A failed import ends here, so neither the list reload nor the save takes place.
    if (!block->ImportText(dlg.GetPathName())) {
        ShowFileException(CFileException(CFileException::genericException, -1, dlg.GetPathName()), dlg.GetPathName());
        return;
    }
    StoreMembers(*block);
}

void CStkTreeWnd::OnExportText()
{
    const CStkBlock* block = CurrentBlock();
    if (block == nullptr) return;
    // Suggests the block's name as file name, so a block called A is offered as A.TXT.
    const std::string fileName = block->GetName() + ".TXT";
    CFileDialog dlg(FALSE, "TXT", fileName.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST, kTextFilter,
                    this);
    if (dlg.DoModal() == IDOK) ExportText(*block, dlg.GetPathName());
}

void CStkTreeWnd::OnBlockMemo()
{
    CStkBlock* block = CurrentBlock();
    if (block == nullptr) return;
    CInputTextsDlg dlg(this);
    dlg.SetTitle("板塊備忘錄");
    dlg.SetText(block->m_strMemo);
    if (dlg.DoModal() != IDOK) return;
    block->m_strMemo = dlg.GetText();
    // The memo is stored with the list of the category that keeps the block.
    CStkData* store = GetStkData();
    // Kind 34 belongs to the custom category and kind 33 to the system one. Any other kind gives a
    // null owner, for which the cast below is null too and no list is saved.
    CStkType* owner = block->GetKind() == kCustomBlockKind ? store->GetCustomType()
                      : block->GetKind() == kSystemBlockKind ? store->GetSystemType()
                                                             : nullptr;
    if (auto* list = dynamic_cast<CStkType_V6*>(owner)) list->SaveList();
}

void CStkTreeWnd::OnUpdateAutoBlock()
{
    CAutoBlockUpdater* updater = CAutoBlockUpdater::Get();
    CStkBlock* block = CurrentBlock();
    // A request made during a running update is ignored, not put off.
    if (updater == nullptr || block == nullptr || updater->IsBusy()) return;
    updater->Queue(block);
    updater->StartAutoBlockUpdate();
}

void CStkTreeWnd::OnUpdateAllAutoBlocks()
{
    CAutoBlockUpdater* updater = CAutoBlockUpdater::Get();
    const CStkData* store = GetStkData();
    if (updater == nullptr || store == nullptr || updater->IsBusy()) return;
    bool queued = false;
    for (int i = 0; i < store->GetTypeCount(); ++i) {
        const CStkType* type = store->GetType(i);
        if (type->GetKind() != STK_TYPE_CUSTOM && type->GetKind() != STK_TYPE_CATEGORY) continue;
        for (int j = 0; j < type->GetBlockCount(); ++j) {
            CStkBlock* block = type->GetBlock(j);
            // A block is queued only when it has update flags and also a condition to screen by;
            // blocks failing either test are passed over.
            if (updater->GetAutoUpdateFlags(*block) == 0 || !updater->HasCondition(*block)) continue;
            updater->Queue(block);
            queued = true;
        }
    }
    // The update starts once, after all blocks are queued, and not at all when none qualified.
    if (queued) updater->StartAutoBlockUpdate();
}

void CStkTreeWnd::OnNewCustomIndex()
{
    CCustomIndexEditor* editor = CCustomIndexEditor::Get();
    CStkData* store = GetStkData();
    // Leaving the editor without a new index ends the command before the quote list is touched.
    if (editor == nullptr || store == nullptr || !editor->EditNewIndex()) return;
    const int bound = MarketCategoryBound(*store);
    // The bound is itself the position of the custom-index category, so it is valid only while
    // below the type count. The first block of that category is then shown.
    CStkType* type = bound < store->GetTypeCount() ? store->GetType(bound) : nullptr;
    if (type == nullptr || type->GetBlockCount() == 0) return;
    if (CWindowOpeners* openers = CWindowOpeners::Get()) openers->ActivateQuoteList();
    if (CBlockListLink* list = GetBlockListLink()) list->SelectBlock(type, type->GetBlock(0));
}

bool CStkTreeWnd::ExportText(const CStkBlock& block, const std::string& path)
{
    try {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        std::string text;
        // The whole text is built before writing: labels A and B give \"A\\r\\nB\\r\\n\". An empty
        // block skips the write but still creates the file, with nothing in it.
        for (const StkHandle& stk : block.GetStks()) text += stk->GetStkLabel() + "\r\n";
        if (!text.empty()) file.Write(text.data(), static_cast<UINT>(text.size()));
        // Closed inside the try, so an error raised on closing is also reported and returns false
        // instead of escaping from the destructor's path.
        file.Close();
    } catch (const CException& e) {
        ShowFileRWError(e, path, FALSE);
        return false;
    }
    return true;
}
