// CFontDialog: the font chooser, a dialog of the layer: the Windows face names the program
// stores (mapped to this system's fonts when drawn), the style, the size in points and, with
// CF_EFFECTS, strike-out, underline and one of the sixteen standard colours, with a sample. The
// answer is a LOGFONT for the screen (96 dots per inch) with the face in code page 950, as the
// settings files keep it. User-interface thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/gdi/Font.h"
#include "platform/ui/CommonDialogDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/Dialog.h"

class CFontDialog : public CDialog {
    DECLARE_DYNAMIC(CFontDialog)

public:
    explicit CFontDialog(LOGFONT* lplfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                         CDC* pdcPrinter = nullptr, CWnd* pParentWnd = nullptr);

    void GetCurrentFont(LOGFONT* lplf) const;
    std::string GetFaceName() const;
    std::string GetStyleName() const;
    // Tenths of a point.
    int GetSize() const;
    COLORREF GetColor() const { return m_cf.rgbColors; }
    int GetWeight() const { return m_lf.lfWeight; }
    BOOL IsStrikeOut() const { return m_lf.lfStrikeOut != 0; }
    BOOL IsUnderline() const { return m_lf.lfUnderline != 0; }
    BOOL IsBold() const { return m_lf.lfWeight >= FW_BOLD; }
    BOOL IsItalic() const { return m_lf.lfItalic != 0; }

    BOOL OnInitDialog() override;
    void OnOK() override;

    CHOOSEFONT m_cf;
    LOGFONT m_lf{};

    // Control ids, for tests.
    static constexpr int IDC_FACE = 1136;
    static constexpr int IDC_STYLE = 1137;
    static constexpr int IDC_SIZE = 1138;
    static constexpr int IDC_COLOR = 1139;
    static constexpr int IDC_STRIKEOUT = 1040;
    static constexpr int IDC_UNDERLINE = 1041;
    static constexpr int IDC_SAMPLE = 1092;

protected:
    BOOL BuildWindow(CWnd* pOwner) override;

private:
    DECLARE_MESSAGE_MAP()

    void OnChanged();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    // Reads the controls into a LOGFONT; false when the size is no number.
    bool ReadControls(LOGFONT* pLogFont, int* pPointTenths, COLORREF* pColor) const;

    std::unique_ptr<CFont> m_pSample;
};
