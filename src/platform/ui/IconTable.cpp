#include "platform/ui/IconTable.h"

#include <QPixmap>

#include <unordered_map>

namespace {

struct Entry {
    QImage image;
    QPoint hotSpot;
    bool bCursor = false;
};

struct Table {
    std::unordered_map<UINT_PTR, Entry> entries;
    UINT_PTR next = 0x00100000;  // above the standard cursor numbers
};

Table& Get()
{
    static Table table;
    return table;
}

// IDC_* numbers and the Qt shapes that stand for them.
const std::unordered_map<UINT_PTR, Qt::CursorShape>& Standard()
{
    static const std::unordered_map<UINT_PTR, Qt::CursorShape> shapes = {
        {32512, Qt::ArrowCursor},   {32513, Qt::IBeamCursor},    {32514, Qt::WaitCursor},
        {32515, Qt::CrossCursor},   {32516, Qt::UpArrowCursor},  {32640, Qt::SizeAllCursor},
        {32642, Qt::SizeFDiagCursor}, {32643, Qt::SizeBDiagCursor}, {32644, Qt::SizeHorCursor},
        {32645, Qt::SizeVerCursor}, {32646, Qt::SizeAllCursor},  {32648, Qt::ForbiddenCursor},
        {32649, Qt::PointingHandCursor}, {32650, Qt::BusyCursor}, {32651, Qt::WhatsThisCursor},
    };
    return shapes;
}

UINT_PTR Key(HICON h)
{
    return reinterpret_cast<UINT_PTR>(h);
}

}  // namespace

HICON CIconTable::Add(const QImage& image, QPoint hotSpot, bool bCursor)
{
    if (image.isNull())
        return nullptr;
    Table& table = Get();
    const UINT_PTR id = table.next++;
    table.entries[id] = Entry{image, hotSpot, bCursor};
    return reinterpret_cast<HICON>(id);
}

bool CIconTable::Remove(HICON hIcon)
{
    return Get().entries.erase(Key(hIcon)) > 0;
}

QImage CIconTable::Image(HICON hIcon)
{
    const auto& entries = Get().entries;
    const auto it = entries.find(Key(hIcon));
    return it != entries.end() ? it->second.image : QImage();
}

QCursor CIconTable::Cursor(HCURSOR hCursor)
{
    const auto& shapes = Standard();
    if (const auto it = shapes.find(Key(hCursor)); it != shapes.end())
        return QCursor(it->second);
    const auto& entries = Get().entries;
    if (const auto it = entries.find(Key(hCursor)); it != entries.end())
        return QCursor(QPixmap::fromImage(it->second.image), it->second.hotSpot.x(), it->second.hotSpot.y());
    return QCursor(Qt::ArrowCursor);
}

bool CIconTable::IsStandardCursor(HCURSOR hCursor)
{
    return Standard().count(Key(hCursor)) > 0;
}
