/*
 * Keeps owning raw pointers in a vector and supplies the save and load loop for derived
 * collections. Adding hands an element to the array, the Remove methods hand it back undeleted,
 * and the Delete methods destroy it. SerializeItems writes and reads in one fixed order, version,
 * count, elements, so both branches must change together.
 */
#include "foundation/BaseArray.h"

#include <algorithm>
#include <memory>

#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CBaseArray, CBaseObject, 1)

CBaseArray::~CBaseArray()
{
    DeleteAll();
}

void CBaseArray::Serialize(CArchive& ar)
{
    // Writes no elements; a derived collection has to call SerializeItems for them.
    CBaseObject::Serialize(ar);
}

CBaseObject* CBaseArray::GetAt(int index) const
{
    return index >= 0 && index < GetSize() ? m_items[static_cast<size_t>(index)] : nullptr;
}

int CBaseArray::Add(CBaseObject* item)
{
    m_items.push_back(item);
    return GetSize() - 1;
}

int CBaseArray::InsertAt(int index, CBaseObject* item)
{
    if (index < 0)
        return -1;
    if (index >= GetSize()) {
        // With 2 elements and index 4, slots 2 and 3 become null and the item lands at 4.
        m_items.resize(static_cast<size_t>(index), nullptr);
        m_items.push_back(item);
    } else {
        m_items.insert(m_items.begin() + index, item);
    }
    return index;
}

int CBaseArray::IndexOf(const CBaseObject* item) const
{
    const auto it = std::find(m_items.begin(), m_items.end(), item);
    return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
}

int CBaseArray::Remove(const CBaseObject* item)
{
    const int index = IndexOf(item);
    if (index < 0)
        return 0;
    m_items.erase(m_items.begin() + index);
    return 1;
}

void CBaseArray::RemoveAll()
{
    m_items.clear();
}

int CBaseArray::DeleteAt(int index)
{
    if (index < 0 || index >= GetSize())
        return 0;
    CBaseObject* item = m_items[static_cast<size_t>(index)];
    // Taken out before deletion, so the element's destructor does not find itself in the array.
    m_items.erase(m_items.begin() + index);
    delete item;
    return 1;
}

int CBaseArray::Delete(CBaseObject* item)
{
    // An unlisted item gives index -1, which DeleteAt rejects.
    return DeleteAt(IndexOf(item));
}

void CBaseArray::DeleteAll()
{
    // Detach first: an element's destructor must not find itself still listed.
    std::vector<CBaseObject*> items;
    items.swap(m_items);
    for (CBaseObject* item : items)
        delete item;
}

UINT CBaseArray::SerializeItems(CArchive& ar, UINT version, const ItemFactory& makeItem)
{
    if (ar.IsStoring()) {
        // The count must leave out nulls as the loop below does, or loading would read too far. An
        // array of A, null, B is stored as 2 elements and comes back as A, B.
        const auto count = std::count_if(m_items.begin(), m_items.end(), [](auto* item) { return item; });
        ar << version << static_cast<int>(count);
        for (CBaseObject* item : m_items)
            if (item)
                item->Serialize(ar);
        return version;
    }
    UINT stored = 0;
    int count = 0;
    ar >> stored >> count;
    // No writer stores a negative count: the bytes are not an array's.
    if (count < 0)
        throw CArchiveException(CArchiveException::genericException, ar.GetFile()->GetFilePath());
    for (int i = 0; i < count; ++i) {
        // Owned here until fully read; elements added earlier stay in the array if a later one
        // throws.
        std::unique_ptr<CBaseObject> item(makeItem(stored));
        if (!item)
            throw CArchiveException(CArchiveException::badClass, ar.GetFile()->GetFilePath());
        item->Serialize(ar);
        Add(item.release());
    }
    return stored;
}
