// CIndiTmplArray: every indicator template (CIndiTmpl, owned), one file each in the template
// folder, and the bindings by which a chart view takes a template by itself. The bindings are
// the option store's record (UseBindings); until it is given the list keeps its own. The
// program's one (CProgramObject<CIndiTmplArray>) loads its templates once at start-up, after
// the formula library and the options. User-interface thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/BaseArray.h"
#include "formulas/IndiTmpl.h"
#include "formulas/IndiTmplBindings.h"

class CFormulaTree;
class CMenu;
class CStk;
class CStkData;

constexpr UINT kTemplateMenuIdBase = 3000;  // command of template i in menu group g: 3000 + 200 g + i
constexpr UINT kTemplateMenuGroupSpan = 200;

class CIndiTmplArray : public CBaseArray {
    DECLARE_SERIAL(CIndiTmplArray)
public:
    CIndiTmplArray();

    // The template folder, ending with a separator.
    void SetFolder(const std::string& folder);
    const std::string& GetFolder() const { return m_strFolder; }
    // The bindings to use from now on (not owned; they must outlive the list).
    void UseBindings(tagINDI_TMPL_BINDINGS* bindings);
    tagINDI_TMPL_BINDINGS& Bindings() { return *m_pBindings; }
    const tagINDI_TMPL_BINDINGS& Bindings() const { return *m_pBindings; }

    CIndiTmpl* GetTemplate(int i) const { return static_cast<CIndiTmpl*>(GetAt(i)); }
    CIndiTmpl* FindByName(const std::string& name) const;
    // A new empty template of that name in the folder, appended; null for a name that cannot be
    // a file name.
    CIndiTmpl* NewTemplate(const std::string& name);
    // Gives the template the new name: the file of the new name is written before the old one
    // is removed. False (nothing changed) for a name that cannot be a file name or a failed save.
    bool RenameTemplate(CIndiTmpl& tmpl, const std::string& newName);

    // Pads the type and period bindings to their length, then reads every "*.CHT" of the folder
    // (formulas from the library, the program's when none is given). Always 1.
    int LoadAll(const CFormulaTree* library = nullptr);
    // One item per template, in list order, with command kTemplateMenuIdBase + 200 group + i;
    // the number of templates.
    int AppendToMenu(CMenu& menu, int group) const;

    void BindStock(const CStk& stk, const CIndiTmpl& tmpl);
    // The template bound to a security type (0..21) or a period kind (0..14); nothing outside.
    void BindType(int type, const CIndiTmpl& tmpl);
    void BindPeriod(int period, const CIndiTmpl& tmpl);
    CIndiTmpl* GetStockTemplate(const CStk& stk) const;
    // The template a chart view showing the security on the period kind takes by itself: by the
    // binding priority, the first bound name that names a template; null while automatic
    // binding is off.
    CIndiTmpl* ChooseTemplate(const CStk& stk, int period) const;
    // Drops the security bindings whose security the store (the program's when none is given)
    // or whose template the list lacks.
    void PurgeBindings(const CStkData* store = nullptr);
    // Drops the template's bindings, deletes its file and deletes it.
    void RemoveTemplate(CIndiTmpl* tmpl);
    // Deletes the file of a template of that name; nothing for a name that cannot be a file name.
    void DeleteTemplateFile(const std::string& name) const;

private:
    // Cuts both security lists to the shorter one; entry i of both is one binding.
    void CutStockLists();
    void EraseStockBinding(size_t i);
    CIndiTmpl* BoundTemplate(const std::vector<std::string>& names, int index) const;

    std::string m_strFolder;
    tagINDI_TMPL_BINDINGS m_ownBindings;
    tagINDI_TMPL_BINDINGS* m_pBindings;
    std::vector<std::string> m_aFailedNames;  // templates whose files failed to load in this run
};
