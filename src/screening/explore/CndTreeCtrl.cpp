/*
 * Shows a combined condition as a two-level tree and colours its group rows while they are drawn.
 * Each item's data is a raw pointer to the object it shows; the tree does not delete these
 * objects, so they have to outlive their items. The item's level is what tells the two pointer
 * types apart: top-level items are cast to groups and the others to conditions, in the lookups as
 * well as in the drawing.
 */
#include "screening/explore/CndTreeCtrl.h"

#include "foundation/SharedImages.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/TreeCtrlDefs.h"
#include "screening/CombineCondition.h"

namespace {

constexpr int kGroupImage = 22;

// Kinds not listed share image 2 with the indicators.
int ImageOfKind(int kind)
{
    switch (kind) {
    case COND_INDICATOR: return 2;
    case COND_EXPLORATION: return 4;
    case COND_TRADESYSTEM: return 5;
    case COND_CANDLESFORM: return 6;
    case COND_FINANCE: return 45;
    case COND_PATTERN: return 79;
    default: return 2;
    }
}

}  // namespace

BEGIN_MESSAGE_MAP(CCndTreeCtrl, CTreeCtrl)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
END_MESSAGE_MAP()

void CCndTreeCtrl::Fill(const CCombineCondition& condition)
{
    // Set once and kept by later fills; when there is no shared list yet, the next Fill tries
    // again.
    if (GetImageList(TVSIL_NORMAL) == nullptr)
        if (CImageList* images = GetSharedSmallImages()) SetImageList(images, TVSIL_NORMAL);
    DeleteAllItems();
    for (int i = 0; i < condition.GetSize(); ++i) {
        CConditionGroup* group = condition.GetGroup(i);
        const HTREEITEM hGroup = InsertGroup(group);
        if (i == 0) SelectItem(hGroup);
        for (int j = 0; j < group->GetSize(); ++j) InsertCondition(group->GetCondition(j), hGroup);
        Expand(hGroup, TVE_EXPAND);
    }
}

HTREEITEM CCndTreeCtrl::InsertGroup(CConditionGroup* group)
{
    const HTREEITEM hItem = InsertItem(group->GetDescription().c_str(), kGroupImage, kGroupImage);
    SetItemData(hItem, reinterpret_cast<DWORD_PTR>(group));
    return hItem;
}

HTREEITEM CCndTreeCtrl::InsertCondition(CCondition* condition, HTREEITEM hParent)
{
    const int image = ImageOfKind(condition->m_nKind);
    const HTREEITEM hItem = InsertItem(condition->GetDescription(1, 1).c_str(), image, image, hParent);
    SetItemData(hItem, reinterpret_cast<DWORD_PTR>(condition));
    return hItem;
}

// bGroup has to match the item's level: with the wrong one the lookup gives null and the text
// stays as it is.
void CCndTreeCtrl::UpdateItemText(HTREEITEM hItem, BOOL bGroup)
{
    if (bGroup) {
        if (const CConditionGroup* group = GroupOf(*this, hItem)) SetItemText(hItem, group->GetDescription().c_str());
    } else if (const CCondition* condition = ConditionOf(*this, hItem)) {
        SetItemText(hItem, condition->GetDescription(1, 1).c_str());
    }
}

// Null for a null item or a child item, whose data is a CCondition and must not be cast to a
// group.
CConditionGroup* CCndTreeCtrl::GroupOf(const CTreeCtrl& tree, HTREEITEM hItem)
{
    return hItem != nullptr && tree.GetParentItem(hItem) == nullptr
               ? reinterpret_cast<CConditionGroup*>(tree.GetItemData(hItem))
               : nullptr;
}

CCondition* CCndTreeCtrl::ConditionOf(const CTreeCtrl& tree, HTREEITEM hItem)
{
    return hItem != nullptr && tree.GetParentItem(hItem) != nullptr
               ? reinterpret_cast<CCondition*>(tree.GetItemData(hItem))
               : nullptr;
}

void CCndTreeCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto& cd = *reinterpret_cast<NMTVCUSTOMDRAW*>(pNMHDR);
    *pResult = cd.nmcd.dwDrawStage == CDDS_PREPAINT ? CDRF_NOTIFYITEMDRAW : CDRF_DODEFAULT;
    // Item notifications arrive because the CDDS_PREPAINT stage asked for them. Level 0 keeps
    // condition rows out, as their data is no group.
    if (cd.nmcd.dwDrawStage != CDDS_ITEMPREPAINT || cd.iLevel != 0) return;
    const auto* group = reinterpret_cast<const CConditionGroup*>(cd.nmcd.lItemlParam);
    // InsertGroup stores the pointer after inserting the item, so an item can be without one.
    if (group == nullptr) return;
    const COLORREF color = group->m_bMatchAll ? kAndColor : kOrColor;
    // A selected group keeps its colour as the background, its text readable on it.
    if (cd.clrTextBk == GetSysColor(COLOR_HIGHLIGHT))
        cd.clrTextBk = color;
    else
        cd.clrText = color;
    *pResult = CDRF_NEWFONT;
}
