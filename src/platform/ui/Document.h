// CDocument: the data one or more views show. It keeps its views in order, tells them of changes
// (UpdateAllViews), knows its title, file and modified state, and is stored and loaded through
// CArchive (Serialize). Commands reach it after its active view. With m_bAutoDelete (the default)
// it closes and deletes itself when its last view goes; a document shared by many windows for
// the whole run clears the flag. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/sys/CmdTarget.h"
#include "platform/ui/UiTypes.h"

class CDocTemplate;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)

public:
    CDocument();
    ~CDocument() override;

    // ---- views
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& rPosition) const;
    // OnUpdate of every view but pSender.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);
    virtual void OnChangedViewList();

    // ---- title, file and state
    const std::string& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR lpszTitle);
    const std::string& GetPathName() const { return m_strPathName; }
    // The title becomes the file's name.
    virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
    virtual BOOL IsModified();
    virtual void SetModifiedFlag(BOOL bModified = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    // ---- operations
    virtual BOOL OnNewDocument();
    // Loads the file through Serialize; a file that cannot be read leaves an empty document and
    // says so. FALSE on failure.
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    // Stores through Serialize into a temporary file that then replaces the file, so a failed
    // save never damages the file. FALSE on failure.
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    // Destroys the frames of every view, then deletes the document when m_bAutoDelete.
    virtual void OnCloseDocument();
    virtual void DeleteContents();
    // The last frame of a document may close only when the changes are saved or given up.
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    // Asks whether to save the changes; FALSE when the user cancels or saving fails.
    virtual BOOL SaveModified();
    virtual BOOL DoFileSave();
    // Saves under lpszPathName, or a name the user chooses when it is null.
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
    // Whether every view of the document lives in pFrame.
    BOOL IsOnlyFrame(CFrameWnd* pFrame) const;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    BOOL m_bAutoDelete = TRUE;

protected:
    // Asks the user for the file to save under; FALSE when cancelled.
    virtual BOOL DoPromptFileName(std::string& fileName);
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();

    DECLARE_MESSAGE_MAP()

    std::vector<CView*> m_viewList;
    std::string m_strTitle;
    std::string m_strPathName;
    BOOL m_bModified = FALSE;
    CDocTemplate* m_pDocTemplate = nullptr;

private:
    friend class CDocTemplate;
};
