#include "news/NewsDirView.h"

#include <algorithm>
#include <initializer_list>

#include "BaseObject/StkData.h"
#include "BaseObject/StkMessages.h"
#include "app/AppPaths.h"
#include "foundation/ProgramObject.h"
#include "foundation/SharedImages.h"
#include "news/NewsPaths.h"
#include "news/NewsView.h"
#include "platform/ui/AfxIds.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/TreeCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WndStyles.h"
#include "quotedriver/STKDRV.h"
#include "res/NewsRes.h"
#include "widgets/status/StatusInfoDlg.h"

IMPLEMENT_DYNCREATE(CNewsDirView, CView)

BEGIN_MESSAGE_MAP(CNewsDirView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_BN_CLICKED(IDC_NEWS_PRINT, OnPrintButton)
    ON_BN_CLICKED(IDC_NEWS_SEARCH, OnSearch)
    ON_BN_CLICKED(IDC_NEWS_CONTINUE, OnSearchNext)
    ON_BN_CLICKED(IDC_NEWS_REMOVE, RemoveFiles)
    ON_COMMAND(ID_NEWS_REMOVE_FILES, RemoveFiles)
    ON_NOTIFY(TVN_SELCHANGED, IDC_NEWS_TREE, OnTreeSelChanged)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_NEWS_FILES, OnFileItemChanged)
    ON_NOTIFY(NM_RCLICK, IDC_NEWS_FILES, OnFilesRClick)
    ON_MESSAGE(WM_STK_RELOAD, OnNewsArrived)
END_MESSAGE_MAP()

namespace {

// The form's places, in pixels: the buttons in a row above the tree, the list beside the tree.
constexpr int kButtonWidth = 44;
constexpr int kButtonHeight = 22;
constexpr int kButtonGap = 2;
constexpr int kTreeTop = kButtonGap * 2 + kButtonHeight;
constexpr int kTreeWidth = 4 * kButtonWidth + 3 * kButtonGap;
constexpr int kTreeLeft = 1;
constexpr int kListGap = 2;
constexpr int kTimeColumnWidth = 100;
constexpr int kNameColumnWidth = 400;
// The driver's request for a day's news, the day as yyyymmdd.
constexpr int kNewsRequest = 6;
constexpr WPARAM kNewsArrived = 6;

struct tagFORM_BUTTON {
    int nId;
    const char* text;
    CMyButton CNewsDirView::*button;
};

// Shows a change the model made without hearing it back from the controls.
class CApplying {
public:
    explicit CApplying(int& depth) : m_depth(depth) { ++m_depth; }
    ~CApplying() { --m_depth; }
    CApplying(const CApplying&) = delete;
    CApplying& operator=(const CApplying&) = delete;

private:
    int& m_depth;
};

std::string NewsRoot()
{
    const CAppPaths* paths = CProgramObject<CAppPaths>::Get();
    return paths ? paths->NewsDir : std::string();
}

}  // namespace

CNewsDirView* CNewsDirView::s_pView = nullptr;

CNewsDirView::CNewsDirView() : m_pModel(std::make_unique<CNewsModel>(NewsRoot(), static_cast<CNewsModelListener&>(*this)))
{
    s_pView = this;
}

CNewsDirView::~CNewsDirView()
{
    m_pModel->StopSearch();
    OnSearchPage(false);
    if (s_pView == this) s_pView = nullptr;
}

void CNewsDirView::OnDraw(CDC*) {}

int CNewsDirView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CView::OnCreate(lpcs) == -1) return -1;
    ModifyStyle(0, WS_CLIPCHILDREN);
    return CreateControls() ? 0 : -1;
}

bool CNewsDirView::CreateControls()
{
    static const tagFORM_BUTTON buttons[] = {
        {IDC_NEWS_PRINT, "列印", &CNewsDirView::m_btnPrint},
        {IDC_NEWS_SEARCH, "尋找", &CNewsDirView::m_btnSearch},
        {IDC_NEWS_CONTINUE, "繼續", &CNewsDirView::m_btnContinue},
        {IDC_NEWS_REMOVE, "移除", &CNewsDirView::m_btnRemove},
    };
    int x = kButtonGap;
    for (const tagFORM_BUTTON& b : buttons) {
        const CRect place(x, kButtonGap, x + kButtonWidth, kButtonGap + kButtonHeight);
        if (!(this->*b.button).Create(b.text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, place, this, b.nId))
            return false;
        x += kButtonWidth + kButtonGap;
    }
    const DWORD treeStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                            TVS_LINESATROOT | TVS_SHOWSELALWAYS;
    const DWORD listStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS;
    if (!m_tree.Create(treeStyle, CRect(kTreeLeft, kTreeTop, kTreeLeft + kTreeWidth, kTreeTop + 100), this,
                       IDC_NEWS_TREE) ||
        !m_list.Create(listStyle, CRect(kTreeLeft + kTreeWidth + kListGap, 0, 600, 100), this, IDC_NEWS_FILES))
        return false;
    m_list.InsertColumn(0, "創建時間", LVCFMT_LEFT, kTimeColumnWidth);
    m_list.InsertColumn(1, "檔案名", LVCFMT_LEFT, kNameColumnWidth);
    return true;
}

void CNewsDirView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    m_btnContinue.EnableWindow(FALSE);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_tree.SetImageList(GetSharedSmallImages(), TVSIL_NORMAL);
    m_pModel->InitialUpdate();
    CRect client;
    GetClientRect(&client);
    Relayout(client.Width() >= kWideFrom);
    AskForTodaysNews();
}

void CNewsDirView::AskForTodaysNews() const
{
    CSTKDRV* link = CProgramObject<CSTKDRV>::Get();
    const CStkData* store = GetStkData();
    if (!link || !store) return;
    const std::string day = NewsDayName(store->GetStartTime());
    if (!day.empty()) link->RequestStkData(nullptr, kNewsRequest, std::stoi(day));
}

void CNewsDirView::OnSize(UINT, int cx, int cy)
{
    if (cx > 0 && cy > 0 && m_list.GetSafeHwnd() && m_tree.GetSafeHwnd()) Relayout(cx >= kWideFrom);
}

void CNewsDirView::Relayout(BOOL bWide)
{
    CRect client;
    GetClientRect(&client);
    const int show = bWide ? SW_SHOW : SW_HIDE;
    for (CWnd* control : std::initializer_list<CWnd*>{&m_btnPrint, &m_btnSearch, &m_btnContinue, &m_btnRemove, &m_tree})
        control->ShowWindow(show);
    CRect tree;
    m_tree.GetWindowRect(&tree);
    ScreenToClient(&tree);
    if (bWide) {
        tree.bottom = client.bottom;
        m_tree.MoveWindow(tree.left, tree.top, tree.Width(), std::max<int>(0, tree.Height()));
        if (HTREEITEM selected = m_tree.GetSelectedItem()) m_tree.EnsureVisible(selected);
    }
    CRect list;
    m_list.GetWindowRect(&list);
    ScreenToClient(&list);
    list.left = bWide ? tree.right + kListGap : 1;
    list.right = client.Width() - 1;
    list.bottom = client.bottom;
    m_list.MoveWindow(list.left, list.top, std::max<int>(0, list.Width()), std::max<int>(0, list.Height()));
    m_list.SetColumnWidth(1, list.Width() - kNameColumnSpare);
}

BOOL CNewsDirView::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN) {
        if (pMsg->wParam == VK_ESCAPE) {
            if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(WM_CLOSE);
            return TRUE;
        }
        if (pMsg->wParam == VK_PRIOR || pMsg->wParam == VK_NEXT) {
            if (CNewsView* text = CNewsView::Get()) text->PostMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
    }
    return CView::PreTranslateMessage(pMsg);
}

void CNewsDirView::OnPrintButton()
{
    if (CNewsView* text = CNewsView::Get()) text->PostMessage(WM_COMMAND, ID_FILE_PRINT);
}

void CNewsDirView::OnTreeSelChanged(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (m_nApplying > 0) return;
    const HTREEITEM item = m_tree.GetSelectedItem();
    m_pModel->SelectFolder(item ? reinterpret_cast<const CNewsFolder*>(m_tree.GetItemData(item)) : nullptr);
}

void CNewsDirView::OnFileItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* notice = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    const bool selected = (notice->uNewState & LVIS_SELECTED) != 0 && (notice->uOldState & LVIS_SELECTED) == 0;
    if (m_nApplying > 0 || !selected || notice->iItem < 0 || !m_pModel->GetSelectedFolder()) return;
    m_pModel->SelectRow(notice->iItem);
}

void CNewsDirView::OnFilesRClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    CMenu menu;
    if (!menu.LoadMenu(IDR_NEWS_FILES_MENU)) return;
    CPoint point;
    GetCursorPos(&point);
    if (CMenu* popup = menu.GetSubMenu(0)) popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

LRESULT CNewsDirView::OnNewsArrived(WPARAM wParam, LPARAM lParam)
{
    if (wParam != kNewsArrived || lParam == 0) return 0;
    m_pModel->OnNewsArrived(reinterpret_cast<const char*>(lParam));
    return 1;
}

bool CNewsDirView::OpenFile(const std::string& folderPath, const std::string& name)
{
    return m_pModel->OpenFile(folderPath, name);
}

void CNewsDirView::OnTreeBuilt()
{
    CApplying applying(m_nApplying);
    m_tree.DeleteAllItems();
    m_items.clear();
    for (const CNewsFolder* day = m_pModel->GetTree().GetRoot().GetFirstChild(); day; day = day->GetNextSibling()) {
        InsertFolder(*day, TVI_LAST);
        for (const CNewsFolder* source = day->GetFirstChild(); source; source = source->GetNextSibling())
            InsertFolder(*source, TVI_LAST);
    }
}

void CNewsDirView::InsertFolder(const CNewsFolder& folder, HTREEITEM hInsertAfter)
{
    const auto parent = m_items.find(folder.GetParent());
    const HTREEITEM hParent = parent == m_items.end() ? TVI_ROOT : parent->second;
    const HTREEITEM item =
        m_tree.InsertItem(folder.GetText().c_str(), folder.GetImage(), folder.GetImage(), hParent, hInsertAfter);
    m_tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(&folder));
    m_items[&folder] = item;
}

void CNewsDirView::OnFolderAdded(const CNewsFolder& folder)
{
    CApplying applying(m_nApplying);
    InsertFolder(folder, TVI_SORT);
}

void CNewsDirView::OnFolderSelected(const CNewsFolder& folder)
{
    CApplying applying(m_nApplying);
    const auto found = m_items.find(&folder);
    if (found == m_items.end()) return;
    m_tree.SelectItem(found->second);
    if (folder.GetDepth() == 0) m_tree.Expand(found->second, TVE_EXPAND);
}

void CNewsDirView::OnRowsChanged()
{
    CApplying applying(m_nApplying);
    m_list.SetRedraw(FALSE);
    m_list.DeleteAllItems();
    const std::vector<tagNEWS_FILE_ROW>& rows = m_pModel->GetFiles().GetRows();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        m_list.InsertItem(i, CNewsFileList::FormatRowTime(rows[i].dwTime).c_str());
        m_list.SetItemText(i, 1, rows[i].strName.c_str());
        m_list.SetItemData(i, rows[i].dwTime);
    }
    m_list.SetRedraw(TRUE);
    m_list.Invalidate();
}

void CNewsDirView::OnRowSelected(int nRow)
{
    CApplying applying(m_nApplying);
    m_list.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.EnsureVisible(nRow, FALSE);
}

void CNewsDirView::OnTextLoaded()
{
    if (CNewsView* text = CNewsView::Get()) text->ShowText(m_pModel->GetText());
}

void CNewsDirView::OnTextSelected()
{
    if (CNewsView* text = CNewsView::Get()) text->ShowSelection(m_pModel->GetText());
}

void CNewsDirView::OnContinueEnabled(bool bEnabled)
{
    if (m_btnContinue.GetSafeHwnd()) m_btnContinue.EnableWindow(bEnabled);
}

void CNewsDirView::OnSearchPage(bool bShow)
{
    CStatusInfoDlg* status = CProgramObject<CStatusInfoDlg>::Get();
    if (!status) return;
    if (bShow)
        status->ShowPage(CStatusInfoDlg::kSearchPage);
    else
        status->UpdateSearchPage();
}
