// CInfoManager: the named information pages of "InfoURL.ini" (installation folder, section
// "InfoURL": each value name a menu text, its value the page's address), in file order, and
// their menu items 6500 and up. Only http and https pages are kept. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Object.h"

class CMenu;

class CInfoManager : public CObject {
public:
    static constexpr UINT kFirstCommand = 6500;
    static constexpr const char* kFileName = "InfoURL.ini";
    static constexpr const char* kSection = "InfoURL";

    CInfoManager() = default;
    ~CInfoManager() override = default;

    // Always TRUE; a missing file leaves both lists empty.
    BOOL Load();
    // One item per page, command kFirstCommand + its index; always TRUE.
    BOOL AppendToMenu(CMenu* pMenu) const;

    const std::vector<std::string>& GetNames() const { return m_arrNames; }
    const std::vector<std::string>& GetURLs() const { return m_arrURLs; }

private:
    std::vector<std::string> m_arrNames;
    std::vector<std::string> m_arrURLs;  // entry i belongs to m_arrNames[i]
};
