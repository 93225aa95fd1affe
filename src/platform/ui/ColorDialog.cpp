/*
 * Runs Qt's colour chooser behind the Windows colour dialog structure. The start colour and custom
 * colours go from m_cc into the chooser in MakeChooser, and TakeResult copies both back. By
 * default the custom colours point at one static array, so they carry over from one dialog to the
 * next while the program runs.
 */
#include "platform/ui/ColorDialog.h"

#include <QColorDialog>

IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)

namespace {

// An array put in lpCustColors must hold this many entries, as both loops below read or write the
// full count.
constexpr int kCustomColors = 16;

QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

COLORREF ToColorRef(const QColor& c)
{
    return RGB(c.red(), c.green(), c.blue());
}

}  // namespace

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_cc{sizeof(CHOOSECOLOR), clrInit, GetSavedCustomColors(), dwFlags}
{
}

COLORREF* CColorDialog::GetSavedCustomColors()
{
    static COLORREF colors[kCustomColors] = {
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)};
    return colors;
}

// Works with or without an open chooser: the stored colour is what MakeChooser starts from, and an
// existing chooser is changed at once.
void CColorDialog::SetCurrentColor(COLORREF clr)
{
    m_cc.rgbResult = clr;
    if (auto* chooser = static_cast<QColorDialog*>(GetChooser()))
        chooser->setCurrentColor(ToQColor(clr));
}

std::string CColorDialog::Title() const
{
    return "色彩";
}

QDialog* CColorDialog::MakeChooser()
{
    auto* chooser = new QColorDialog(ToQColor(m_cc.rgbResult));
    chooser->setOption(QColorDialog::DontUseNativeDialog);
    // QColorDialog keeps its custom colours in static storage shared by its instances, so this
    // dialog's set is loaded each time. A null array leaves Qt's colours as they are.
    if (m_cc.lpCustColors != nullptr) {
        for (int i = 0; i < kCustomColors; ++i)
            QColorDialog::setCustomColor(i, ToQColor(m_cc.lpCustColors[i]));
    }
    return chooser;
}

void CColorDialog::TakeResult(QDialog* pChooser)
{
    auto* chooser = static_cast<QColorDialog*>(pChooser);
    // A COLORREF has no alpha, so just red, green and blue are kept.
    m_cc.rgbResult = ToColorRef(chooser->currentColor());
    if (m_cc.lpCustColors != nullptr) {
        // Colours the user defined are written into the array lpCustColors points to, which may
        // belong to the caller.
        for (int i = 0; i < kCustomColors; ++i)
            m_cc.lpCustColors[i] = ToColorRef(QColorDialog::customColor(i));
    }
}
