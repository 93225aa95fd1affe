/*
 * Ties a document to its views and its file. AddView and RemoveView keep the view list and each
 * view's back pointer in step, and losing the last view can close and delete the document. Saving
 * runs from SaveModified or a file command through DoSave, which settles the name, to
 * OnSaveDocument, which writes by way of Serialize. After OnCloseDocument the object may be gone,
 * so callers must not touch it again.
 */
#include "platform/ui/Document.h"

#include <QFileDialog>

#include <algorithm>
#include <cstdio>

#include "platform/base/Archive.h"
#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "platform/res/LoadString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/AfxIds.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/View.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

namespace {

POSITION PositionOf(size_t index)
{
    // A position is the index plus one, so that the first view (index 0, position 1) differs from
    // null, which means the end.
    return reinterpret_cast<POSITION>(static_cast<UINT_PTR>(index + 1));
}

size_t IndexOf(POSITION position)
{
    // A null position wraps round to the largest size_t, so callers must test for null as
    // GetNextView does.
    return static_cast<size_t>(reinterpret_cast<UINT_PTR>(position)) - 1;
}

std::string FileNameOf(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    // Surviving views must not keep a pointer to the dead document. The pointers are cleared
    // directly because RemoveView would call OnChangedViewList and could start a second close.
    for (CView* pView : m_viewList)
        pView->m_pDocument = nullptr;
    if (m_pDocTemplate != nullptr)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::AddView(CView* pView)
{
    // Null and repeated views are ignored, so a view stands in the list once and gets one OnUpdate
    // per change.
    if (pView == nullptr || std::find(m_viewList.begin(), m_viewList.end(), pView) != m_viewList.end())
        return;
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView)
{
    const auto it = std::find(m_viewList.begin(), m_viewList.end(), pView);
    if (it == m_viewList.end())
        return;
    m_viewList.erase(it);
    pView->m_pDocument = nullptr;
    // Comes last because it may delete this document when the list is now empty.
    OnChangedViewList();
}

POSITION CDocument::GetFirstViewPosition() const
{
    return m_viewList.empty() ? nullptr : PositionOf(0);
}

CView* CDocument::GetNextView(POSITION& rPosition) const
{
    const size_t index = IndexOf(rPosition);
    if (rPosition == nullptr || index >= m_viewList.size()) {
        rPosition = nullptr;
        return nullptr;
    }
    // Moves on before returning; the last view leaves null, which ends the caller's loop.
    // Positions are indices, so removing a view during a walk shifts the ones after it.
    rPosition = index + 1 < m_viewList.size() ? PositionOf(index + 1) : nullptr;
    return m_viewList[index];
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // A view may close others while it updates: walk a copy and skip the ones gone.
    const std::vector<CView*> views = m_viewList;
    for (CView* pView : views) {
        if (pView != pSender && std::find(m_viewList.begin(), m_viewList.end(), pView) != m_viewList.end())
            pView->OnUpdate(pSender, lHint, pHint);
    }
}

void CDocument::OnChangedViewList()
{
    if (m_viewList.empty() && m_bAutoDelete)
        OnCloseDocument();
}

void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle != nullptr ? lpszTitle : "";
    for (CView* pView : m_viewList) {
        if (CFrameWnd* pFrame = pView->GetParentFrame())
            pFrame->OnUpdateFrameTitle(TRUE);
    }
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL)
{
    m_strPathName = lpszPathName != nullptr ? lpszPathName : "";
    // Goes through SetTitle so the frames redraw their captions; "docs/plan.dat" gives the title
    // "plan.dat".
    SetTitle(FileNameOf(m_strPathName).c_str());
}

BOOL CDocument::IsModified()
{
    return m_bModified;
}

void CDocument::SetModifiedFlag(BOOL bModified)
{
    m_bModified = bModified;
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    CFile file;
    if (lpszPathName == nullptr || !file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite)) {
        AfxMessageBox(LoadString(AFX_IDP_FAILED_TO_OPEN_DOC), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // The old contents go only after the file has opened, so a missing or locked file leaves the
    // present document as it was.
    DeleteContents();
    try {
        // Declared inside the try so that it is gone before the handler aborts the file;
        // bNoFlushOnDelete keeps its destructor from flushing during unwinding.
        CArchive archive(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        Serialize(archive);
        archive.Close();
        file.Close();
    } catch (const CException&) {
        file.Abort();
        // Serialize may have stopped halfway, so the partly loaded data is thrown away.
        DeleteContents();
        AfxMessageBox(LoadString(AFX_IDP_FAILED_TO_OPEN_DOC), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // Clears a flag that Serialize may have set while loading. The path is not recorded here; that
    // is SetPathName's work.
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    if (lpszPathName == nullptr || *lpszPathName == '\0')
        return FALSE;
    const std::string target = lpszPathName;
    // Next to the target, so the rename stays within one folder: "plan.dat" is written as
    // "plan.dat.tmp".
    const std::string temporary = target + ".tmp";
    bool written = false;
    {
        CFile file;
        // Forced to disk before the rename, which then forces the folder.
        if (file.Open(temporary, CFile::modeCreate | CFile::modeWrite | CFile::osWriteThrough)) {
            try {
                CArchive archive(&file, CArchive::store | CArchive::bNoFlushOnDelete);
                Serialize(archive);
                archive.Close();
                file.Flush();
                file.Close();
                // Reached only when flush and close have also succeeded, so a write error that
                // shows up late still counts as a failed save.
                written = true;
            } catch (const CException&) {
                file.Abort();
            }
        }
    }
    // The file object's block has ended by now, so the temporary file is closed before it is
    // renamed. On failure the target keeps its old contents and the modified flag stays set.
    if (!written || !CFile::Rename(temporary, target, true)) {
        CFile::Remove(temporary);
        AfxMessageBox(LoadString(AFX_IDP_FAILED_TO_SAVE_DOC), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    // Removing the last view calls OnChangedViewList, which with the flag still set would enter
    // this method again and delete the document in the middle of the loop.
    const BOOL bAutoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;  // not while the views go
    // Takes the front view afresh each time, since destroying one frame can remove several views.
    // Each pass removes at least the front one, so the loop ends.
    while (!m_viewList.empty()) {
        CView* pView = m_viewList.front();
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame != nullptr)
            pFrame->DestroyWindow();
        else
            pView->DestroyWindow();
        if (!m_viewList.empty() && m_viewList.front() == pView)
            RemoveView(pView);  // a view that would not go is let go of
    }
    m_bAutoDelete = bAutoDelete;
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

void CDocument::DeleteContents() {}

BOOL CDocument::IsOnlyFrame(CFrameWnd* pFrame) const
{
    // True for a document without views, so CanCloseFrame then asks about changes as well.
    return std::all_of(m_viewList.begin(), m_viewList.end(),
                       [pFrame](CView* pView) { return pView->GetParentFrame() == pFrame; });
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame)
{
    // While another frame still shows the document nothing is lost by closing this one, so no
    // question is asked.
    return IsOnlyFrame(pFrame) ? SaveModified() : TRUE;
}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    const std::string name = m_strTitle.empty() ? LoadString(AFX_IDS_UNTITLED) : m_strTitle;
    char prompt[512];
    // The resource text is the format and the title its argument; snprintf cuts a result longer
    // than 511 characters.
    std::snprintf(prompt, sizeof(prompt), LoadString(AFX_IDP_ASK_TO_SAVE).c_str(), name.c_str());
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL: return FALSE;
    // A failed save or a cancelled file dialog returns FALSE, which holds back the close and keeps
    // the changes.
    case IDYES: return DoFileSave();
    // Answering No lets the caller go on without saving; the modified flag is left as it is.
    default: return TRUE;
    }
}

BOOL CDocument::DoFileSave()
{
    // A document never saved has an empty path; null makes DoSave ask for a name.
    return DoSave(m_strPathName.empty() ? nullptr : m_strPathName.c_str());
}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    // Without a path the title serves as the name the file dialog suggests.
    std::string name = lpszPathName != nullptr ? lpszPathName : m_strTitle;
    if (lpszPathName == nullptr && !DoPromptFileName(name))
        return FALSE;
    if (!OnSaveDocument(name.c_str()))
        return FALSE;
    if (bReplace)
        SetPathName(name.c_str());
    return TRUE;
}

BOOL CDocument::DoPromptFileName(std::string& fileName)
{
    const QString chosen = QFileDialog::getSaveFileName(nullptr, QString(), QString::fromStdString(fileName));
    if (chosen.isEmpty())
        return FALSE;
    fileName = chosen.toStdString();
    return TRUE;
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The document's own handlers come first; the template sees just the commands they leave.
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocTemplate != nullptr && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDocument::OnFileClose()
{
    if (!SaveModified())
        return;
    // Nothing may follow, as the document may have deleted itself.
    OnCloseDocument();
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    // Null asks for a name even when the document already has a file.
    DoSave(nullptr);
}
