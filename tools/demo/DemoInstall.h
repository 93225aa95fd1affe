// CDemoInstall: makes an installation folder on which the program opens with the simulated
// market: the markets' configurations for the driver's securities, the driver program as the
// installation's driver, a formula library with the common indicators and a file of more for
// the formula browser, the securities of the simulated market, a "default.lyt" with a quote
// list and a TAIEX chart, the settings that connect the driver and restore the layout at
// start-up, two recorded days for history recall, two days of news under two sources, and the
// market radar running on the stock blocks ("Radar.RDR") and an account of the account book. A folder made once is kept as it stands (the user's settings stay);
// only the driver is replaced when it changed. Runs on the program's objects (an application
// context must live) on the user-interface thread.
#pragma once

#include <string>

class CFormulaTree;
class CStkData;

class CDemoInstall {
public:
    static constexpr const char* kDemoAccountName = "示範帳戶";

    CDemoInstall(std::string folder, std::string driver);

    // False with the reason when the folder or one of its files could not be made.
    bool Make(std::string& error);
    // Whether Make found the folder made before (and so only refreshed the driver).
    bool WasMadeBefore() const { return m_bMadeBefore; }

private:
    bool RefreshDriver(std::string& error) const;
    bool WriteMarketConfigs(std::string& error) const;
    bool WriteFormulaLibrary(std::string& error) const;
    // FmlDLL\擴充指標.ALG: formulas the formula browser shows, for the library to import.
    bool WriteBrowserFile(CFormulaTree& library, std::string& error) const;
    bool WriteSecuritiesAndLayout(std::string& error) const;
    bool WriteMarketRadar(const CStkData& store, std::string& error) const;
    bool WriteDemoAlerts(const CStkData& store, std::string& error) const;
    bool WriteDemoIndex(const CStkData& store, std::string& error) const;
    bool WriteDemoAccount(const CStkData& store, std::string& error) const;
    bool WriteTips(std::string& error) const;
    bool WriteRecordedDays(std::string& error) const;
    bool WriteDayHistory(std::string& error) const;
    bool WriteNews(std::string& error) const;
    bool WriteInfoMine(std::string& error) const;
    bool WriteCompanyTexts(std::string& error) const;
    std::string MarkerPath() const;

    std::string m_strFolder;
    std::string m_strDriver;
    bool m_bMadeBefore = false;
};
