// CFmlParams: the saved parameter sets, the values the user last set for a formula in a chart,
// one item (CFmlParamsItem, owned) per formula and period kind, kept in "Params.dfp" of the User
// folder (docs/formats/formula-sets.md). The program's one (CProgramObject<CFmlParams>) is
// loaded once at start-up after the formula library and saved when the main frame closes while
// it is changed. Items point at the library's formulas: a formula removed from the library
// takes its sets out first (RemoveFormula). User-interface thread only.
#pragma once

#include <memory>
#include <string>

#include "foundation/BaseArray.h"
#include "formulas/FmlParamsItem.h"

class CFormulaTree;
class CUserDataFile;

constexpr const char* kParamsFileLabel = "指標參數";  // file kind in the version message

class CFmlParams : public CBaseArray {
    DECLARE_SERIAL(CFmlParams)
public:
    CFmlParams();
    ~CFmlParams() override;

    // The folder of "Params.dfp", ending with a separator.
    void SetFolder(const std::string& userPath);
    std::string GetFilePath() const;

    CFmlParamsItem* GetItem(int i) const { return static_cast<CFmlParamsItem*>(GetAt(i)); }
    CFmlParamsItem* FindItem(const CFormula* formula, int period) const;
    // The item's values while the formula still has as many parameters as the item; else null.
    const float* GetParamValues(const CFormula* formula, int period) const;
    // Records changed values of a chart's formula: the item of (formula, period), made when
    // missing, takes the formula's parameter count and the values; the changed flag is set.
    void RecordValues(CFormula* formula, int period, const float* values);
    // Deletes every item of the formula, or with a period of 1 or more only that period's.
    // The changed flag stays as it is.
    void RemoveFormula(const CFormula* formula, int period);

    // Reads the file, resolving each item's formula in the library (the program's when none
    // is given); items of formulas the library lacks are dropped. 1 when read, 0 when the
    // file is missing, of another kind, newer or damaged (then with its message, and nothing
    // read is kept). A file that failed to load is set aside as ".err" by the next save.
    int LoadFile(const CFormulaTree* library = nullptr);
    // Writes the whole list through a temporary file; 1 on success (the changed flag clears),
    // 0 after a message.
    int SaveFile();

    int m_bChanged = 0;

private:
    // The file's load and save procedure; it remembers whether the file failed to load.
    CUserDataFile& File();
    void ReadItems(CArchive& ar, const CFormulaTree& library);
    void WriteItems(CArchive& ar);

    std::string m_strFolder;
    std::unique_ptr<CUserDataFile> m_file;
};
