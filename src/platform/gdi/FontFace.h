// CFontFace: a logical font realised on this system: the Qt font that draws it and the metrics the
// program measures with. Immutable once made; shared by every font and context that uses it.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>

#include "platform/gdi/GdiTypes.h"

class CFontFace {
public:
    CFontFace(const QFont& font, const TEXTMETRIC& metrics)
        : m_font(font), m_metrics(metrics), m_measure(font), m_staticAscent(QFontMetricsF(font).ascent())
    {
    }

    const QFont& Font() const { return m_font; }
    const TEXTMETRIC& Metrics() const { return m_metrics; }
    // Advance width of a text in pixels.
    int TextWidth(const QString& text) const;
    // How far below the point a QStaticText is drawn at its baseline lies.
    qreal StaticTextAscent() const { return m_staticAscent; }

private:
    QFont m_font;
    TEXTMETRIC m_metrics;
    QFontMetrics m_measure;  // made once: making one for each text cost as much as the measuring
    qreal m_staticAscent;
};
