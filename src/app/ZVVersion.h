// CZVVersion: the released versions that the version server lists, and the comparison with the
// running program. The server's answer is code page 950 text: "format|unused|record|record...",
// each record "product,name,version,build,text5,text6". Versions and builds compare as numbers,
// component by component; names as text. Owns its records; one thread at a time.
#pragma once

#include <string>
#include <vector>

class CWebClient;

// One released version.
struct tagZVVersion {
    int nProduct = 0;
    std::string strName;     // product name with version
    std::string strVersion;  // "5.2"
    std::string strBuild;    // "230612"
    std::string strText5;    // further texts of the record, carried unchanged
    std::string strText6;
};

class CZVVersion {
public:
    // The record the running program describes itself with.
    static tagZVVersion RunningProgram();

    void SetProductFilter(const std::string& name) { m_strProductFilter = name; }
    const std::vector<tagZVVersion>& GetVersions() const { return m_versions; }

    // Fetches the list from the address and adds its records; false when there is no address,
    // the fetch fails or the answer is no list.
    bool FetchVersionList(const std::string& address, CWebClient& web);
    // Adds the records of this program (and of the product filter, when one is set) to those
    // already held. False for an empty body or a format number below 1; a format above 1 adds
    // nothing. Records of fewer than six items are skipped.
    bool ParseVersionList(const std::string& body);
    // Updates current to the newest listed version of the product that is newer than it (the
    // first of equal ones); false when none is.
    bool FindNewer(tagZVVersion& current, int product) const;
    // Orders the records by name, version and build: newest or oldest first.
    void SortVersions(bool newestFirst);
    // Every text of the record; the product number stays.
    static void CopyVersionTexts(tagZVVersion& target, const tagZVVersion& source);

private:
    std::vector<tagZVVersion> m_versions;
    std::string m_strProductFilter;
};
