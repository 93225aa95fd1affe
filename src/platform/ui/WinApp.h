// CWinApp: the program's application object, one per process, made on the Qt thread (usually a
// static object). AfxWinMain runs InitInstance, then Run (Qt's loop with the main thread's
// messages and the idle step: OnIdle(0), OnIdle(1), ... while nothing waits and OnIdle asks for
// more), then ExitInstance. The application is the last stop of command routing and owns the
// document templates.
#pragma once

#include <string>
#include <vector>

#include "platform/sys/WinThread.h"
#include "platform/ui/UiTypes.h"

class CDocTemplate;
class CDocument;
class CWnd;

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)

public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    BOOL InitInstance() override;
    // Runs the message loop until WM_QUIT, then returns ExitInstance().
    int Run() override;
    int ExitInstance() override;
    // Count 0 updates the main frame's bars and asks for more; later counts have nothing to do.
    BOOL OnIdle(LONG lCount) override;
    // Offers the message to its window and the parents up to the main window.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The application owns the template from now on.
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& rPosition) const;
    // Opens the file with the first template; null on failure.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    void CloseAllDocuments(BOOL bEndSession);
    virtual BOOL SaveAllModified();

    HCURSOR LoadCursor(UINT nIDResource) const;
    HCURSOR LoadStandardCursor(LPCTSTR lpszCursorName) const;
    HICON LoadIcon(UINT nIDResource) const;
    CWnd* GetMainWnd() const;

    // The command line as main() got it.
    void SetCommandLine(int argc, char** argv);
    std::vector<std::string> m_args;
    std::string m_strCmdLine;
    LPCTSTR m_lpCmdLine = "";
    int m_nCmdShow = 1;  // SW_SHOWNORMAL
    LPCTSTR m_pszAppName = "";

protected:
    void OnAppExit();

    DECLARE_MESSAGE_MAP()

private:
    std::string m_strAppName;
    std::vector<CDocTemplate*> m_templates;
    POINT m_ptLastMouse{-1, -1};
};

CWinApp* AfxGetApp();
// The main window of the calling thread (the application's on the Qt thread); null when none.
CWnd* AfxGetMainWnd();
// The program's resources (the resource calls take null for them).
HINSTANCE AfxGetResourceHandle();
HINSTANCE AfxGetInstanceHandle();

// The program's main: makes the Qt application when there is none, installs the Qt
// user-interface service and runs the application object's InitInstance, Run and ExitInstance.
// The exit code.
int AfxWinMain(int argc, char** argv);
