#include "news/StkTxtTabView.h"

#include "BaseObject/Stk.h"
#include "app/WindowOpeners.h"
#include "news/StkTxtView.h"
#include "platform/res/ResString.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/Shell.h"
#include "platform/sys/UiService.h"
#include "platform/ui/AfxIds.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/TabCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WndStyles.h"
#include "res/NewsRes.h"

IMPLEMENT_DYNCREATE(CStkTxtTabView, CView)

BEGIN_MESSAGE_MAP(CStkTxtTabView, CView)
    ON_WM_CREATE()
    ON_NOTIFY(TCN_SELCHANGE, IDC_STKTXT_TABS, OnTabChanged)
    ON_BN_CLICKED(IDC_STKTXT_PRINT, OnPrintButton)
    ON_BN_CLICKED(IDC_STKTXT_FIND, OnFindButton)
    ON_BN_CLICKED(IDC_STKTXT_PREVIOUS, OnPrevious)
    ON_BN_CLICKED(IDC_STKTXT_NEXT, OnNext)
    ON_BN_CLICKED(IDC_STKTXT_NAME, OnNameButton)
    ON_COMMAND(ID_EDIT_FIND, OnFindButton)
    ON_COMMAND(ID_EDIT_REPEAT, OnFindNext)
    ON_COMMAND(ID_STKTXT_EDIT_TEMPLATE, OnEditTemplate)
    ON_COMMAND(ID_STKTXT_RELOAD_TEMPLATE, OnReloadTemplate)
END_MESSAGE_MAP()

namespace {

// The strip's places, in pixels: the tabs, then the buttons in a row.
constexpr int kTabsWidth = 150;
constexpr int kStripHeight = 25;
constexpr int kButtonTop = 2;
constexpr int kButtonHeight = 21;
constexpr int kButtonGap = 2;

struct tagSTRIP_BUTTON {
    int nId;
    const char* text;
    int nWidth;
    CMyButton CStkTxtTabView::*button;
};

// Keys the text view takes: digits (the keypad's counted as digits), letters, paging and lines.
bool IsTextViewKey(UINT nKey)
{
    if (nKey >= VK_NUMPAD0 && nKey <= VK_NUMPAD9) nKey -= VK_NUMPAD0 - '0';
    return (nKey >= '0' && nKey <= '9') || (nKey >= 'A' && nKey <= 'Z') || nKey == VK_PRIOR || nKey == VK_NEXT ||
           nKey == VK_UP || nKey == VK_DOWN;
}

std::string NameOf(const StkHandle& stk)
{
    return stk ? stk->GetName() : std::string();
}

}  // namespace

CStkTxtTabView* CStkTxtTabView::s_pView = nullptr;

CStkTxtTabView::CStkTxtTabView()
{
    s_pView = this;
    // Read at once, so the default template exists from the first opening on.
    LoadTitleTemplate();
}

CStkTxtTabView::~CStkTxtTabView()
{
    if (s_pView == this) s_pView = nullptr;
}

void CStkTxtTabView::OnDraw(CDC*) {}

int CStkTxtTabView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CView::OnCreate(lpcs) == -1) return -1;
    ModifyStyle(0, WS_CLIPCHILDREN);
    return CreateControls() ? 0 : -1;
}

bool CStkTxtTabView::CreateControls()
{
    static const tagSTRIP_BUTTON buttons[] = {
        {IDC_STKTXT_PRINT, "列印", 44, &CStkTxtTabView::m_btnPrint},
        {IDC_STKTXT_FIND, "尋找", 44, &CStkTxtTabView::m_btnFind},
        {IDC_STKTXT_PREVIOUS, "<<", 110, &CStkTxtTabView::m_btnPrevious},
        {IDC_STKTXT_NAME, "", 110, &CStkTxtTabView::m_btnName},
        {IDC_STKTXT_NEXT, ">>", 110, &CStkTxtTabView::m_btnNext},
    };
    if (!m_tabs.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, kTabsWidth, kStripHeight), this, IDC_STKTXT_TABS))
        return false;
    int x = kTabsWidth + kButtonGap;
    for (const tagSTRIP_BUTTON& b : buttons) {
        const CRect place(x, kButtonTop, x + b.nWidth, kButtonTop + kButtonHeight);
        if (!(this->*b.button).Create(b.text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, place, this, b.nId))
            return false;
        x += b.nWidth + kButtonGap;
    }
    return true;
}

void CStkTxtTabView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    if (m_tabs.GetItemCount() == 0)
        for (int page = 0; page < 2; ++page) m_tabs.InsertItem(page, CStkTxtView::kPageNames[page]);
    m_tabs.SetCurSel(0);
    m_nCurTab = 0;
    UpdateNavButtons();
}

BOOL CStkTxtTabView::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN) return CView::PreTranslateMessage(pMsg);
    const UINT nKey = static_cast<UINT>(pMsg->wParam);
    if (nKey == VK_ESCAPE) {
        if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(WM_CLOSE);
        return TRUE;
    }
    CStkTxtView* text = CStkTxtView::Get();
    if (!text || !IsTextViewKey(nKey)) return CView::PreTranslateMessage(pMsg);
    text->SetFocus();
    text->PostMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
    return TRUE;
}

void CStkTxtTabView::UpdateNavButtons()
{
    const CStkTxtView* text = CStkTxtView::Get();
    if (!text || !m_btnName.GetSafeHwnd()) return;
    const int index = text->GetCurIndex();
    // A security outside the list keeps its name between the list's last and first.
    const StkHandle current = index >= 0 ? text->GetWrappedStk(index) : text->GetCurrentStock();
    m_btnName.SetWindowText(NameOf(current).c_str());
    m_btnPrevious.SetWindowText(("<<" + NameOf(text->GetWrappedStk(index - 1))).c_str());
    m_btnNext.SetWindowText((NameOf(text->GetWrappedStk(index + 1)) + ">>").c_str());
}

void CStkTxtTabView::LoadTitleTemplate()
{
    m_labels.LoadTitleTemplate();
}

void CStkTxtTabView::ParseTitles(const std::string& labelSource)
{
    m_labels.ParseTitles(labelSource);
    Invalidate();
}

void CStkTxtTabView::OnTabChanged(NMHDR*, LRESULT* pResult)
{
    m_nCurTab = m_tabs.GetCurSel();
    if (CStkTxtView* text = CStkTxtView::Get()) text->SetPage(m_nCurTab);
    *pResult = 0;
}

void CStkTxtTabView::PostToText(UINT nID) const
{
    if (CStkTxtView* text = CStkTxtView::Get()) text->PostMessage(WM_COMMAND, nID, 0);
}

void CStkTxtTabView::OnPrintButton()
{
    PostToText(ID_FILE_PRINT);
}

void CStkTxtTabView::OnFindButton()
{
    PostToText(ID_EDIT_FIND);
}

void CStkTxtTabView::OnFindNext()
{
    PostToText(ID_EDIT_REPEAT);
}

void CStkTxtTabView::Step(int delta)
{
    CStkTxtView* text = CStkTxtView::Get();
    if (!text) return;
    text->GoTo(text->GetCurIndex() + delta);
    if (CFrameWnd* frame = GetParentFrame()) frame->SetActiveView(text);
    text->SetPage(text->GetPage());
}

void CStkTxtTabView::OnPrevious()
{
    Step(-1);
}

void CStkTxtTabView::OnNext()
{
    Step(1);
}

void CStkTxtTabView::OnNameButton()
{
    CStkTxtView* text = CStkTxtView::Get();
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (!text || !text->GetCurrentStock() || !openers) return;
    tagCHART_REQUEST request;
    request.pStk = text->GetCurrentStock();
    openers->OpenChartWindow(request);
}

void CStkTxtTabView::OnEditTemplate()
{
    AfxMessageBox(LoadResString(IDS_STKTXT_EDIT_DONE), MB_OK | MB_ICONINFORMATION);
    // The desktop's opener shows the file; it is never run.
    const std::string path = CStkTxtLabels::TemplatePath();
    if (!path.empty()) ShellExecute(nullptr, "open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void CStkTxtTabView::OnReloadTemplate()
{
    LoadTitleTemplate();
    const CStkTxtView* text = CStkTxtView::Get();
    ParseTitles(text ? text->GetLabelSourceText() : std::string());
}
