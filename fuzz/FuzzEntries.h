// The fuzz targets' entry points, one per kind of outside input. Each takes any bytes, hands them
// to the program's own reader through its public path and checks what the reader promises
// (a write it reports is stored, what it writes reads back the same); a broken promise aborts.
// The replay tests run the inputs that once failed through the same entry points.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using FuzzEntry = int (*)(const std::uint8_t* data, std::size_t size);

int FuzzTableReader(const std::uint8_t* data, std::size_t size);
int FuzzCodecs(const std::uint8_t* data, std::size_t size);
int FuzzMarketFiles(const std::uint8_t* data, std::size_t size);
int FuzzFormulaFiles(const std::uint8_t* data, std::size_t size);
int FuzzFormulaRun(const std::uint8_t* data, std::size_t size);
int FuzzIniReader(const std::uint8_t* data, std::size_t size);
int FuzzDriverLink(const std::uint8_t* data, std::size_t size);
int FuzzLayoutFiles(const std::uint8_t* data, std::size_t size);
int FuzzDrawingFiles(const std::uint8_t* data, std::size_t size);
int FuzzColorFonts(const std::uint8_t* data, std::size_t size);
int FuzzOptionStore(const std::uint8_t* data, std::size_t size);
int FuzzChartPrint(const std::uint8_t* data, std::size_t size);
int FuzzRegistryFiles(const std::uint8_t* data, std::size_t size);
int FuzzDriverChannel(const std::uint8_t* data, std::size_t size);
int FuzzMarketConfig(const std::uint8_t* data, std::size_t size);
int FuzzBlockFiles(const std::uint8_t* data, std::size_t size);
int FuzzTickSideFiles(const std::uint8_t* data, std::size_t size);
int FuzzPictures(const std::uint8_t* data, std::size_t size);
int FuzzAlertFiles(const std::uint8_t* data, std::size_t size);
int FuzzScreeningFiles(const std::uint8_t* data, std::size_t size);
int FuzzAccountFiles(const std::uint8_t* data, std::size_t size);
int FuzzDataFiles(const std::uint8_t* data, std::size_t size);
int FuzzTradingFiles(const std::uint8_t* data, std::size_t size);
int FuzzSettingsFiles(const std::uint8_t* data, std::size_t size);
int FuzzInfoFiles(const std::uint8_t* data, std::size_t size);
int FuzzRecordedDays(const std::uint8_t* data, std::size_t size);
int FuzzOrderLink(const std::uint8_t* data, std::size_t size);
int FuzzInetQuotes(const std::uint8_t* data, std::size_t size);
int FuzzWebReplies(const std::uint8_t* data, std::size_t size);

struct tagFUZZ_TARGET {
    const char* name;  // also the folder of its replay inputs and seeds
    FuzzEntry entry;
};

// Every target, in the order scripts/fuzz runs them.
const std::vector<tagFUZZ_TARGET>& FuzzTargets();

// A folder of this process for the files a target writes; made once, emptied at exit.
const std::string& FuzzFolder();
// Aborts with the text when a reader broke its promise.
void FuzzCheck(bool holds, const char* what);
// Writes the bytes as the file at path (its folders made), and drops what an earlier input left
// there: the file's ".err" and ".BAK" copies.
void PutFuzzFile(const std::string& path, const std::uint8_t* data, std::size_t size);
std::string ReadFuzzFile(const std::string& path);
// Forgets what the readers told and asked the user and posted, so nothing builds up between inputs.
void ForgetUiCalls();
// The user-interface application of the process, made once (offscreen), for the readers that
// work inside windows or documents.
void EnsureUiApplication();
// Installs the program's settings with their defaults, once for the process: what drawings and
// charts read of them as they are made.
void InstallDefaultSettings();
// One packet of the order server as the order link's target frames it: the connection key's
// push (function 100) under the push key, any other under that key (OrderLinkFuzz.cpp).
std::string FuzzOrderPacket(std::int16_t function, const std::string& text);
// Writes every target's first inputs into root/<target>/ (FuzzSeedWriter.cpp).
void WriteFuzzSeeds(const std::string& root);
