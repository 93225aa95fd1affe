// CGdiObject: base of the pens, brushes, fonts, bitmaps and regions. The handle of an object is the
// object itself. Selecting an object into a context copies what the context needs to draw with it, so
// deleting an object that is still selected never leaves the context drawing with freed data.
// Objects are not copyable; stock objects (GetStockObject) live for the whole process.
#pragma once

#include "platform/base/Object.h"
#include "platform/gdi/GdiTypes.h"

class CGdiObject : public CObject {
    DECLARE_DYNAMIC(CGdiObject)
public:
    ~CGdiObject() override = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    // Null until the object was created.
    HGDIOBJ GetSafeHandle() const { return IsCreated() ? const_cast<CGdiObject*>(this) : nullptr; }
    operator HGDIOBJ() const { return GetSafeHandle(); }
    static CGdiObject* FromHandle(HGDIOBJ h) { return h; }

    // Forgets the object's data; FALSE for one never created and for the stock objects themselves.
    BOOL DeleteObject();
    // Makes this object a copy of stock object nIndex; FALSE when the index names no stock object
    // of this object's kind.
    BOOL CreateStockObject(int nIndex);

protected:
    CGdiObject() = default;

    virtual bool IsCreated() const = 0;
    virtual void ReleaseData() = 0;
    // Takes over the data of a stock object of the same kind; false for another kind.
    virtual bool CopyFrom(const CGdiObject& stock) = 0;

private:
    friend class CStockObjects;
    bool m_bStock = false;
};

// The stock object nIndex (WHITE_BRUSH ... DEFAULT_GUI_FONT), null for an unknown index.
HGDIOBJ GetStockObject(int nIndex);
