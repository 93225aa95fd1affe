// The formula menus of the library: one pop-up per group of a kind.
#include <map>
#include <memory>

#include "formulas/FormulaTree.h"
#include "platform/ui/Menu.h"

void CFormulaTree::BuildFormulaMenu(CMenu& menu, int kind) const
{
    const CFormulaType* type = GetType(kind);
    if (type == nullptr)
        return;
    // Groups in byte-wise order of their names, each pop-up filled in library order.
    std::map<std::string, std::unique_ptr<CMenu>> groups;
    for (int i = 0; i < type->GetSize(); ++i) {
        const CFormula* formula = type->GetFormula(i);
        if (formula == nullptr)
            continue;
        const std::string group = formula->m_strGroup.empty() ? kDefaultFormulaGroup : formula->m_strGroup;
        std::unique_ptr<CMenu>& popup = groups[group];
        if (popup == nullptr) {
            popup = std::make_unique<CMenu>();
            popup->CreatePopupMenu();
        }
        const std::string text = formula->m_strName + "  " + formula->m_strDescription;
        popup->AppendMenu(MF_STRING, kFormulaMenuIdBase + formula->m_nMenuId, text.c_str());
    }
    // The menu takes the pop-ups over.
    for (auto& [name, popup] : groups)
        menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup->Detach()), name.c_str());
}
