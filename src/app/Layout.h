// CLayout: one saved window layout, a ".lyt" file (docs/formats/layout.md): the arrangement of
// the main frame's document windows as CLayoutItem elements in window order, which it owns.
// User-interface thread only; no copies.
#pragma once

#include <string>

#include "foundation/BaseArray.h"
#include "platform/base/WinTypes.h"

class CLayoutItem;

constexpr const char* kDefaultLayoutFile = "default.lyt";
constexpr const char* kDefaultLayoutKeyCode = "DEFAULT";

class CLayout : public CBaseArray {
    DECLARE_DYNAMIC(CLayout)
public:
    CLayout() = default;

    // Writes the layout, its digest appended, through a temporary file and a rename. A file
    // there that would not load is set aside as ".err" first. FALSE, after the write-failure
    // message, when the file cannot be written.
    BOOL SaveFile(const std::string& path);
    // Empties the layout and reads path (empty: m_strPath again), then fits it to the main
    // window. FALSE when nothing was read: silently for a missing file or another kind; after
    // the version message for a newer version; a damaged file (cut, empty, a wrong digest, a
    // body that does not read) leaves the layout empty and is set aside as ".err" with one
    // message, so that it is told once and no save writes over it. Items whose security the
    // store lacks are dropped and set m_bMissingStock.
    BOOL LoadFile(const std::string& path = {});
    // Scales the rectangles of the items that are not maximised from the stored client size to
    // the main window's (or the given) client size and stores that size. FALSE, changing
    // nothing, when the layout or the current window holds no client size.
    BOOL FitToClient();
    BOOL FitToClient(int clientWidth, int clientHeight);

    // Null outside the layout. AddItem takes ownership.
    CLayoutItem* GetItem(int index) const;
    void AddItem(CLayoutItem* item);

    std::string m_strTitle;
    std::string m_strKeyCode;
    BOOL m_bStkSync = FALSE;
    BOOL m_bNarrowMode = FALSE;
    std::string m_strPath;
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;
    BOOL m_bMissingStock = FALSE;

private:
    void SetTitleFromPath();
    // cause, when given, takes the file message of a read error.
    BOOL ReadContent(std::string& content, BOOL reportMissing, std::string* cause);
    static bool IsLoadable(const std::string& path);
    void ReadItems(CArchive& ar, BOOL reportMissing);
    std::string WriteContent() const;
    void Empty();
    void ScaleEdges(int current, int saved, LONG RECT::*nearEdge, LONG RECT::*farEdge);
};
