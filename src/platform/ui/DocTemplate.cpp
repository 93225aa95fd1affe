/*
 * Builds documents and their frames from the runtime classes given at construction, and holds the
 * menu, accelerators and strings of one resource number. A document points back to its template
 * through Attach, set by AddDocument and cleared by RemoveDocument. The list of open documents
 * belongs to derived classes; closing and saving reach it through GetFirstDocPosition and
 * GetNextDoc.
 */
#include "platform/ui/DocTemplate.h"

#include <vector>

#include "platform/res/LoadString.h"
#include "platform/ui/AcceleratorApi.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
    m_strDocStrings = LoadString(nIDResource);
}

CDocTemplate::~CDocTemplate()
{
    if (m_hMenuShared != nullptr) {
        CMenu menu;
        menu.Attach(m_hMenuShared);  // destroyed with the template
    }
}

void CDocTemplate::LoadTemplate()
{
    // A handle already loaded is kept, so repeated calls do not leak menus; after a failed load
    // the next call tries again.
    if (m_hMenuShared == nullptr) {
        CMenu menu;
        // Detach passes the handle to the template; otherwise the local CMenu would destroy it on
        // leaving the block.
        if (menu.LoadMenu(m_nIDResource))
            m_hMenuShared = menu.Detach();
    }
    if (m_hAccelTable == nullptr)
        m_hAccelTable = LoadAccelerators(nullptr, m_nIDResource);
}

BOOL CDocTemplate::GetDocString(std::string& rString, DocStringIndex index) const
{
    size_t start = 0;
    // Each pass skips one part. For "a\nb\nc" and index 2, start goes 0, 2, 4 and the result is
    // "c". An empty part still returns TRUE; a missing one returns FALSE.
    for (int i = 0; i < index; ++i) {
        start = m_strDocStrings.find('\n', start);
        if (start == std::string::npos) {
            rString.clear();
            return FALSE;
        }
        ++start;
    }
    const size_t end = m_strDocStrings.find('\n', start);
    rString = m_strDocStrings.substr(start, end == std::string::npos ? std::string::npos : end - start);
    return TRUE;
}

void CDocTemplate::Attach(CDocument* pDoc, CDocTemplate* pTemplate)
{
    pDoc->m_pDocTemplate = pTemplate;
}

void CDocTemplate::AddDocument(CDocument* pDoc)
{
    Attach(pDoc, this);
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    Attach(pDoc, nullptr);
}

CDocument* CDocTemplate::CreateNewDocument()
{
    CObject* pObject = m_pDocClass != nullptr ? m_pDocClass->CreateObject() : nullptr;
    auto* pDoc = dynamic_cast<CDocument*>(pObject);
    if (pDoc == nullptr) {
        // An object of the wrong class is deleted here, since nobody else holds it.
        delete pObject;
        return nullptr;
    }
    AddDocument(pDoc);
    return pDoc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewDocTemplate = this;
    context.m_pCurrentFrame = pOther;
    CObject* pObject = m_pFrameClass != nullptr ? m_pFrameClass->CreateObject() : nullptr;
    auto* pFrame = dynamic_cast<CFrameWnd*>(pObject);
    if (pFrame == nullptr) {
        delete pObject;
        return nullptr;
    }
    if (!pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;  // the frame deleted itself
    return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    if (pFrame != nullptr)
        pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    // OnCloseDocument may delete the document and so change the list, which is why all pointers
    // are gathered before the first close.
    std::vector<CDocument*> documents;
    for (POSITION pos = GetFirstDocPosition(); pos != nullptr;)
        documents.push_back(GetNextDoc(pos));
    for (CDocument* pDoc : documents)
        pDoc->OnCloseDocument();
}

BOOL CDocTemplate::SaveAllModified()
{
    for (POSITION pos = GetFirstDocPosition(); pos != nullptr;) {
        // Stops at the first document that refuses; those saved before it stay saved.
        if (!GetNextDoc(pos)->SaveModified())
            return FALSE;
    }
    return TRUE;
}
