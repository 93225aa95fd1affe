/*
 * Lets the user add, edit, remove, import and export the securities of custom markets. The combo
 * box picks m_pMarket, and FillStkList copies that market's securities into m_stks, whose order is
 * the order of the list rows; a change must therefore end with a refill before a row is used as an
 * index again. The market of custom indices takes its own path throughout, because a CCustomIndex
 * object stands behind its securities: adding opens the index editor, renaming goes through the
 * index model, and removing goes through the index. Changes also mark the market as modified.
 */
#include "datamanager/dialogs/PageLabel.h"

#include <memory>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkType.h"
#include "app/WindowOpeners.h"
#include "datamanager/CustomIndex.h"
#include "datamanager/dialogs/CustomIndexDlg.h"
#include "datamanager/dialogs/CustomIndexModel.h"
#include "foundation/FileMessages.h"
#include "foundation/StdStringHelpers.h"
#include "platform/base/File.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CommonDialogDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ListCtrlDefs.h"
#include "quotelist/StkNameEditDlg.h"
#include "res/DataManagerPageRes.h"

namespace {

constexpr const char* kCodeTaken = "該代碼已存在!";
constexpr const char* kBadCode = "代碼不可為空, 不可含空格、控制字元或\"..\", 也不可超過市場的代碼長度";
constexpr const char* kNotAdded = "無法新增此股票";
constexpr const char* kAskRemove = "是否確認移除?";
constexpr const char* kImportFilter = "代碼表檔案(*.FNT;*.SNT)|*.FNT;*.SNT||";
constexpr const char* kExportFilter = "代碼表檔案(*.FNT)|*.FNT||";
constexpr int kColumnCount = 3;
constexpr int kScrollRoom = 18;

}  // namespace

BEGIN_MESSAGE_MAP(CPageLabel, CPropertyPage)
    ON_CBN_SELCHANGE(IDC_LABEL_MARKET, OnMarketChanged)
    ON_BN_CLICKED(IDC_LABEL_ADD, OnAddStk)
    ON_BN_CLICKED(IDC_LABEL_EDIT, OnEditStk)
    ON_BN_CLICKED(IDC_LABEL_REMOVE, OnRemoveStk)
    ON_BN_CLICKED(IDC_LABEL_IMPORT, OnImportCodes)
    ON_BN_CLICKED(IDC_LABEL_EXPORT, OnExportCodes)
    ON_NOTIFY(NM_DBLCLK, IDC_LABEL_STKS, OnDblClkStks)
END_MESSAGE_MAP()

CPageLabel::CPageLabel(CStkData* pStore) : CPropertyPage(IDD_PAGE_LABEL), m_pStore(pStore) {}

CStkData* CPageLabel::Store() const
{
    // A store given to the constructor comes first; without one the program's own is used.
    return m_pStore ? m_pStore : GetStkData();
}

BOOL CPageLabel::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_markets.SubclassDlgItem(IDC_LABEL_MARKET, this);
    m_list.SubclassDlgItem(IDC_LABEL_STKS, this);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CRect client;
    m_list.GetClientRect(&client);
    // The room for the scroll bar comes off first: a client width of 318 leaves 300, so three
    // columns of 100.
    const int width = (client.Width() - kScrollRoom) / kColumnCount;
    m_list.InsertColumn(0, "股票代碼", LVCFMT_LEFT, width);
    m_list.InsertColumn(1, "股票名稱", LVCFMT_LEFT, width);
    m_list.InsertColumn(2, "快捷碼", LVCFMT_LEFT, width);
    if (CStkData* store = Store())
        for (int i = 0; i < store->GetMarketArraySize(); ++i)
            if (const CStkMarket* market = store->GetMarket(i); market && market->IsCustom()) {
                m_markets.AddString(market->GetName().c_str());
                // Pushed in step with AddString, so a combo row is an index into this array: if
                // markets 0 and 3 are custom, row 1 leads to market 3. The combo box must not
                // sort, or the two would part.
                m_marketIndices.push_back(i);
            }
    m_markets.SetCurSel(0);
    // SetCurSel sends no change notice, so the handler is called by hand to fill the list.
    OnMarketChanged();
    m_list.SetFocus();
    // FALSE tells the framework that the page has set the focus itself; TRUE would move it to the
    // first control.
    return FALSE;
}

bool CPageLabel::IsCustomIndexMarket() const
{
    // The test of m_pMarket comes first because without it a missing selection and a missing index
    // market, both null, would compare equal.
    return m_pMarket && Store() && m_pMarket == Store()->GetCustomIndexMarket();
}

void CPageLabel::OnMarketChanged()
{
    const int row = m_markets.GetCurSel();
    // With nothing selected the row is -1 and the market becomes null, at which the page's actions
    // stop.
    m_pMarket = row >= 0 && row < static_cast<int>(m_marketIndices.size()) && Store()
                    ? Store()->GetMarket(m_marketIndices[static_cast<size_t>(row)])
                    : nullptr;
    FillStkList();
}

void CPageLabel::FillStkList()
{
    // Refreshed before the window check, so m_stks follows the market even when there is no list
    // to fill.
    m_stks = m_pMarket ? m_pMarket->GetStks() : StkArray{};
    if (!m_list.GetSafeHwnd()) return;
    m_list.SetRedraw(FALSE);
    m_list.DeleteAllItems();
    for (int row = 0; row < static_cast<int>(m_stks.size()); ++row) {
        const CStk& stk = *m_stks[static_cast<size_t>(row)];
        m_list.InsertItem(row, stk.GetCode().c_str());
        m_list.SetItemText(row, 1, stk.GetName().c_str());
        m_list.SetItemText(row, 2, stk.GetShortName().c_str());
    }
    m_list.SetRedraw(TRUE);
    SetDlgItemText(IDC_LABEL_COUNT, FormatStdString("品種數量: %d", static_cast<int>(m_stks.size())).c_str());
}

void CPageLabel::MarkChanged()
{
    m_nChanged = 1;
    if (m_pMarket) m_pMarket->SetModified();
}

void CPageLabel::ReloadQuoteList() const
{
    if (CWindowOpeners* openers = CWindowOpeners::Get()) openers->BroadcastListReload();
}

void CPageLabel::OnAddStk()
{
    if (!m_pMarket) return;
    if (IsCustomIndexMarket()) {
        auto index = std::make_unique<CCustomIndex>();
        if (!index->Reset(0, 0)) return;
        CCustomIndexDlg editor(this);
        editor.SetNewIndex(std::move(index));
        if (editor.DoModal() != IDOK) return;
        // Nothing is added here after OK; the page marks the change and reads the market again to
        // show the new index.
        MarkChanged();
        FillStkList();
        return;
    }
    CStkNameEditDlg dlg(this);
    // Both limits come from the market; m_nSecondLimit is the one for the name.
    dlg.m_nMaxCodeLength = m_pMarket->m_nMaxCodeLength;
    dlg.m_nMaxNameLength = m_pMarket->m_nSecondLimit;
    if (dlg.DoModal() == IDOK) AddStk(dlg.m_strCode, dlg.m_strName, dlg.m_strShortCode);
}

bool CPageLabel::AddStk(const std::string& code, const std::string& name, const std::string& shortCode)
{
    if (!m_pMarket || !Store()) return false;
    // The code's form is checked first, then whether it is taken in this market, then the store is
    // asked. Each refusal has its own message and leaves market and list as they were.
    if (!m_pMarket->AcceptsCode(code)) {
        AfxMessageBox(kBadCode);
        return false;
    }
    if (Store()->FindStkInMarket(code, m_pMarket)) {
        AfxMessageBox(kCodeTaken);
        return false;
    }
    if (!Store()->AddStk(m_pMarket, code, name, shortCode)) {
        AfxMessageBox(kNotAdded);
        return false;
    }
    MarkChanged();
    FillStkList();
    return true;
}

void CPageLabel::OnEditStk()
{
    // Gives the first selected row, so with several selected only the topmost is edited; -1 means
    // none.
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (!m_pMarket || row < 0 || row >= static_cast<int>(m_stks.size())) return;
    // A copy and not a reference into m_stks, because EditStk refills that array before it
    // returns.
    const StkHandle stk = m_stks[static_cast<size_t>(row)];
    CStkNameEditDlg dlg(this);
    dlg.m_strCode = stk->GetCode();
    dlg.m_strName = stk->GetName();
    dlg.m_strShortCode = stk->GetShortName();
    dlg.m_nMaxCodeLength = m_pMarket->m_nMaxCodeLength;
    dlg.m_nMaxNameLength = m_pMarket->m_nSecondLimit;
    if (dlg.DoModal() == IDOK) EditStk(stk, dlg.m_strCode, dlg.m_strName, dlg.m_strShortCode);
}

void CPageLabel::OnDblClkStks(NMHDR*, LRESULT* pResult)
{
    OnEditStk();
    *pResult = 0;
}

bool CPageLabel::EditStk(const StkHandle& stk, const std::string& code, const std::string& name,
                         const std::string& shortCode)
{
    if (!m_pMarket || !stk || !Store()) return false;
    // Worked out before SetCode makes both codes equal. It also keeps a change of name alone from
    // finding the security itself and reporting its code as taken.
    const bool recoded = code != stk->GetCode();
    if (!m_pMarket->AcceptsCode(code)) {
        AfxMessageBox(kBadCode);
        return false;
    }
    if (recoded && Store()->FindStkInMarket(code, m_pMarket)) {
        AfxMessageBox(kCodeTaken);
        return false;
    }
    // The index file goes first: a refused or failed save leaves the security as it was.
    if (IsCustomIndexMarket() && !RenameCustomIndex(stk, code, name)) return false;
    // Taken out while it still has the old code; RefileStk puts it back once the new one is set.
    // With an unchanged code it stays where it is.
    if (recoded) Store()->RemoveStk(stk);
    stk->SetCode(code);
    stk->SetName(name);
    stk->SetShortName(shortCode);
    if (recoded) RefileStk(stk);
    MarkChanged();
    if (IsCustomIndexMarket()) ReloadQuoteList();
    FillStkList();
    return true;
}

bool CPageLabel::RenameCustomIndex(const StkHandle& stk, const std::string& code, const std::string& name)
{
    auto* index = dynamic_cast<CCustomIndex*>(Store()->FindCustomIndex(stk));
    // Without an index of this class there is nothing to save, so the edit may go on.
    if (!index) return true;
    CCustomIndexModel model;
    model.SetIndex(*index);
    // The security's code is the index's name and the security's name its description: code X1
    // with name Alpha gives a draft named X1 and described as Alpha.
    model.GetDraft().m_strName = code;
    model.GetDraft().m_strDescription = name;
    if (const tagFIELD_FAULT fault = model.Check()) {
        AfxMessageBox(fault.strText);
        return false;
    }
    // Its answer decides the edit: on false EditStk returns before touching the security.
    return model.Apply();
}

void CPageLabel::RefileStk(const StkHandle& stk)
{
    CStkData& store = *Store();
    // A negative answer means the first way found no class, so the category decides instead; both
    // come before the insertion.
    if (store.ClassifyStk(stk, *m_pMarket) < 0) store.ClassifyStkByCategory(stk, *m_pMarket);
    store.InsertStk(stk, *m_pMarket);
    // The custom indices are listed in the system block of indices, which the removal left.
    if (IsCustomIndexMarket())
        if (CStkType* system = store.GetSystemType())
            if (CStkBlock* indices = system->GetBlock(kIndexSystemBlock)) indices->AddStk(stk, true);
}

void CPageLabel::OnRemoveStk()
{
    if (m_list.GetSelectedCount() > 0) RemoveSelected();
}

bool CPageLabel::RemoveSelected()
{
    if (!m_pMarket || !Store() || m_list.GetSelectedCount() == 0) return false;
    // One question covers the whole selection, however many rows it has.
    if (AfxMessageBox(kAskRemove, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    // Neither the list nor m_stks is refilled inside the loop, so row numbers keep matching: with
    // rows 2 and 5 selected, 5 still means the same security after 2 has been removed.
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED)) {
        const StkHandle& stk = m_stks[static_cast<size_t>(row)];
        // Ordinary securities leave the store directly, custom indices through their index object;
        // a row for which no index is found is passed over.
        if (!IsCustomIndexMarket())
            Store()->RemoveStk(stk);
        else if (CCustomIndexBase* index = Store()->FindCustomIndex(stk))
            Store()->RemoveCustomIndex(index);
    }
    MarkChanged();
    ReloadQuoteList();
    FillStkList();
    return true;
}

void CPageLabel::OnImportCodes()
{
    if (!m_pMarket) return;
    CFileDialog open(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kImportFilter, this);
    if (open.DoModal() == IDOK) ImportCodes(open.GetPathName());
}

int CPageLabel::ImportCodes(const std::string& path)
{
    if (!m_pMarket || !Store()) return 0;
    const int added = Store()->ImportCodeTable(*m_pMarket, path);
    AfxMessageBox(FormatStdString("匯入 %d 個股票", added));
    // The count is shown even when it is 0, but only an import that added something marks the
    // market and refills the list.
    if (added > 0) {
        MarkChanged();
        FillStkList();
    }
    return added;
}

void CPageLabel::OnExportCodes()
{
    if (!m_pMarket) return;
    // The name proposed in the dialog is the market's code with the table's extension, so a market
    // XX gives XX.FNT.
    const std::string name = m_pMarket->GetMarketCode() + ".FNT";
    CFileDialog save(FALSE, "FNT", name.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST,
                     kExportFilter, this);
    if (save.DoModal() == IDOK) ExportCodes(save.GetPathName());
}

void CPageLabel::ExportCodes(const std::string& path)
{
    if (!m_pMarket) return;
    // The writer answers 0 lines both for a market without classes and for a file it could not make.
    if (m_pMarket->ExportNameTable(path) == 0 && !CFile::Exists(path)) {
        AfxMessageBox(FileRWErrorText(path, FALSE));
        return;
    }
    // Also reached with 0 lines written, as long as a file stands at the path.
    AfxMessageBox("輸出完畢");
}
