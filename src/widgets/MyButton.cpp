#include "widgets/MyButton.h"

CMyButton::CMyButton()
{
    m_nFlatStyle = BUTTONSTYLE_SEMIFLAT;
    SetTextHotColor(RGB(255, 0, 0));
    SetMouseCursorHand();
}
