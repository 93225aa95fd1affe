/*
 * Keeps the template list in step with its files and with the bindings that choose a template for
 * a chart view. Bindings refer to templates by name and are resolved through FindByName at each
 * use, so a name without a template gives null. SetFolder must come before LoadAll, which reads
 * that folder and pads the binding lists in use. LoadAll also notes the names whose files failed,
 * so that a new or renamed template of such a name sets the old file aside when saved.
 */
#include "formulas/IndiTmplArray.h"

#include <algorithm>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "foundation/FileHelpers.h"
#include "foundation/FileTypes.h"
#include "platform/base/File.h"
#include "platform/ui/Menu.h"

IMPLEMENT_SERIAL(CIndiTmplArray, CBaseArray, 1)

namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

void PadTo(std::vector<std::string>& names, int count)
{
    if (static_cast<int>(names.size()) < count)
        names.resize(static_cast<size_t>(count));
}

}  // namespace

CIndiTmplArray::CIndiTmplArray() : m_pBindings(&m_ownBindings) {}

void CIndiTmplArray::SetFolder(const std::string& folder)
{
    m_strFolder = folder;
}

// m_pBindings is never null: it starts at the list's own record, and a null argument returns to
// it.
void CIndiTmplArray::UseBindings(tagINDI_TMPL_BINDINGS* bindings)
{
    m_pBindings = bindings != nullptr ? bindings : &m_ownBindings;
}

CIndiTmpl* CIndiTmplArray::FindByName(const std::string& name) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (CIndiTmpl* t = GetTemplate(i); t != nullptr && t->m_strName == name)
            return t;
    return nullptr;
}

CIndiTmpl* CIndiTmplArray::NewTemplate(const std::string& name)
{
    if (!CIndiTmpl::IsValidName(name))
        return nullptr;
    auto* tmpl = new CIndiTmpl(m_strFolder, name);
    // The unreadable file of this name may still be in the folder; the flag makes SaveFile rename
    // it instead of overwriting it.
    tmpl->m_bFileFailed = Contains(m_aFailedNames, name);
    Add(tmpl);
    return tmpl;
}

bool CIndiTmplArray::RenameTemplate(CIndiTmpl& tmpl, const std::string& newName)
{
    // Handled first: further down, FindByName would find the template itself and refuse the name.
    if (newName == tmpl.m_strName)
        return tmpl.SaveFile() != 0;
    if (!CIndiTmpl::IsValidName(newName) || FindByName(newName) != nullptr)
        return false;
    // SaveFile takes its path from m_strName, so the new name is set before saving, and both
    // values are put back if that fails. The old file is deleted only after the new one is
    // written.
    const std::string oldName = tmpl.m_strName;
    const bool oldFailed = tmpl.m_bFileFailed;
    tmpl.m_strName = newName;
    tmpl.m_bFileFailed = Contains(m_aFailedNames, newName);
    if (tmpl.SaveFile() == 0) {
        tmpl.m_strName = oldName;
        tmpl.m_bFileFailed = oldFailed;
        return false;
    }
    DeleteTemplateFile(oldName);
    return true;
}

int CIndiTmplArray::LoadAll(const CFormulaTree* library)
{
    PadTo(m_pBindings->arrPeriodTemplates, kTemplatePeriodBindings);
    PadTo(m_pBindings->arrTypeTemplates, kTemplateTypeBindings);
    DeleteAll();
    m_aFailedNames.clear();
    for (const std::string& title : ListFileTitles(m_strFolder, kExtCHT)) {
        auto tmpl = std::make_unique<CIndiTmpl>(m_strFolder, title);
        // A file gone since the listing, or a title that is no valid template name, is neither
        // added nor noted as failed.
        if (tmpl->LoadFile(library) != 0)
            Add(tmpl.release());
        else if (tmpl->m_bFileFailed)
            m_aFailedNames.push_back(title);
    }
    return 1;
}

int CIndiTmplArray::AppendToMenu(CMenu& menu, int group) const
{
    // Template 4 in group 2 gets 3000 + 200 * 2 + 4 = 3404; the ids of two groups stay apart while
    // i is below 200.
    for (int i = 0; i < GetSize(); ++i)
        menu.AppendMenu(MF_STRING, kTemplateMenuIdBase + kTemplateMenuGroupSpan * group + i,
                        GetTemplate(i)->m_strName.c_str());
    return GetSize();
}

void CIndiTmplArray::CutStockLists()
{
    tagINDI_TMPL_BINDINGS& b = *m_pBindings;
    // The lists are paired by index, so a surplus tail belongs to no binding: 5 labels and 3 names
    // leave 3 bindings.
    const size_t n = std::min(b.arrStkLabels.size(), b.arrStkTemplates.size());
    b.arrStkLabels.resize(n);
    b.arrStkTemplates.resize(n);
}

void CIndiTmplArray::EraseStockBinding(size_t i)
{
    tagINDI_TMPL_BINDINGS& b = *m_pBindings;
    b.arrStkLabels.erase(b.arrStkLabels.begin() + static_cast<std::ptrdiff_t>(i));
    b.arrStkTemplates.erase(b.arrStkTemplates.begin() + static_cast<std::ptrdiff_t>(i));
}

void CIndiTmplArray::BindStock(const CStk& stk, const CIndiTmpl& tmpl)
{
    // Cut first, so that an index found among the labels is valid for the names and both appends
    // land at the same index.
    CutStockLists();
    tagINDI_TMPL_BINDINGS& b = *m_pBindings;
    const std::string label = stk.GetStkLabel();
    const auto at = std::find(b.arrStkLabels.begin(), b.arrStkLabels.end(), label);
    if (at != b.arrStkLabels.end()) {
        b.arrStkTemplates[static_cast<size_t>(at - b.arrStkLabels.begin())] = tmpl.m_strName;
        return;
    }
    b.arrStkLabels.push_back(label);
    b.arrStkTemplates.push_back(tmpl.m_strName);
}

void CIndiTmplArray::BindType(int type, const CIndiTmpl& tmpl)
{
    if (type < 0 || type >= kTemplateTypeBindings)
        return;
    // UseBindings may have supplied a shorter list after LoadAll did its padding.
    PadTo(m_pBindings->arrTypeTemplates, kTemplateTypeBindings);
    m_pBindings->arrTypeTemplates[static_cast<size_t>(type)] = tmpl.m_strName;
}

void CIndiTmplArray::BindPeriod(int period, const CIndiTmpl& tmpl)
{
    if (period < 0 || period >= kTemplatePeriodBindings)
        return;
    PadTo(m_pBindings->arrPeriodTemplates, kTemplatePeriodBindings);
    m_pBindings->arrPeriodTemplates[static_cast<size_t>(period)] = tmpl.m_strName;
}

CIndiTmpl* CIndiTmplArray::GetStockTemplate(const CStk& stk) const
{
    const tagINDI_TMPL_BINDINGS& b = *m_pBindings;
    // A const method cannot cut the lists, so the scan is limited to the complete pairs.
    const size_t n = std::min(b.arrStkLabels.size(), b.arrStkTemplates.size());
    const std::string label = stk.GetStkLabel();
    for (size_t i = 0; i < n; ++i)
        if (b.arrStkLabels[i] == label)
            return FindByName(b.arrStkTemplates[i]);
    return nullptr;
}

CIndiTmpl* CIndiTmplArray::BoundTemplate(const std::vector<std::string>& names, int index) const
{
    return index >= 0 && index < static_cast<int>(names.size()) ? FindByName(names[static_cast<size_t>(index)])
                                                                 : nullptr;
}

CIndiTmpl* CIndiTmplArray::ChooseTemplate(const CStk& stk, int period) const
{
    const tagINDI_TMPL_BINDINGS& b = *m_pBindings;
    if (b.bAutoBind == 0)
        return nullptr;
    // Priority 1 tries period, security, type; other values try security, type, period. With a
    // security bound to A and the period to B, priority 1 gives B and 0 gives A. A binding whose
    // template is not in the list falls through to the next.
    CIndiTmpl* byPeriod = BoundTemplate(b.arrPeriodTemplates, period);
    if (b.nBindPriority == 1 && byPeriod != nullptr)
        return byPeriod;
    if (CIndiTmpl* byStock = GetStockTemplate(stk))
        return byStock;
    if (CIndiTmpl* byType = BoundTemplate(b.arrTypeTemplates, stk.GetKind()))
        return byType;
    return byPeriod;
}

void CIndiTmplArray::PurgeBindings(const CStkData* store)
{
    if (store == nullptr)
        store = GetStkData();
    CutStockLists();
    tagINDI_TMPL_BINDINGS& b = *m_pBindings;
    // Runs from the end, so that erasing entry i does not move the entries still to be visited.
    // Without a store each security counts as unknown, and its binding goes.
    for (size_t i = b.arrStkLabels.size(); i-- > 0;) {
        const bool known = store != nullptr && store->FindStkById(b.arrStkLabels[i]) != nullptr;
        if (!known || FindByName(b.arrStkTemplates[i]) == nullptr)
            EraseStockBinding(i);
    }
}

void CIndiTmplArray::RemoveTemplate(CIndiTmpl* tmpl)
{
    if (tmpl == nullptr || IndexOf(tmpl) < 0)
        return;
    tagINDI_TMPL_BINDINGS& b = *m_pBindings;
    const std::string name = tmpl->m_strName;
    CutStockLists();
    for (size_t i = b.arrStkTemplates.size(); i-- > 0;) {
        if (b.arrStkTemplates[i] == name)
            EraseStockBinding(i);
    }
    // Type and period entries are blanked, not erased: their position is the type or period, and
    // erasing one would shift those after it.
    for (auto* names : {&b.arrTypeTemplates, &b.arrPeriodTemplates})
        std::replace(names->begin(), names->end(), name, std::string());
    DeleteTemplateFile(name);
    Delete(tmpl);
}

void CIndiTmplArray::DeleteTemplateFile(const std::string& name) const
{
    // A temporary template builds the path just as SaveFile does; no file is read for it.
    if (CIndiTmpl::IsValidName(name))
        CFile::Remove(CIndiTmpl(m_strFolder, name).GetFilePath());
}
