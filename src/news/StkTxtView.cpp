#include "news/StkTxtView.h"

#include <algorithm>
#include <utility>

#include "BaseObject/KeyboardWizard.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkMessages.h"
#include "BaseObject/StkTickets.h"
#include "app/AppMessages.h"
#include "app/LayoutItem.h"
#include "app/WindowOpeners.h"
#include "datamanager/TxtDataManageEntry.h"
#include "news/CompanyProfile.h"
#include "news/FinanceText.h"
#include "news/StkTxtLabels.h"
#include "news/StkTxtTabView.h"
#include "platform/res/ResString.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"
#include "platform/ui/AfxIds.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/VirtualKeys.h"
#include "res/NewsRes.h"
#include "settings/InputDlg.h"

IMPLEMENT_DYNCREATE(CStkTxtView, CTxtView)

BEGIN_MESSAGE_MAP(CStkTxtView, CTxtView)
    ON_MESSAGE(WM_SYNC_STOCK, OnSyncStock)
    ON_MESSAGE(WM_STK_DATA_CHANGED, OnStkDataChanged)
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_COMMAND_RANGE(ID_STKTXT_EDIT_TEMPLATE, ID_STKTXT_RELOAD_TEMPLATE, OnTemplateCommand)
    ON_COMMAND(ID_STKTXT_DATA_GATHERING, OnDataGathering)
    ON_COMMAND(ID_EDIT_FIND, OnFind)
    ON_COMMAND(ID_EDIT_REPEAT, OnFindNext)
END_MESSAGE_MAP()

namespace {

struct tagEXTRA_ITEM {
    UINT nId;
    const char* text;
};

// The company text's own commands, after the text views' menu.
constexpr tagEXTRA_ITEM kMenuItems[] = {
    {ID_STKTXT_EDIT_TEMPLATE, "編輯標籤模組(&E)"},
    {ID_STKTXT_RELOAD_TEMPLATE, "重載標籤模組(&L)"},
    {ID_STKTXT_DATA_GATHERING, "F10數據採集(&L)"},
};

CStkTxtView::ProfileBuilder& InstalledBuilder()
{
    static CStkTxtView::ProfileBuilder builder;
    return builder;
}

// The character a key pressed in the tab view types: digits (the keypad's too) and letters,
// lower case as an unshifted key types them; 0 for any other key.
UINT TypedChar(UINT nKey)
{
    if (nKey >= '0' && nKey <= '9') return nKey;
    if (nKey >= VK_NUMPAD0 && nKey <= VK_NUMPAD9) return '0' + (nKey - VK_NUMPAD0);
    if (nKey >= 'A' && nKey <= 'Z') return nKey - 'A' + 'a';
    return 0;
}

// The edit shows lines ended by LF alone.
std::string DisplayText(const std::string& text)
{
    std::string shown;
    shown.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) shown += text[i];
    return shown;
}

// The byte of the text at the edit's position (UTF-16 units, as Utf16Units counts them).
size_t ByteOfUnits(const std::string& utf8, long nUnits)
{
    size_t at = 0;
    for (long units = 0; at < utf8.size() && units < nUnits;) {
        const unsigned char c = static_cast<unsigned char>(utf8[at]);
        units += c >= 0xF0 ? 2 : 1;
        at += c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    }
    return std::min(at, utf8.size());
}

}  // namespace

CStkTxtView* CStkTxtView::s_pView = nullptr;

CStkTxtView::ProfileBuilder CStkTxtView::SetProfileBuilder(ProfileBuilder builder)
{
    return std::exchange(InstalledBuilder(), std::move(builder));
}

CStkTxtView::CStkTxtView()
{
    m_bPlainText = TRUE;
    s_pView = this;
}

CStkTxtView::~CStkTxtView()
{
    if (s_pView == this) s_pView = nullptr;
}

void CStkTxtView::OnInitialUpdate()
{
    CTxtView::OnInitialUpdate();
    ApplyOptions(FALSE);
    // The frame's first pane is the tab strip; the text is the view that commands reach.
    if (CFrameWnd* frame = GetParentFrame()) frame->SetActiveView(this, FALSE);
}

void CStkTxtView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    ApplyOptions(TRUE);
    CTxtView::OnBeginPrinting(pDC, pInfo);
}

void CStkTxtView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    CTxtView::OnEndPrinting(pDC, pInfo);
    ApplyOptions(FALSE);
}

BOOL CStkTxtView::PreTranslateMessage(MSG* pMsg)
{
    const UINT nKey = static_cast<UINT>(pMsg->wParam);
    // Escape closes the window from either pane.
    if (pMsg->message == WM_KEYDOWN && nKey == VK_ESCAPE) {
        if (CFrameWnd* frame = GetParentFrame()) frame->PostMessage(WM_CLOSE);
        return TRUE;
    }
    if (pMsg->hwnd == GetRichEditCtrl().GetSafeHwnd() && OfferEditKey(*pMsg)) return TRUE;
    return CTxtView::PreTranslateMessage(pMsg);
}

bool CStkTxtView::OfferEditKey(const MSG& msg)
{
    // What is typed into the read-only text is a code for the wizard. A digit or letter is
    // taken at its key, so that the key does not travel on to this view as well; other
    // characters (punctuation, Chinese) as characters. Ctrl and Alt keys stay the edit's
    // (Ctrl+C copies).
    const UINT nKey = static_cast<UINT>(msg.wParam);
    const UINT nRepCnt = LOWORD(msg.lParam), nFlags = HIWORD(msg.lParam);
    if (msg.message == WM_KEYDOWN) {
        const UINT typed = TypedChar(nKey);
        return typed && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0 &&
               OfferToWizard(typed, nRepCnt, nFlags);
    }
    return msg.message == WM_CHAR && nKey > 0x20 && nKey != 0x7F && OfferToWizard(nKey, nRepCnt, nFlags);
}

BOOL CStkTxtView::ShowContextMenu(int x, int y)
{
    CMenu menu;
    if (!menu.LoadMenu(kContextMenu)) return FALSE;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (!pPopup) return FALSE;
    pPopup->EnableMenuItem(ID_EDIT_CUT, MF_BYCOMMAND | MF_GRAYED);
    pPopup->EnableMenuItem(ID_EDIT_PASTE, MF_BYCOMMAND | MF_GRAYED);
    pPopup->AppendMenu(MF_SEPARATOR);
    for (const tagEXTRA_ITEM& item : kMenuItems) pPopup->AppendMenu(MF_STRING, item.nId, item.text);
    if (!GetTxtDataManageOpener()) pPopup->EnableMenuItem(ID_STKTXT_DATA_GATHERING, MF_BYCOMMAND | MF_GRAYED);
    pPopup->TrackPopupMenu(TPM_RIGHTBUTTON, x, y, this);
    return TRUE;
}

void CStkTxtView::SetBlock(CStkBlock* block, const StkArray* list)
{
    SetBrowseList(block, list);
    if (CStkTxtTabView* tabs = CStkTxtTabView::Get()) tabs->UpdateNavButtons();
}

void CStkTxtView::CollectShownHistory(bool afterClose, tagSHOWN_HISTORY& needs) const
{
    if (!afterClose && m_stock && m_nPage != kProfilePage) needs.companyText.push_back(m_stock);
}

void CStkTxtView::SaveLayoutFields(CLayoutItem& item) const
{
    item.m_pStk = m_stock;
    item.m_pBlock = m_pSourceBlock;
    item.m_strBlockName = m_strSourceBlock;
}

void CStkTxtView::SetBrowseList(CStkBlock* block, const StkArray* list)
{
    m_pListSource = block;
    m_pSourceBlock = block;
    m_strSourceBlock = block ? block->GetName() : std::string();
    FilterQuotedStks(m_browseList, list ? *list : block ? block->GetStks() : StkArray());
    m_nCurIndex = FindInList(m_stock);
}

void CStkTxtView::SetCategoryList(const StkHandle& stk)
{
    // A security of no stored market is its own category.
    m_pListSource = stk->GetMarket() ? static_cast<const void*>(stk->GetMarket()) : stk.get();
    m_pSourceBlock = nullptr;
    m_strSourceBlock.clear();
    FilterQuotedStks(m_browseList, GetCategoryStks(stk));
    m_nCurIndex = FindInList(m_stock);
}

int CStkTxtView::FindInList(const StkHandle& stk) const
{
    return stk ? FindStkInArray(m_browseList, stk) : -1;
}

StkHandle CStkTxtView::GetWrappedStk(int index) const
{
    const int count = static_cast<int>(m_browseList.size());
    if (count == 0) return {};
    if (index < 0) index = count - 1;
    else if (index >= count) index = 0;
    return m_browseList[static_cast<size_t>(index)];
}

void CStkTxtView::GoTo(int index)
{
    const StkHandle stk = GetWrappedStk(index);
    if (!stk) return;
    m_nCurIndex = FindInList(stk);
    ShowStock(stk, FALSE);
}

void CStkTxtView::ShowStockInList(const StkHandle& stk, CStkBlock* block)
{
    if (!stk) return;
    if (FindInList(stk) < 0) {
        if (block) SetBrowseList(block, nullptr);
        else SetCategoryList(stk);
    }
    if (FindInList(stk) >= 0) ShowStock(stk, TRUE);
}

void CStkTxtView::ShowStock(const StkHandle& stk, BOOL bCheckList)
{
    if (!stk) return;
    m_stock = stk;
    if (bCheckList) {
        m_nCurIndex = FindInList(stk);
        if (m_nCurIndex < 0) {
            m_pListSource = m_pSourceBlock = nullptr;
            m_strSourceBlock.clear();
        }
    }
    if (!m_pListSource) SetCategoryList(stk);
    if (CStkTxtTabView* tabs = CStkTxtTabView::Get()) tabs->UpdateNavButtons();
    Refresh();
    BroadcastShown();
}

void CStkTxtView::BroadcastShown()
{
    // The other views follow; this one hears its own broadcast back once (OnSyncStock).
    if (m_bSyncPending) return;
    m_bSyncPending = TRUE;
    if (CWindowOpeners* openers = CWindowOpeners::Get()) openers->BroadcastStockSync(m_stock);
}

void CStkTxtView::Refresh()
{
    SetFrameCaption(std::string(kPageNames[m_nPage]) + "-" + (m_stock ? m_stock->GetName() : std::string()));
    CRichEditCtrl& edit = GetRichEditCtrl();
    edit.SetRedraw(FALSE);
    edit.SetReadOnly(FALSE);
    ShowPageText();
    edit.SetReadOnly(TRUE);
    ApplyOptions(FALSE);
    HighlightStockNames();
    // Without the focus: a page built for another view's broadcast leaves the focus where it is.
    if (CFrameWnd* frame = GetParentFrame()) frame->SetActiveView(this, FALSE);
    edit.SetRedraw(TRUE);
    Invalidate();
}

void CStkTxtView::ShowPageText()
{
    m_strProfile.clear();
    std::string text;
    if (m_nPage == kFinancePage) {
        text = BuildFinanceText(m_stock);
    } else {
        const ProfileBuilder& builder = InstalledBuilder();
        if (m_stock && builder) builder(m_stock, m_strProfile);
        else if (m_stock) BuildCompanyProfile(m_stock, m_strProfile);
        text = m_strProfile;
        m_strLabelSource = CStkTxtLabels::LabelSourceText(m_strProfile);
        if (CStkTxtTabView* tabs = CStkTxtTabView::Get()) tabs->ParseTitles(m_strLabelSource);
    }
    SetShownText(DisplayText(text));
    GetRichEditCtrl().SetSel(0, 0);
}

void CStkTxtView::SetPage(int page)
{
    m_nPage = page == kFinancePage ? kFinancePage : kProfilePage;
    Refresh();
}

LRESULT CStkTxtView::OnSyncStock(WPARAM, LPARAM lParam)
{
    const StkHandle stk = CStkTickets::Take(lParam);
    const bool ownEcho = m_bSyncPending && stk && stk == m_stock;
    m_bSyncPending = FALSE;
    if (!ownEcho && stk) ShowStockInList(stk, nullptr);
    return 0;
}

LRESULT CStkTxtView::OnStkDataChanged(WPARAM, LPARAM lParam)
{
    // New company data of the security shown.
    const StkHandle stk = CStkTickets::Take(lParam);
    if (stk && stk == m_stock) Refresh();
    return 0;
}

void CStkTxtView::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The wizard posts character 0 to open on what was typed; the characters of keys typed in
    // the edit were offered there already.
    if (nChar != 0 || !OfferToWizard(nChar, nRepCnt, nFlags)) Default();
}

void CStkTxtView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CRichEditCtrl& edit = GetRichEditCtrl();
    if (const UINT typed = TypedChar(nChar)) OfferToWizard(typed, nRepCnt, nFlags);
    else if (nChar == VK_NEXT || nChar == VK_PRIOR) edit.LineScroll(nChar == VK_NEXT ? PageLines() : -PageLines());
    else if (nChar == VK_DOWN || nChar == VK_UP) edit.LineScroll(nChar == VK_DOWN ? 1 : -1);
    else Default();
}

bool CStkTxtView::OfferToWizard(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    tagKBD_WIZARD_CHOICE choice;
    if (!KeyboardWizardOnChar(*this, nChar, nRepCnt, nFlags, KBD_STK, TRUE, choice)) return false;
    if (choice.nKind == KBD_STK && choice.stk) ShowStockInList(choice.stk, nullptr);
    return true;
}

void CStkTxtView::OnTemplateCommand(UINT nID)
{
    if (CStkTxtTabView* tabs = CStkTxtTabView::Get()) tabs->PostMessage(WM_COMMAND, nID, 0);
}

void CStkTxtView::OnDataGathering()
{
    if (const TxtDataManageOpener& open = GetTxtDataManageOpener()) open();
}

void CStkTxtView::OnFind()
{
    CInputDlg dlg(FALSE, this);
    dlg.SetTitle("尋找");
    dlg.SetPrompt("尋找內容:");
    dlg.SetText(m_strFind);
    if (dlg.DoModal() != IDOK || dlg.GetText().empty()) return;
    m_strFind = dlg.GetText();
    FindFromSelection();
}

void CStkTxtView::OnFindNext()
{
    if (m_strFind.empty()) OnFind();
    else FindFromSelection();
}

void CStkTxtView::FindFromSelection()
{
    CRichEditCtrl& edit = GetRichEditCtrl();
    LONG start = 0, end = 0;
    edit.GetSel(start, end);
    size_t at = m_strFullText.find(m_strFind, ByteOfUnits(m_strFullText, end));
    // On from the start once the end is reached.
    if (at == std::string::npos) at = m_strFullText.find(m_strFind);
    if (at == std::string::npos) {
        AfxMessageBox(LoadResString(IDS_NEWS_SEARCH_DONE), MB_OK | MB_ICONINFORMATION);
        return;
    }
    edit.SetSel(Utf16Units(m_strFullText, at), Utf16Units(m_strFullText, at + m_strFind.size()));
}
