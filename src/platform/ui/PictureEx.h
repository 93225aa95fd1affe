// CPictureEx: a child control that shows a picture read from bytes (BMP, PNG, JPEG, GIF, as Qt
// reads them); an animated GIF plays from Draw on, frame after frame, until the control goes.
// Platform side of the picture kit; user-interface thread only.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/ui/NativeCtrl.h"

class CPictureEx : public CNativeCtrl {
    DECLARE_DYNAMIC(CPictureEx)

public:
    CPictureEx();
    ~CPictureEx() override;

    BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Takes a copy of the bytes; FALSE, nothing shown, when they are not a picture.
    BOOL Load(const void* pData, size_t nSize);
    SIZE GetSize() const;
    BOOL IsAnimated() const;
    // Shows the picture; an animation starts to play.
    void Draw();
    // Frames shown since Draw (1 for a still picture once drawn).
    int GetShownFrames() const;

protected:
    QWidget* MakeWidget(const CREATESTRUCT& cs) override;

private:
    struct tagIMPL;
    std::unique_ptr<tagIMPL> m_pImpl;
};
