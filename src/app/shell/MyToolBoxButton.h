// CMyToolBoxButton: a large push-like check button of a toolbox page: its image from the page's
// image list on the left, the caption beside it. User-interface thread only.
#pragma once

#include "platform/ui/MFCButton.h"

class CImageList;

class CMyToolBoxButton : public CMFCButton {
public:
    // The list must outlive the button.
    void SetListImage(CImageList* pImages, int nImage, int nImageWidth);

protected:
    void OnDraw(CDC* pDC, const CRect& rect, UINT uiState) override;

private:
    CImageList* m_pImages = nullptr;
    int m_nImage = -1;
    int m_nImageWidth = 0;
};
