// CConditionGroupDlg: edits a named combined condition (dialog 360, "條件組合"): its name, whether
// its groups must all hold, each group's AND/OR and look-back window, and the conditions of each
// group, picked and edited in the formula picker (CSeleFmlDlg). It works on its own copy and
// writes it into the condition handed in only on OK, once the name is a free file name and no
// group is empty. User-interface thread only.
#pragma once

#include <memory>
#include <string>

#include "screening/explore/CndTreeCtrl.h"
#include "widgets/OkCancelDlg.h"

class CCombineCondition;
class CCondition;
class CConditionGroup;

class CConditionGroupDlg : public COkCancelDlg {
public:
    explicit CConditionGroupDlg(CWnd* pParent = nullptr);
    ~CConditionGroupDlg() override;

    // Before DoModal: the condition edited, which takes the result on OK.
    void SetCondition(CCombineCondition& condition);
    const CCombineCondition* GetWorking() const { return m_pWorking.get(); }
    CCndTreeCtrl& GetTree() { return m_tree; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnNewCondition();
    void OnModifyCondition();
    void OnRemove();
    void OnGroupAnd();
    void OnGroupOr();
    void OnNewGroup();
    void OnResetGroup();
    void OnMore();
    void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);

private:
    DECLARE_MESSAGE_MAP()

    // The picker on the condition; TRUE on OK, the condition then holds the choice.
    BOOL PickCondition(CCondition& condition);
    void SetGroupJoin(int matchAll);
    // The group's window from the edits; FALSE (64329) when it ends before it starts.
    BOOL ReadWindow(int& from, int& to);
    void ShowCurrent();
    bool IsFreeName(const std::string& name) const;

    std::string m_strName;
    int m_nWindowFrom = 0;
    int m_nWindowTo = 0;
    int m_nGroupMode = 0;  // 0: every group must hold
    HTREEITEM m_hCurrentItem = nullptr;
    CCombineCondition* m_pTarget = nullptr;
    std::unique_ptr<CCombineCondition> m_pWorking;
    CConditionGroup* m_pCurrentGroup = nullptr;
    CCondition* m_pCurrentCondition = nullptr;
    BOOL m_bGroupSelected = TRUE;
    BOOL m_bExpanded = TRUE;
    int m_nFullHeight = 0;
    CCndTreeCtrl m_tree;
};
