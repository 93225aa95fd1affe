/*
 * Edits toolbar arrangements and sets of hidden menu commands in memory, addressed by position in
 * two vectors. The edits find their entry through ToolBar or Menu, which give null for an index
 * out of range, so a bad index changes nothing. The profile is not touched until Save hands both
 * lists to CBarCustomization.
 */
#include "platform/ui/CustomizeModel.h"

// The pointer goes into the vector, so it must not be kept across AddToolBar, which may move the
// elements.
CCustomizeModel::tagTOOLBAR* CCustomizeModel::ToolBar(int nBar)
{
    return nBar >= 0 && nBar < static_cast<int>(m_toolbars.size()) ? &m_toolbars[static_cast<size_t>(nBar)] : nullptr;
}

CCustomizeModel::tagMENU* CCustomizeModel::Menu(int nMenu)
{
    return nMenu >= 0 && nMenu < static_cast<int>(m_menus.size()) ? &m_menus[static_cast<size_t>(nMenu)] : nullptr;
}

const CCustomizeModel::tagMENU* CCustomizeModel::Menu(int nMenu) const
{
    return const_cast<CCustomizeModel*>(this)->Menu(nMenu);
}

bool CCustomizeModel::ShowButton(int nBar, int nIndex, bool bShown)
{
    tagTOOLBAR* toolbar = ToolBar(nBar);
    if (toolbar == nullptr || nIndex < 0 || nIndex >= static_cast<int>(toolbar->arrangement.size()))
        return false;
    toolbar->arrangement[static_cast<size_t>(nIndex)].bShown = bShown;
    return true;
}

int CCustomizeModel::MoveButton(int nBar, int nIndex, int nBy)
{
    tagTOOLBAR* toolbar = ToolBar(nBar);
    // A missing bar counts as having 0 buttons, so the test below returns before toolbar is
    // dereferenced.
    const int count = toolbar != nullptr ? static_cast<int>(toolbar->arrangement.size()) : 0;
    const int to = nIndex + nBy;
    if (nIndex < 0 || nIndex >= count || to < 0 || to >= count)
        return -1;
    auto& arrangement = toolbar->arrangement;
    const tagBAR_SLOT moved = arrangement[static_cast<size_t>(nIndex)];
    // After the erase, to is the final index: moving A by 2 in A B C D gives B C D, then B C A D,
    // and returns 2.
    arrangement.erase(arrangement.begin() + nIndex);
    arrangement.insert(arrangement.begin() + to, moved);
    return to;
}

void CCustomizeModel::ResetToolBar(int nBar)
{
    if (tagTOOLBAR* toolbar = ToolBar(nBar))
        toolbar->arrangement = CBarCustomization::DefaultArrangement(toolbar->defaults);
}

bool CCustomizeModel::ShowMenuCommand(int nMenu, UINT nID, bool bShown)
{
    tagMENU* menu = Menu(nMenu);
    if (menu == nullptr)
        return false;
    // A command counts as shown unless it is in the set, so repeating a call changes nothing.
    if (bShown)
        menu->hidden.erase(nID);
    else
        menu->hidden.insert(nID);
    return true;
}

bool CCustomizeModel::IsMenuCommandShown(int nMenu, UINT nID) const
{
    const tagMENU* menu = Menu(nMenu);
    return menu != nullptr && menu->hidden.count(nID) == 0;
}

void CCustomizeModel::ResetMenu(int nMenu)
{
    if (tagMENU* menu = Menu(nMenu))
        menu->hidden.clear();
}

void CCustomizeModel::ResetAll()
{
    for (int bar = 0; bar < static_cast<int>(m_toolbars.size()); ++bar)
        ResetToolBar(bar);
    for (int menu = 0; menu < static_cast<int>(m_menus.size()); ++menu)
        ResetMenu(menu);
}

void CCustomizeModel::Save() const
{
    for (const tagTOOLBAR& toolbar : m_toolbars)
        CBarCustomization::SaveToolBar(toolbar.nBarID, toolbar.defaults, toolbar.arrangement);
    for (const tagMENU& menu : m_menus)
        CBarCustomization::SaveHiddenCommands(menu.strTitle, menu.hidden);
}
