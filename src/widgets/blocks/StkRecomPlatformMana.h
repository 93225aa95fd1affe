// CStkRecomPlatformMana: the dialog "薦股平台管理" that keeps the set of monitored blocks: the list
// shows the blocks' names in order; "新增" adds the blocks chosen in the multi-block picker (each
// once), "移除" removes the selected one, "修改" edits the whole set in the picker. The caller
// gives the set before DoModal and takes it back after IDOK; the blocks are the store's and must
// outlive the dialog. User-interface thread only.
#pragma once

#include <vector>

#include "platform/ui/ListBox.h"
#include "settings/pickers/PickedList.h"
#include "widgets/OkCancelDlg.h"

class CStkBlock;

class CStkRecomPlatformMana : public COkCancelDlg {
public:
    explicit CStkRecomPlatformMana(CWnd* pParentWnd = nullptr);

    void SetBlocks(std::vector<CStkBlock*> blocks) { m_blocks = CPickedList<CStkBlock*>(std::move(blocks)); }
    const std::vector<CStkBlock*>& GetBlocks() const { return m_blocks.Items(); }

    BOOL OnInitDialog() override;
    void OnAdd();
    void OnRemove();
    void OnModify();

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    DECLARE_MESSAGE_MAP()

    // The picker's answer, or nothing when it was cancelled.
    bool Pick(std::vector<CStkBlock*>& blocks);
    void ShowBlocks();

    CListBox m_list;
    CPickedList<CStkBlock*> m_blocks;
};
