/*
 * Measures a text by its advance, where following text would start, not by its inked extent.
 */
#include "platform/gdi/FontFace.h"

int CFontFace::TextWidth(const QString& text) const
{
    return m_measure.horizontalAdvance(text);
}
