// CExtDataManageModel: what the extended-data manager does with the program's set, without a
// window: the rows of one mode (the 13 fixed items, or the horizontal statistics items from
// index 13), their texts, and the manager's commands (rename, new, change, remove, update, full
// update, reserved count, the sync and only-after settings) with their questions. The
// definition dialog, the computation, the removal of the extended-data files and the reload
// broadcast are the actions it is given, so the dialog runs the program's and tests their own.
// The set is saved on Close only after a change. User-interface thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Clock.h"

class CExtDataDefine;
class CExtDataManage;

struct tagEXTDATA_ACTIONS {
    // The definition dialog on the item in the mode; true on OK (the item then holds it).
    std::function<bool(CExtDataDefine& item, bool extended)> edit;
    std::function<bool(CExtDataDefine& item)> compute;
    // Deletes every market's extended-data history file.
    std::function<void()> resetFiles;
    std::function<void()> reload;
    // A one-line input (prompt, text in and out); true on OK.
    std::function<bool(const std::string& prompt, std::string& text)> input;
};

class CExtDataManageModel {
public:
    static constexpr int kMaxStatItems = 256;
    static constexpr int kOnlyAfterDays = 10;

    CExtDataManageModel(CExtDataManage& set, bool extended, tagEXTDATA_ACTIONS actions);

    bool IsExtended() const { return m_bExtended; }
    bool IsChanged() const { return m_bChanged; }
    int GetRowCount() const;
    CExtDataDefine* GetRowItem(int row) const;
    // Column 0 "%2d.%s" (or "(空)"), column 1 the description.
    std::string GetRowText(int row, int column) const;
    // The reserved rows of the extended mode.
    bool IsReservedRow(int row) const;

    // "改名稱" / "新增": the selected row's name, or a new horizontal item.
    void RenameOrAdd(int row);
    // "修改": the definition of the row's item.
    void Modify(int row);
    // "移除": the selected rows' items reset, after the question; true when they were.
    bool Remove(const std::vector<int>& rows);
    // "更新": each selected row's item computed, each followed by the reload.
    void Update(const std::vector<int>& rows);
    // "全部更新".
    void UpdateAll();
    // "系統保留": the new reserved count asked for.
    void AskReserved();
    void SetReserved(int count);

    bool GetSync() const;
    void SetSync(bool on);
    bool GetOnlyAfter() const;
    time32_t GetOnlyAfterDate() const;
    // The flag and, while on, the start of the day picked.
    void SetOnlyAfter(bool on, time32_t picked);
    // "關閉": the set saved when it changed.
    void Close();

private:
    void AddStatItem();
    void ComputeAndReload(CExtDataDefine& item);
    bool AskYes(const std::string& text) const;

    CExtDataManage& m_set;
    bool m_bExtended;
    bool m_bChanged = false;
    tagEXTDATA_ACTIONS m_actions;
};
