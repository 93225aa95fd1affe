#include "news/MemoView.h"

#include <string>

#include "foundation/FileMessages.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/WholeFile.h"
#include "invest/InvestVar.h"
#include "invest/Invester.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "platform/base/MemFile.h"
#include "platform/res/ResString.h"
#include "platform/sys/CmdUI.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/ui/UiMessageMap.h"
#include "res/NewsRes.h"

IMPLEMENT_DYNCREATE(CMemoView, CRichView)

BEGIN_MESSAGE_MAP(CMemoView, CRichView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_COMMAND(ID_SAVE_MEMO, Save)
    ON_UPDATE_COMMAND_UI(ID_SAVE_MEMO, OnUpdateSave)
END_MESSAGE_MAP()

namespace {

std::string StreamedOut(CRichView& view)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        view.Stream(ar, FALSE);
    }
    std::string bytes(static_cast<size_t>(file.GetLength()), '\0');
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

}  // namespace

CMemoView::CMemoView()
{
    m_bPlainText = FALSE;
    CInvestVar::Get().m_pMemoView = this;
}

CMemoView::~CMemoView()
{
    // The tree may outlive this pane by a few messages while the window goes.
    if (CInvestVar::Get().m_pMemoView == this) CInvestVar::Get().m_pMemoView = nullptr;
}

int CMemoView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CRichView::OnCreate(lpcs) == -1) return -1;
    // Text typed with no account chosen would belong to no memo.
    GetRichEditCtrl().SetReadOnly(TRUE);
    return 0;
}

void CMemoView::OnDestroy()
{
    AskSave();
    CView::OnDestroy();
}

void CMemoView::OnUpdate(CView*, LPARAM, CObject*) {}

BOOL CMemoView::SetAccount(CInvester* pAccount)
{
    if (m_pAccount && !AskSave()) return FALSE;
    ClearText();
    m_pAccount = pAccount;
    if (m_pAccount) LoadMemo();
    GetRichEditCtrl().SetReadOnly(m_pAccount == nullptr);
    return TRUE;
}

BOOL CMemoView::AskSave()
{
    CRichEditCtrl& edit = GetRichEditCtrl();
    if (!m_pAccount || !edit.GetSafeHwnd() || !edit.GetModify()) return TRUE;
    const std::string question = FormatStdString(LoadResString(IDS_INVEST_MEMO_CHANGED).c_str(), m_pAccount->m_strName.c_str());
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES) return Save();
    edit.SetModify(FALSE);
    return TRUE;
}

BOOL CMemoView::Save()
{
    if (!m_pAccount) return FALSE;
    const std::string path = m_pAccount->GetMemoPath();
    if (!WriteWholeFile(path, StreamedOut(*this))) {
        AfxMessageBox(FileRWErrorText(path, FALSE), MB_OK);
        return FALSE;
    }
    GetRichEditCtrl().SetModify(FALSE);
    return TRUE;
}

void CMemoView::OnUpdateSave(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pAccount && GetRichEditCtrl().GetModify());
}

void CMemoView::ClearText()
{
    CRichEditCtrl& edit = GetRichEditCtrl();
    edit.SetReadOnly(FALSE);
    edit.SetSel(0, -1);
    edit.Clear();
    edit.EmptyUndoBuffer();
    SetDefaultFormat(FALSE);
}

void CMemoView::LoadMemo()
{
    const std::string path = m_pAccount->GetMemoPath();
    if (!CFile::Exists(path)) return;
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        AfxMessageBox(FileRWErrorText(path, TRUE), MB_OK);
        return;
    }
    CMemFile file(reinterpret_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    Stream(ar, FALSE);
    CRichEditCtrl& edit = GetRichEditCtrl();
    edit.SetSel(0, 0);
    edit.SetModify(FALSE);
}
