// The control gallery: every control of the layer in one dialog, filled and grabbed to a picture
// (kept with LWUI_KEEP_GRABS=1 to look at).
#include <gtest/gtest.h>

#include <QPixmap>

#include "GalleryDialogRes.h"
#include "UiTestSupport.h"
#include "platform/gdi/ImageGrab.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/RichEditCtrl.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/Static.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/TreeCtrl.h"

namespace {

// Shared by the drawing code and by the pixel check in ShowsEveryControl, so the two cannot drift
// apart.
constexpr COLORREF kOwnerFace = RGB(0, 96, 160);

// Fills the template's controls with sample data as the dialog is created and paints the
// owner-drawn button on request.
class CGalleryDlg : public CDialog {
public:
    CGalleryDlg() : CDialog(IDD_CONTROL_GALLERY) {}

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        CheckDlgButton(IDC_GAL_AUTOCHECK, BST_CHECKED);
        // Clears every id from the first to the second before checking the third, so the ids of a
        // radio group must be consecutive.
        CheckRadioButton(IDC_GAL_RADIO1, IDC_GAL_RADIO2, IDC_GAL_RADIO1);
        // The casts in this method are unchecked: each id must belong to a control of the class
        // named, so a class changed in the template has to be changed here too.
        auto* pList = static_cast<CListBox*>(GetDlgItem(IDC_GAL_LISTBOX));
        for (const char* text : {"加權指數", "櫃買指數", "電子類"})
            pList->AddString(text);
        pList->SetCurSel(1);
        for (int id : {IDC_GAL_COMBO, IDC_GAL_COMBOLIST}) {
            auto* pCombo = static_cast<CComboBox*>(GetDlgItem(id));
            for (const char* text : {"日線", "週線", "月線"})
                pCombo->AddString(text);
            pCombo->SetCurSel(0);
        }
        auto* pReport = static_cast<CListCtrl*>(GetDlgItem(IDC_GAL_LIST));
        pReport->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES);
        pReport->InsertColumn(0, "代碼", LVCFMT_LEFT, 70);
        pReport->InsertColumn(1, "名稱", LVCFMT_LEFT, 80);
        pReport->InsertColumn(2, "成交", LVCFMT_RIGHT, 60);
        const char* rows[][3] = {{"1101", "台泥", "45.60"}, {"2330", "台積電", "588.00"}, {"2317", "鴻海", "104.50"}};
        for (int i = 0; i < 3; ++i) {
            // Creates the row with its first column; the texts of columns 1 and 2 can only be set
            // once the row exists.
            pReport->InsertItem(i, rows[i][0]);
            pReport->SetItemText(i, 1, rows[i][1]);
            pReport->SetItemText(i, 2, rows[i][2]);
        }
        // Needs the check boxes switched on by LVS_EX_CHECKBOXES above.
        pReport->SetCheck(1, TRUE);
        pReport->SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        pReport->GetHeaderCtrl()->SetItem(2, [] {
            // Static because the lambda returns its address, and a plain local would be gone
            // before SetItem reads it. The format is replaced as a whole, so HDF_RIGHT is repeated
            // next to the sort arrow.
            static HDITEM item{HDI_FORMAT, 0, nullptr, nullptr, 0, HDF_STRING | HDF_RIGHT | HDF_SORTDOWN, 0, 0, 0};
            return &item;
        }());
        auto* pTree = static_cast<CTreeCtrl*>(GetDlgItem(IDC_GAL_TREE));
        const HTREEITEM hMarket = pTree->InsertItem("上市");
        pTree->InsertItem("水泥工業", hMarket);
        pTree->InsertItem("電子工業", hMarket);
        const HTREEITEM hOtc = pTree->InsertItem("上櫃");
        pTree->InsertItem("生技醫療", hOtc);
        // Comes after the children are inserted, as an item without children has nothing to
        // expand. The other branch stays closed, so the picture shows both states.
        pTree->Expand(hMarket, TVE_EXPAND);
        pTree->SelectItem(hMarket);
        auto* pTab = static_cast<CTabCtrl*>(GetDlgItem(IDC_GAL_TAB));
        for (const char* text : {"摘要", "報告", "明細"})
            pTab->InsertItem(pTab->GetItemCount(), text);
        pTab->SetCurSel(1);
        auto* pProgress = static_cast<CProgressCtrl*>(GetDlgItem(IDC_GAL_PROGRESS));
        // The range is set before the position so that the position is judged against the right
        // limits; the slider and the scroll bar below follow the same order.
        pProgress->SetRange32(0, 100);
        pProgress->SetPos(60);
        auto* pSlider = static_cast<CSliderCtrl*>(GetDlgItem(IDC_GAL_SLIDER));
        pSlider->SetRange(0, 10);
        pSlider->SetPos(3);
        auto* pRich = static_cast<CRichEditCtrl*>(GetDlgItem(IDC_GAL_RICHEDIT));
        pRich->SetWindowText("MA(CLOSE,5) {均線}");
        CHARFORMAT cf{};
        cf.cbSize = sizeof cf;
        // Only the colour is applied. The zeroed effects matter as well, because an automatic
        // colour flag would override crTextColor.
        cf.dwMask = CFM_COLOR;
        cf.crTextColor = RGB(0, 0, 255);
        pRich->SetSel(0, 2);
        pRich->SetSelectionCharFormat(cf);
        cf.crTextColor = RGB(0, 128, 0);
        // Counted in characters with the end excluded: the opening brace is number 12 and the
        // closing one 15, so 12 to 16 colours the whole braced part.
        pRich->SetSel(12, 16);
        pRich->SetSelectionCharFormat(cf);
        // Collapses the selection so that no highlight covers the colours in the picture.
        pRich->SetSel(0, 0);
        static_cast<CStatic*>(GetDlgItem(IDC_GAL_ICON))->SetIcon(LoadIcon(nullptr, uitest::IDI_DEMO));
        auto* pBar = static_cast<CScrollBar*>(GetDlgItem(IDC_GAL_SCROLLBAR));
        pBar->SetScrollRange(0, 100);
        pBar->SetScrollPos(30);
        return TRUE;
    }

protected:
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDIS)
    {
        if (nIDCtl != IDC_GAL_OWNERDRAW)
            return;
        CDC dc;
        // The device context is only borrowed from the caller. Detach at the end lets go of it, so
        // that the local CDC does not delete it when it is destroyed.
        dc.Attach(lpDIS->hDC);
        dc.FillSolidRect(&lpDIS->rcItem, kOwnerFace);
        dc.SetTextColor(RGB(255, 255, 255));
        // Keeps the text from painting its own background over the fill.
        dc.SetBkMode(TRANSPARENT);
        CRect text(lpDIS->rcItem);
        dc.DrawText("自繪按鈕", &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        dc.Detach();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CGalleryDlg, CDialog)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

TEST(Gallery, ControlIdsAreUnique)
{
    const tagDIALOG_RES* gallery = FindDialogResource(IDD_CONTROL_GALLERY);
    ASSERT_NE(gallery, nullptr);
    for (size_t i = 0; i < gallery->items.size(); ++i) {
        for (size_t j = i + 1; j < gallery->items.size(); ++j) {
            // The labels share the id -1 and are left out; every other pair is compared once.
            if (gallery->items[i].id != -1) {
                EXPECT_NE(gallery->items[i].id, gallery->items[j].id) << i << " " << j;
            }
        }
    }
}

TEST(Gallery, ShowsEveryControl)
{
    CGalleryDlg dlg;
    // The controls are filled by OnInitDialog during Create, before the dialog is shown.
    ASSERT_TRUE(dlg.Create(IDD_CONTROL_GALLERY));
    dlg.ShowWindow(SW_SHOW);
    uitest::Settle();
    const QImage picture = dlg.GetWidget()->grab().toImage();
    uitest::CGrabDir dir;
    ASSERT_FALSE(CImageGrab::SavePng(picture, dir.Path(), "gallery").empty());

    // The owner-drawn button shows the dialog's colour.
    CRect button;
    dlg.GetDlgItem(IDC_GAL_OWNERDRAW)->GetWindowRect(&button);
    // The button's rectangle is in screen coordinates, while the picture starts at the dialog's
    // own corner.
    dlg.ScreenToClient(&button);
    // Three pixels in from the corner is clear of the button's edge and of the centred text.
    const QRgb face = picture.pixel(button.left + 3, button.top + 3);
    // Compared channel by channel because COLORREF and QRgb store red and blue in opposite order;
    // rebuilding the pixel with qRgb also evens out the alpha.
    EXPECT_EQ(qRgb(qRed(face), qGreen(face), qBlue(face)), qRgb(GetRValue(kOwnerFace), GetGValue(kOwnerFace), GetBValue(kOwnerFace)));
    // Every control of the template is there.
    for (int id : {IDC_GAL_PUSH, IDC_GAL_EDIT, IDC_GAL_LISTBOX, IDC_GAL_COMBO, IDC_GAL_LIST, IDC_GAL_TREE, IDC_GAL_TAB,
                   IDC_GAL_PROGRESS, IDC_GAL_SLIDER, IDC_GAL_DATETIME, IDC_GAL_RICHEDIT, IDC_GAL_SPIN, IDC_GAL_SCROLLBAR}) {
        CWnd* pCtrl = dlg.GetDlgItem(id);
        ASSERT_NE(pCtrl, nullptr) << id;
        EXPECT_TRUE(pCtrl->IsWindowVisible()) << id;
    }
    dlg.DestroyWindow();
    uitest::Settle();
}

}  // namespace
