// The folder view's commands on the files: the search, its continuation and the removal.
#include "news/NewsDirView.h"

#include "news/NewsSearchDlg.h"
#include "platform/res/ResString.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ListCtrlDefs.h"
#include "res/NewsRes.h"

void CNewsDirView::OnSearch()
{
    const tagNEWS_SEARCH& search = m_pModel->GetSearch();
    CNewsSearchDlg dialog(this);
    dialog.m_strText = search.strText;
    dialog.m_bWholeWord = search.bWholeWord;
    dialog.m_bMatchCase = search.bMatchCase;
    if (dialog.DoModal() != IDOK) return;
    // The page shows the count of files searched as it stood at the last hit; the end brings it up
    // to date.
    if (m_pModel->StartSearch(dialog.m_strText, dialog.m_bWholeWord, dialog.m_bMatchCase)) OnSearchPage(false);
}

void CNewsDirView::OnSearchNext()
{
    m_pModel->OnSearchNext();
}

std::vector<int> CNewsDirView::SelectedRows() const
{
    std::vector<int> rows;
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    return rows;
}

// Deleting cannot be undone, so it asks first.
void CNewsDirView::RemoveFiles()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty() || !m_pModel->GetSelectedFolder()) return;
    if (AfxMessageBox(LoadResString(IDS_NEWS_REMOVE_ASK), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    m_pModel->RemoveFiles(rows);
}
