// CMarketSettings: loads the market definition table (CMarketInfos) from the registry store, the
// market configuration files and the XML mirror User\userMarket.xml, and writes it back. On the
// user-interface thread; the paths, the table and the registry form must outlive the object.
#pragma once

#include <string>

class CAppPaths;
class CMarketInfos;
class CRegInterface;
struct tagMARKET_INFO;

class CMarketSettings {
public:
    enum Form { kRegistryForm = 0, kXmlForm = 1 };
    static constexpr const char* kUserMarketFile = "userMarket.xml";
    static constexpr const char* kXmlVersionValue = "user_xml_ver";
    // A market key holding fewer values is completed from the defaults.
    static constexpr int kCompleteMarketValues = 8;

    // paths gives the folders and takes the news-folder override.
    CMarketSettings(CAppPaths& paths, CMarketInfos& markets, CRegInterface& registry);
    CMarketSettings(const CMarketSettings&) = delete;
    CMarketSettings& operator=(const CMarketSettings&) = delete;

    // Main markets (by their configuration files), then the XML store's markets; the last
    // one loaded is the custom index market. Afterwards the table holds MarketCount + 1 rows.
    void LoadMarkets();
    // Both stores; the XML file is saved only when it existed beforehand.
    void SaveMarketDefinitions();
    // Deletes the registry's market subkeys named in MainMarketCodes.
    void ResetMainMarketKeys();

    void LoadMarketDefinitions(CRegInterface& store, int form);
    void WriteMarketDefinitions(CRegInterface& store, int form);

    std::string UserMarketPath() const;
    CMarketInfos& GetMarkets() { return m_markets; }

private:
    void LoadMainMarkets();
    void LoadSplitMinsByHour(CRegInterface& registry);
    void SaveSplitMinsByHourParams(CRegInterface& registry);
    void LoadOtherMarkets(CRegInterface& store);
    bool LoadOtherMarket(CRegInterface& store, const std::string& code, tagMARKET_INFO& info);
    void WriteOtherMarket(CRegInterface& store, const tagMARKET_INFO& info);
    int MainMarketCount() const;

    CAppPaths& m_paths;
    CMarketInfos& m_markets;
    CRegInterface& m_registry;
};
