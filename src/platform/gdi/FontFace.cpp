#include "platform/gdi/FontFace.h"

#include <QFontMetrics>

int CFontFace::TextWidth(const QString& text) const
{
    return QFontMetrics(m_font).horizontalAdvance(text);
}
