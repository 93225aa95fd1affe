/*
 * Fills a combo box with the blocks that may take fired securities, reads the choice back, and
 * asks for a sound file. The block pointer travels as item data, so a selection is matched by
 * pointer and not by name.
 */
#include "alerts/ui/AlertDialogParts.h"

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FileDialog.h"

namespace {

constexpr int kSystemOutputKind = 2;

bool IsOutputBlock(const CStkType& type, const CStkBlock& block)
{
    return (type.GetKind() == STK_TYPE_SYSTEM && block.GetKind() == kSystemOutputKind) || type.GetKind() == STK_TYPE_CUSTOM;
}

}  // namespace

void FillAlertOutputBlocks(CComboBox& box, const CStkBlock* selected)
{
    const CStkData* store = GetStkData();
    // Only the lists after the markets carry these kinds.
    for (int t = 0; store != nullptr && t < store->GetTypeCount(); ++t) {
        const CStkType* type = store->GetType(t);
        for (int b = 0; type != nullptr && b < type->GetBlockCount(); ++b) {
            CStkBlock* block = type->GetBlock(b);
            if (!IsOutputBlock(*type, *block)) continue;
            // AddString returns the row it used, which need not be the last in a sorted box, so
            // the data goes to that index.
            const int item = box.AddString(block->GetName().c_str());
            box.SetItemDataPtr(item, block);
            if (block == selected) box.SetCurSel(item);
        }
    }
}

CStkBlock* SelectedAlertBlock(const CComboBox& box)
{
    const int sel = box.GetCurSel();
    // A box without a selection reports a negative index, which must not reach GetItemDataPtr.
    return sel >= 0 ? static_cast<CStkBlock*>(box.GetItemDataPtr(sel)) : nullptr;
}

bool PickAlertSoundFile(CWnd* parent, std::string& path)
{
    CFileDialog chooser(TRUE, "*.WAV", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "聲音檔案(*.WAV)|*.WAV||", parent);
    if (chooser.DoModal() != IDOK) return false;
    path = chooser.GetPathName();
    return true;
}
