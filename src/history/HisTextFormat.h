// The layouts of bar text files, one for imports and one for exports, which the settings hand
// over (sections "TXTDataFormat" and "TXTDataFormatExp"); until then the defaults hold. Also the
// names of the per-security text files. Thread-safe (copies are handed out).
#pragma once

#include <string>

struct tagTXTDATA_FORMAT {
    static constexpr size_t kMaxFileExtChars = 5;

    std::string strFileExt = "TXT";  // extension of the per-security files
    int nSkipLines = 0;     // header lines an import passes over (0 to 10)
    int nSeparator = 0;     // 0 blank, 1 tab, 2 comma, 3 semicolon
    int nDateFormat = 0;    // 0 y/m/d, 1 m/d/y, 2 d/m/y, 3 yyyymmdd
    bool bMultiStk = false;     // one file holds many securities
    bool bStkName = false;      // its lines start with the code and the name
    bool bMarketLabel = false;  // codes carry the market code in front
};

tagTXTDATA_FORMAT GetTxtImportFormat();
tagTXTDATA_FORMAT GetTxtExportFormat();
void SetTxtDataFormats(const tagTXTDATA_FORMAT& import, const tagTXTDATA_FORMAT& exportFormat);

// " ", "\t", "," or ";".
std::string TxtSeparator(const tagTXTDATA_FORMAT& format);
// "<folder>\<label>.<ext>" of a security's text file; empty when the label or the extension
// could name another place: only letters, digits and the marks of codes, no "..", an extension
// of at most five letters or digits, and the file itself inside the folder (a link out refused).
std::string HisTextFilePath(const std::string& folder, const std::string& label, const std::string& ext);
