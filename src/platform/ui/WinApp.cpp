/*
 * Runs the program around one application object, which its constructor registers in g_pApp for
 * AfxGetApp and AfxWinMain to find. AfxWinMain makes the Qt application if there is none, installs
 * the user-interface sink and calls InitInstance and Run, and Run keeps an idle driver alive
 * beside Qt's loop. PreTranslateMessage tells that driver about activity, then offers the message
 * to the windows from its target upwards. Documents are reached through the list of templates,
 * which the object owns.
 */
#include "platform/ui/WinApp.h"

#include <QApplication>

#include <memory>

#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/AfxIds.h"
#include "platform/ui/CursorApi.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/IdleDriver.h"
#include "platform/ui/QtUiSink.h"
#include "platform/ui/Wnd.h"

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

namespace {

CWinApp* g_pApp = nullptr;

}  // namespace

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_strAppName(lpszAppName != nullptr ? lpszAppName : "")
{
    // Points into m_strAppName, so that string must not change while the pointer is in use.
    m_pszAppName = m_strAppName.c_str();
    m_bAutoDelete = FALSE;
    g_pApp = this;
    AttachToCurrentThread();
}

CWinApp::~CWinApp()
{
    for (CDocTemplate* pTemplate : m_templates)
        delete pTemplate;
    // An application that is no longer the registered one leaves the pointer to its successor
    // alone.
    if (g_pApp == this)
        g_pApp = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    if (QCoreApplication::instance() == nullptr)
        return CWinThread::Run();
    MSG peek;
    ::PeekMessage(&peek, nullptr, 0, 0, PM_NOREMOVE);  // ties this thread's queue to Qt's loop
    int code = 0;
    {
        // The inner block destroys the driver as soon as exec returns, before ExitInstance runs.
        CIdleDriver idle(this);
        code = QCoreApplication::exec();
    }
    // The loop's exit code goes where WM_QUIT would carry it, in wParam.
    m_msgCur.wParam = static_cast<WPARAM>(code);
    return ExitInstance();
}

int CWinApp::ExitInstance()
{
    return CWinThread::ExitInstance();
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    if (lCount > 0)
        return FALSE;
    if (CWnd* pMainWnd = GetMainWnd())
        pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    return TRUE;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    // A mouse move that did not move is not news; everything else starts the idle steps over.
    const bool still = pMsg->message == WM_MOUSEMOVE && pMsg->pt.x == m_ptLastMouse.x && pMsg->pt.y == m_ptLastMouse.y;
    if (pMsg->message == WM_MOUSEMOVE)
        m_ptLastMouse = pMsg->pt;
    if (!still)
        CIdleDriver::NoteActivity();
    CWnd* pMainWnd = GetMainWnd();
    return CWnd::WalkPreTranslateTree(pMainWnd != nullptr ? pMainWnd->GetSafeHwnd() : nullptr, pMsg);
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (pTemplate != nullptr)
        m_templates.push_back(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    // A position is the template's index plus one, which leaves null free to mean the end: two
    // templates give 1, 2, null.
    return m_templates.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<UINT_PTR>(1));
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& rPosition) const
{
    // For a null position the subtraction wraps to the largest size_t; the test below catches this
    // before the vector is read.
    const auto index = static_cast<size_t>(reinterpret_cast<UINT_PTR>(rPosition)) - 1;
    if (rPosition == nullptr || index >= m_templates.size()) {
        rPosition = nullptr;
        return nullptr;
    }
    rPosition = index + 1 < m_templates.size() ? reinterpret_cast<POSITION>(static_cast<UINT_PTR>(index + 2)) : nullptr;
    return m_templates[index];
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    return m_templates.empty() ? nullptr : m_templates.front()->OpenDocumentFile(lpszFileName);
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    for (CDocTemplate* pTemplate : m_templates)
        pTemplate->CloseAllDocuments(bEndSession);
}

BOOL CWinApp::SaveAllModified()
{
    for (CDocTemplate* pTemplate : m_templates) {
        // The first template that refuses ends the round, and those after it are not asked.
        if (!pTemplate->SaveAllModified())
            return FALSE;
    }
    return TRUE;
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const
{
    return ::LoadCursor(AfxGetResourceHandle(), nIDResource);
}

HCURSOR CWinApp::LoadStandardCursor(LPCTSTR lpszCursorName) const
{
    return ::LoadCursor(nullptr, lpszCursorName);
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return ::LoadIcon(AfxGetResourceHandle(), nIDResource);
}

CWnd* CWinApp::GetMainWnd() const
{
    return dynamic_cast<CWnd*>(m_pMainWnd);
}

void CWinApp::SetCommandLine(int argc, char** argv)
{
    m_args.assign(argv, argv + argc);
    m_strCmdLine.clear();
    // The program's name is left out and the rest is joined with blanks, without quotes: prog, a,
    // b gives "a b". The pointer is taken after the loop because appending may move the string's
    // buffer.
    for (int i = 1; i < argc; ++i)
        m_strCmdLine += (i > 1 ? " " : "") + m_args[static_cast<size_t>(i)];
    m_lpCmdLine = m_strCmdLine.c_str();
}

void CWinApp::OnAppExit()
{
    if (CWnd* pMainWnd = GetMainWnd())
        pMainWnd->PostMessage(WM_CLOSE);
}

CWinApp* AfxGetApp()
{
    return g_pApp;
}

CWnd* AfxGetMainWnd()
{
    if (CWinThread* pThread = AfxGetThread(); pThread != nullptr && pThread->m_pMainWnd != nullptr)
        return dynamic_cast<CWnd*>(pThread->m_pMainWnd);
    return g_pApp != nullptr ? g_pApp->GetMainWnd() : nullptr;
}

HINSTANCE AfxGetResourceHandle()
{
    return nullptr;
}

HINSTANCE AfxGetInstanceHandle()
{
    return nullptr;
}

int AfxWinMain(int argc, char** argv)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return -1;
    // QApplication keeps a reference to the count it is given, so the count has to outlive it; a
    // static does.
    static int s_argc = argc;
    std::unique_ptr<QApplication> ownApp;
    if (QCoreApplication::instance() == nullptr)
        ownApp = std::make_unique<QApplication>(s_argc, argv);
    pApp->SetCommandLine(argc, argv);
    CQtUiSink sink;
    CUiSink* previous = SetUiSink(&sink);
    const int code = pApp->InitInstance() ? pApp->Run() : pApp->ExitInstance();
    // The sink lives in this function's frame and has to be taken out before the return. If the
    // recording sink was there before, null is passed instead of its address.
    SetUiSink(previous == static_cast<CUiSink*>(&GetRecordingUiSink()) ? nullptr : previous);
    return code;
}
