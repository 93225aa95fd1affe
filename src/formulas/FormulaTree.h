// CFormulaTree: the formula library, four CFormulaType in kind order (owned), the library files
// SysFml.fal / UserFml.fal, the hot-indicator list and the merge of imported formulas. The
// program's library (CProgramObject<CFormulaTree>, made by the application context) lives for
// the whole run and is changed on the user-interface thread only; worker threads read it while
// nothing changes it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/BaseArray.h"
#include "formulas/FormulaType.h"

class CArchive;
class CMenu;
class CRegistryStore;
class CUserDataFile;

constexpr int kFormulaFileVersion = 258;            // library and export files
constexpr int kFormulaMenuIdBase = 60000;           // menu command = this + m_nMenuId
constexpr WORD kFormulaListEnd = 0xFFFF;            // end of the entries of a formula file
constexpr const char* kFormulaFileLabel = "指標公式";  // file kind in the version message
constexpr const char* kDeletedFormulaPrefix = "${DEL}$";
constexpr const char* kHotIndicatorKey = "Software\\Morvane R&D\\Lanwisp52\\System\\Settings";
constexpr const char* kHotIndicatorValue = "HotIndi";

class CFormulaTree : public CBaseArray {
    DECLARE_SERIAL(CFormulaTree)
public:
    // The global library numbers its formulas (m_nMenuId) and keeps its hot list in the
    // current user's registry store.
    explicit CFormulaTree(bool globalLibrary = false);
    ~CFormulaTree() override;

    CFormulaType* GetType(int kind) const;
    // Null for a kind outside 0..3.
    CFormula* FindFormula(std::string_view name, int kind) const;
    // Inserts formula in name order (the tree takes it) or, with replace and an existing name,
    // copies it into the existing object (the caller keeps formula). Returns the tree's formula.
    CFormula* AddFormula(CFormula* formula, int kind, BOOL replace);
    // Take a formula out without deleting it.
    BOOL RemoveFormula(CFormula* formula, int kind);
    BOOL RemoveFormulaByName(std::string_view name, int kind);
    BOOL Contains(const CFormula* formula) const;
    CFormula* FindByMenuId(int number) const;
    // Appends one pop-up per group of the kind (sorted by name, "其它" for no group), each item
    // "name  description" with command kFormulaMenuIdBase + m_nMenuId.
    void BuildFormulaMenu(CMenu& menu, int kind) const;
    int GetFormulaCount() const;

    int FindGroup(std::string_view group, int kind) const;
    void AddGroup(const std::string& group, int kind);
    void RenameGroup(std::string_view oldName, const std::string& newName, int kind);

    // The folders of SysFml.fal (system) and UserFml.fal (user), each ending with a separator.
    void SetFolders(const std::string& systemPath, const std::string& userPath);
    std::string GetSystemFilePath() const;
    const std::string& GetSystemFolder() const { return m_strSystemPath; }
    std::string GetUserFilePath() const;
    const std::string& GetUserFolder() const { return m_strUserPath; }

    // Start-up: SysFml.fal, UserFml.fal, then the hot list. A missing file is skipped; a
    // damaged one keeps what was read before the damage and is set aside as ".err" by the next
    // save, never written over. Returns 1.
    int LoadFormulaFiles();
    // Reads one library (or, when accepted, export) file; 0 when it cannot be opened, else
    // the number of entries read. failed, when given, tells whether the file was refused or
    // damaged.
    int LoadFile(const std::string& path, BOOL acceptExport, BOOL importMode, bool* failed = nullptr);
    int ReadFormulas(const std::string& path, CArchive& ar, BOOL acceptExport, BOOL importMode,
                     bool* failed = nullptr);
    // Writes the changed library files; false when one of them could not be written (its
    // changed flag then stays set). UserFml.fal keeps ".BAK" and ".BAK1" copies.
    bool SaveFormulaFiles();
    // SysFml.fal (system) or UserFml.fal; the number of formulas written, 0 on failure.
    int SaveFile(BOOL system);
    // One library file (persistent formulas of the system flag, or all with writeAll) through
    // a temporary file and a rename; the number of formulas written, 0 on failure.
    int WriteFile(const std::string& path, BOOL system, BOOL writeAll);
    // What follows a formula file's head: comment, the int32 id counter, the entries (uint16
    // kind and record) and the end mark.
    static void WriteEntries(CArchive& ar, const std::string& comment, int nextId,
                             const std::vector<const CFormula*>& formulas);

    // Merges another tree's formulas; 0 when the user cancels. quiet: no questions, and a
    // same-named library formula is kept (the source formula is skipped).
    BOOL ImportFormulas(CFormulaTree& source, BOOL forThisRun, BOOL quiet);

    // Hot indicators, kept in the registry store given here (the global library starts with
    // the current user's store; another tree with none, and the list is then not kept).
    void SetRegistry(CRegistryStore* registry) { m_pRegistry = registry; }
    void LoadHotIndicators();
    void SetHot(CFormula* formula, BOOL on, BOOL save);
    void SaveHotIndicators();
    void ReloadHotIndicators();

    std::string m_strComment;
    std::string m_strHotList;             // "kind,name;" items
    std::vector<CFormula*> m_aHot;        // hot indicators, not owned
    int m_nNextId = 0;
    BOOL m_bSysModified = FALSE;
    BOOL m_bUserModified = FALSE;

private:
    void ReadBody(const std::string& path, CArchive& ar, UINT version, BOOL importMode, int& count);
    void ReadEntry(const std::string& path, CArchive& ar, WORD kind, BOOL importMode);
    std::vector<const CFormula*> FormulasToWrite(BOOL system, BOOL writeAll) const;
    bool WriteLibrary(CUserDataFile& file, BOOL system, BOOL writeAll, int& written) const;
    bool SaveLibrary(BOOL system, int& written);

    bool m_bGlobal;
    std::string m_strSystemPath;
    std::string m_strUserPath;
    // The two library files; each remembers whether it failed to load.
    std::unique_ptr<CUserDataFile> m_sysFile;
    std::unique_ptr<CUserDataFile> m_userFile;
    CRegistryStore* m_pRegistry = nullptr;
};
