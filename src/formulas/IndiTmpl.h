// CIndiTmpl: an indicator template ("指標模組"), a named snapshot of a chart view's layout: its
// panes and their height weights, five display settings and the formulas of each pane with their
// values (CIndiTmplItem, owned, in the order they were taken from the chart). Each template is the
// file "<name>.CHT" of the template folder (docs/formats/formula-sets.md); the name is the file
// title and is not stored. User-interface thread only.
#pragma once

#include <string>

#include "foundation/BaseArray.h"
#include "formulas/IndiTmplItem.h"

class CFormulaTree;

constexpr const char* kTemplateFileLabel = "指標模組";  // file kind in the version message
constexpr int kTemplateSettings = 5;
constexpr int kMaxTemplatePanes = 20;

class CIndiTmpl : public CBaseArray {
    DECLARE_SERIAL(CIndiTmpl)
public:
    static constexpr UINT kVersion = 257;

    CIndiTmpl() = default;
    CIndiTmpl(std::string folder, std::string name);

    CIndiTmplItem* GetItem(int i) const { return static_cast<CIndiTmplItem*>(GetAt(i)); }
    // The shortcut code: the pinyin initials of the name.
    void SetShortcut();

    // Whether a name may become a template's file name: a valid file name without separators
    // or "..".
    static bool IsValidName(const std::string& name);
    // The template folder (ending with a separator) + name + ".CHT".
    std::string GetFilePath() const;

    // 1 when the file was read; the items' formulas are looked up in the library (the program's
    // when none is given) and stay null when missing. A missing file fails silently; another
    // kind, a newer version, more than 20 panes or damage fail (the last three with a message).
    int LoadFile(const CFormulaTree* library = nullptr);
    // 1 when written (through a temporary file); 0 after a message, also for a name that cannot
    // be a file name. A file of this name that failed to load is set aside as ".err" first.
    int SaveFile();
    // The template record: version 257, shortcut, settings, panes and their weights, items.
    void Serialize(CArchive& ar) override;

    std::string m_strName;
    std::string m_strShortcut;
    int m_nSettings[kTemplateSettings] = {};
    int m_nPaneCount = 1;
    float m_fWeights[kMaxTemplatePanes] = {1.0f};
    // Set by the template list when the file of this name failed to load in this run.
    bool m_bFileFailed = false;

private:
    void StoreRecord(CArchive& ar);
    void LoadRecord(CArchive& ar);

    std::string m_strFolder;
};
