// CTranFmlDlg: "公式瀏覽器" (dialog 163), a modeless window over a folder of formula files: it
// lists the files of the known types with the formulas each holds, converts files of the older
// types into ".ALG" files of a conversion folder, imports the formulas of the selected files into
// the library, deletes files and opens a chart with a formula of a file. The program keeps one
// (Open); the two folders outlive its window. User-interface thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "formulas/FncListCtrl.h"
#include "platform/ui/ListCtrl.h"
#include "widgets/ModelessDialog.h"

class CFormula;
class CFormulaTree;

// One row of the file list.
struct tagFML_FILE_ENTRY {
    std::string strName;   // file name inside the formula-file folder
    long long tWrite = 0;  // last write time
    std::string strType;   // the listed extension, lower case
};

class CTranFmlDlg : public CModelessDialog {
public:
    explicit CTranFmlDlg(CWnd* pParent = nullptr);
    ~CTranFmlDlg() override;

    // The program's one, made on first use with that parent, shown restored.
    static CTranFmlDlg* Open(CWnd* pParent);
    // The program's one, null before the first Open.
    static CTranFmlDlg* GetInstance();
    // Destroys the program's one with its window (the main frame's end).
    static void ReleaseInstance();
    // The formula-file folder (box 1711) and the conversion folder (box 1712) of the run.
    static std::string& SourceFolder();
    static std::string& TargetFolder();
    // The file name a converted file gets: the name without its last extension, then ".ALG".
    static std::string ConvertedName(const std::string& fileName);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void OnChooseSourceFolder();
    void OnChooseTargetFolder();
    void OnConvert();
    void OnImport();
    void OnRemove();
    void OnShow();
    void FillFileList();

    const std::vector<tagFML_FILE_ENTRY>& GetEntries() const { return m_entries; }
    CFormula* GetCurrentFormula() const { return m_pFormula; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDestroy();
    void OnFileChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnFormulaChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnFileDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnFormulaDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnFileColumnClick(NMHDR* pNMHDR, LRESULT* pResult);

private:
    DECLARE_MESSAGE_MAP()

    void TakeFolders();
    void FillRows();
    void OnFileSelected(int row);
    void OnFormulaSelected(int row);
    void ClearFormulaView();
    std::vector<int> SelectedEntries() const;
    std::string PathOf(const tagFML_FILE_ENTRY& entry) const;
    // The entry's formulas in a new library; null when it cannot be read (or only a message says
    // why) or, with reasons, the reason.
    std::unique_ptr<CFormulaTree> ReadEntry(const tagFML_FILE_ENTRY& entry, std::string* reason) const;

    CListCtrl m_files;
    CFncListCtrl m_formulas;
    std::unique_ptr<CFormulaTree> m_library;
    CFormula* m_pFormula = nullptr;
    std::string m_strShownFile;  // the file whose formulas the list shows
    int m_nSortFlag = 1;
    std::vector<tagFML_FILE_ENTRY> m_entries;
};
