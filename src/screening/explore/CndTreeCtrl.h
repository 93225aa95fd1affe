// CCndTreeCtrl: the groups of a combined condition as top-level items (red for an AND group, blue
// for an OR group) with their conditions as children, each item holding the object it shows
// (a CConditionGroup* or a CCondition*), on the program's formula images. User-interface thread
// only.
#pragma once

#include "platform/ui/TreeCtrl.h"

class CCombineCondition;
class CCondition;
class CConditionGroup;

class CCndTreeCtrl : public CTreeCtrl {
public:
    static constexpr COLORREF kAndColor = RGB(255, 0, 0);
    static constexpr COLORREF kOrColor = RGB(0, 0, 255);

    // One item per group with its conditions under it, each group expanded, the first selected.
    void Fill(const CCombineCondition& condition);
    HTREEITEM InsertGroup(CConditionGroup* group);
    HTREEITEM InsertCondition(CCondition* condition, HTREEITEM hParent);
    void UpdateItemText(HTREEITEM hItem, BOOL bGroup);

    static CConditionGroup* GroupOf(const CTreeCtrl& tree, HTREEITEM hItem);
    static CCondition* ConditionOf(const CTreeCtrl& tree, HTREEITEM hItem);

protected:
    void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);

private:
    DECLARE_MESSAGE_MAP()
};
