/*
 * Decodes picture bytes held in memory and shows them in a label, as a still image or as a playing
 * animation. Load keeps the bytes, an image that gives validity and size, and a movie when the
 * data may hold several frames; Draw then hands the movie or the image to the label. The label
 * exists once MakeWidget has run: Load works without it, while Draw returns at once.
 */
#include "platform/ui/PictureEx.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QLabel>
#include <QMovie>
#include <QPixmap>

#include "platform/ui/HostedWidget.h"
#include "platform/ui/WndStyles.h"

IMPLEMENT_DYNAMIC(CPictureEx, CNativeCtrl)

struct CPictureEx::tagIMPL {
    // The order of the members matters: they are destroyed in reverse, so the movie goes before
    // the buffer it reads, and the buffer before its bytes.
    QByteArray bytes;
    QBuffer buffer;
    std::unique_ptr<QMovie> movie;
    QImage still;
    QLabel* label = nullptr;
    int shown = 0;
};

CPictureEx::CPictureEx() : m_pImpl(std::make_unique<tagIMPL>()) {}

CPictureEx::~CPictureEx()
{
    if (m_pImpl->movie) m_pImpl->movie->stop();
}

BOOL CPictureEx::Create(const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE, rect, pParentWnd, nID);
}

QWidget* CPictureEx::MakeWidget(const CREATESTRUCT&)
{
    auto* label = new CHostedWidget<QLabel>(m_hWnd);
    label->setAlignment(Qt::AlignCenter);
    m_pImpl->label = label;
    return label;
}

BOOL CPictureEx::Load(const void* pData, size_t nSize)
{
    tagIMPL& impl = *m_pImpl;
    // The old movie reads the buffer and the buffer points at the bytes, so they are taken down in
    // that order before the bytes are replaced.
    if (impl.movie) impl.movie->stop();
    impl.movie.reset();
    impl.buffer.close();
    impl.bytes = QByteArray(static_cast<const char*>(pData), static_cast<qsizetype>(nSize));
    impl.still = QImage::fromData(impl.bytes);
    if (impl.still.isNull()) return FALSE;
    impl.buffer.setBuffer(&impl.bytes);
    impl.buffer.open(QIODevice::ReadOnly);
    auto movie = std::make_unique<QMovie>(&impl.buffer);
    // QMovie reports 0 frames when the format cannot tell the count, so 0 is played as an
    // animation and just a count of 1 is a still.
    if (movie->isValid() && movie->frameCount() != 1) {
        // The movie belongs to this object's data, so the connection ends before the captured
        // pointer does.
        QObject::connect(movie.get(), &QMovie::frameChanged, [this](int) { ++m_pImpl->shown; });
        impl.movie = std::move(movie);
    }
    return TRUE;
}

SIZE CPictureEx::GetSize() const
{
    return {m_pImpl->still.width(), m_pImpl->still.height()};
}

BOOL CPictureEx::IsAnimated() const
{
    return m_pImpl->movie != nullptr;
}

void CPictureEx::Draw()
{
    tagIMPL& impl = *m_pImpl;
    if (!impl.label) return;
    if (impl.movie) {
        impl.label->setMovie(impl.movie.get());
        impl.movie->start();
    } else if (!impl.still.isNull()) {
        impl.label->setPixmap(QPixmap::fromImage(impl.still));
        impl.shown = 1;
    }
}

int CPictureEx::GetShownFrames() const
{
    return m_pImpl->shown;
}
