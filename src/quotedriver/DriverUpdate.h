// CDriverUpdate: swaps in a driver update waiting as "ZVSTKDRV.EXE.!!!" in the System folder,
// but only when the SHA-256 digest in "ZVSTKDRV.EXE.!!!.sha256" beside it (64 hex digits, as
// sha256sum writes them) matches the file. The running driver is kept as "ZVSTKDRV.EXE.BAK";
// the update becomes "ZVSTKDRV.EXE" by one rename, so the driver file is never half written.
// A refused update is left in place and reported. Not for concurrent use on one folder.
#pragma once

#include <string>

class CDriverUpdate {
public:
    enum Result { noUpdate, applied, refused };

    static constexpr const char* kDriverName = "ZVSTKDRV.EXE";
    static constexpr const char* kPendingSuffix = ".!!!";
    static constexpr const char* kBackupSuffix = ".BAK";
    static constexpr const char* kChecksumSuffix = ".sha256";

    // `systemDir`: the System folder on disk.
    static Result Apply(const std::string& systemDir);

    // The digest a checksum file names (lower case); empty when it holds none.
    static std::string ReadChecksum(const std::string& path);
};
