// CBaseArray: root of every persistent collection; owns its elements (pointers, possibly null)
// and deletes them when destroyed. Derived collections store a version, the count and each
// element (SerializeItems). Not thread-safe; no copies.
#pragma once

#include <functional>
#include <vector>

#include "foundation/BaseObject.h"

class CBaseArray : public CBaseObject {
    DECLARE_SERIAL(CBaseArray)
public:
    CBaseArray() = default;
    ~CBaseArray() override;
    CBaseArray(const CBaseArray&) = delete;
    CBaseArray& operator=(const CBaseArray&) = delete;

    void Serialize(CArchive& ar) override;

    int GetSize() const { return static_cast<int>(m_items.size()); }
    // Null when the index is outside the array.
    CBaseObject* GetAt(int index) const;
    // Takes ownership; returns the index.
    int Add(CBaseObject* item);
    // Takes ownership; an index past the end pads with null elements. -1 (nothing taken) for
    // a negative index.
    int InsertAt(int index, CBaseObject* item);
    int IndexOf(const CBaseObject* item) const;
    // Give up ownership without deleting: 1 when found, else 0.
    int Remove(const CBaseObject* item);
    void RemoveAll();
    // Delete and remove: 1 when done, else 0.
    int DeleteAt(int index);
    int Delete(CBaseObject* item);
    void DeleteAll();

protected:
    using ItemFactory = std::function<CBaseObject*(UINT version)>;
    // The usual content of a collection: its version, the count, then every element (nulls
    // are left out). Loading appends elements made by makeItem (given the version read) that
    // read themselves; one whose Serialize throws is deleted, and a negative count throws.
    // Returns the version used.
    UINT SerializeItems(CArchive& ar, UINT version, const ItemFactory& makeItem);

private:
    std::vector<CBaseObject*> m_items;
};
