/*
 * Tracks the open documents of one template and opens new ones, each with a frame of its own.
 * OpenDocumentFile makes the document, then its frame, then fills the document from a path or as a
 * new one, and updates the frame only when all of that succeeded. The document list is the shared
 * state: AddDocument and RemoveDocument keep it, and the position methods walk it.
 */
#include "platform/ui/MultiDocTemplate.h"

#include <algorithm>

#include "platform/res/LoadString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/AfxIds.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                     const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
    LoadTemplate();
}

CMultiDocTemplate::~CMultiDocTemplate()
{
    // Documents still open outlive the template; they only forget it.
    const std::vector<CDocument*> documents = m_docList;
    // The base version is named explicitly, so m_docList itself is not erased from here.
    for (CDocument* pDoc : documents)
        CDocTemplate::RemoveDocument(pDoc);
}

// A position is the list index plus one, which keeps index 0 distinct from the null that marks the
// end.
POSITION CMultiDocTemplate::GetFirstDocPosition() const
{
    return m_docList.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<UINT_PTR>(1));
}

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& rPos) const
{
    // With three documents the positions run 1, 2, 3: position 3 gives index 2, returns the last
    // document and leaves rPos null. A null position wraps to a huge index here and is turned away
    // by the test below.
    const auto index = static_cast<size_t>(reinterpret_cast<UINT_PTR>(rPos)) - 1;
    if (rPos == nullptr || index >= m_docList.size()) {
        rPos = nullptr;
        return nullptr;
    }
    rPos = index + 1 < m_docList.size() ? reinterpret_cast<POSITION>(static_cast<UINT_PTR>(index + 2)) : nullptr;
    return m_docList[index];
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc)
{
    // Adding a document twice keeps one entry, so a walk meets it once.
    if (std::find(m_docList.begin(), m_docList.end(), pDoc) == m_docList.end())
        m_docList.push_back(pDoc);
    CDocTemplate::AddDocument(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc)
{
    m_docList.erase(std::remove(m_docList.begin(), m_docList.end(), pDoc), m_docList.end());
    CDocTemplate::RemoveDocument(pDoc);
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDoc)
{
    std::string name;
    if (!GetDocString(name, fileNewName) || name.empty())
        name = LoadString(AFX_IDS_UNTITLED);
    // With the name "Doc" and a count of 0 the title is "Doc1"; the count itself is raised in
    // OpenDocumentFile only after success, so a failed attempt uses up no number.
    pDoc->SetTitle((name + std::to_string(m_nUntitledCount + 1)).c_str());
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* pDoc = CreateNewDocument();
    if (pDoc == nullptr) {
        AfxMessageBox(LoadString(AFX_IDP_FAILED_TO_OPEN_DOC), MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    // Not deleted by a failure on the way; it is deleted below instead.
    const BOOL bAutoDelete = pDoc->m_bAutoDelete;
    pDoc->m_bAutoDelete = FALSE;
    CFrameWnd* pFrame = CreateNewFrame(pDoc, nullptr);
    pDoc->m_bAutoDelete = bAutoDelete;
    if (pFrame == nullptr) {
        delete pDoc;
        return nullptr;
    }
    // The default title is set before OnNewDocument runs, so that handler can replace it.
    const bool opened = lpszPathName == nullptr ? (SetDefaultTitle(pDoc), pDoc->OnNewDocument() != FALSE)
                                                : pDoc->OnOpenDocument(lpszPathName) != FALSE;
    if (!opened) {
        pFrame->DestroyWindow();  // with its view, which takes the document along
        return nullptr;
    }
    if (lpszPathName == nullptr)
        ++m_nUntitledCount;
    else
        pDoc->SetPathName(lpszPathName);
    InitialUpdateFrame(pFrame, pDoc, bMakeVisible);
    return pDoc;
}
