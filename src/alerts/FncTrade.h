// CFncTrade: the orders made from formula signals (FNC_TRADE, in the order they were added). The
// order pane removes an entry when its order is finished or refused and gives it its contract
// number when the order was accepted; every change rewrites FncTrade.FTD of the user folder
// (layout in docs/formats/fnc-trade.md), which is never read back: the list starts empty. The
// program's one is CProgramObject<CFncTrade>; used on the user-interface thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "alerts/FncTradeEntry.h"
#include "foundation/BaseObject.h"

class CArchive;

class CFncTrade : public CBaseObject {
    DECLARE_SERIAL(CFncTrade)
public:
    // The user folder (ending with a separator), asked at each save, since the program knows it
    // only after its settings.
    using FolderSource = std::function<std::string()>;

    CFncTrade() = default;
    explicit CFncTrade(FolderSource userFolder);

    int GetSize() const { return static_cast<int>(m_aTrades.size()); }
    // Null outside the list.
    const FNC_TRADE* GetAt(int i) const;

    // Appends the entry and saves; the result of the save.
    int Add(FNC_TRADE entry);
    // Each works on the last entry that matches and saves; none matching changes and writes
    // nothing.
    void RemoveTrade(int id);
    void RemoveByName(const std::string& text);
    void SetText(int id, const std::string& text);

    // Writes the whole list through a temporary file and a rename: 1, or 0 with one log line
    // and the old file as it was (no message: the order pane is busy with the server's answer).
    int Save() const;
    // Empty while the user folder is unknown.
    std::string GetFilePath() const;

private:
    // The last entry of that id, or end().
    std::vector<FNC_TRADE>::iterator FindLast(int id);
    // The whole file's bytes.
    std::string Encode() const;
    static void WriteEntry(CArchive& ar, const FNC_TRADE& entry);

    FolderSource m_userFolder;
    std::vector<FNC_TRADE> m_aTrades;
};
