// The user-data file kinds: the code and version in the eight-byte head of each file, and the
// extensions and file names that several subsystems share.
#pragma once

#include "platform/base/WinTypes.h"

// Head of a user-data file: a negative kind code (int32) then the version (uint32).
struct tagFILE_TYPE {
    // Initialisers below follow the member order: {-84, 0x201} is code -84, version 0x201. Two
    // four-byte members leave no padding, which gives the eight bytes of the head.
    int nCode;
    UINT nVersion;  // the highest version read, and the one written
};

// The kinds below repeat their version as a literal, so changing this constant does not change
// them.
constexpr UINT kFileVersion = 0x200;

// Version half of the readers of "StkData.sif", "StkData_V6.sif" and "entrust.cache".
constexpr tagFILE_TYPE kFileTypeMarketData{-1, 0x200};
// For this kind nVersion is only the highest version read; the version written is the constant
// below.
constexpr tagFILE_TYPE kFileTypeSymbol{-84, 0x201};
// Readers compare with kFileTypeSymbol.nVersion and writers use this value, so a 0x201 file is
// accepted but a newly written one says 0x200.
constexpr UINT kSymbolFileWriteVersion = 0x200;  // "symbol.dat" is read up to 0x201
constexpr tagFILE_TYPE kFileTypeReport{-85, 0x200};
constexpr tagFILE_TYPE kFileTypeFinance{-86, 0x200};
// This kind and the two tick kinds carry their own version numbers, raised independently: 0x103,
// 0x103 and 0x105.
constexpr tagFILE_TYPE kFileTypeEntrust{-82, 0x103};
constexpr tagFILE_TYPE kFileTypeTickCache{-83, 0x103};
constexpr tagFILE_TYPE kFileTypeTickResend{-87, 0x105};
// Kinds with a version below 0x200 must be checked against their own nVersion. A head with 0x150
// would pass a test against kFileVersion although it is above the 0x101 known here.
constexpr tagFILE_TYPE kFileTypeLegacyBlock{-5, 0x101};
constexpr tagFILE_TYPE kFileTypeFormulaLibrary{-6, 0x102};
constexpr tagFILE_TYPE kFileTypeFormulaExport{-7, 0x102};
constexpr tagFILE_TYPE kFileTypeCombineCondition{-8, 0x200};
constexpr tagFILE_TYPE kFileTypeAutoBlock{-9, 0x200};
constexpr tagFILE_TYPE kFileTypeInvest{-10, 0x200};
constexpr tagFILE_TYPE kFileTypeLayout{-12, 0x200};
// Both code and version equal the layout's, so the head cannot tell the two apart; a reader has to
// know from elsewhere which of them it opened.
constexpr tagFILE_TYPE kFileTypeCustomIndex{-12, 0x200};  // shares the layout's code
constexpr tagFILE_TYPE kFileTypeAlert{-16, 0x200};
constexpr tagFILE_TYPE kFileTypeParams{-13, 0x200};
constexpr tagFILE_TYPE kFileTypeDrawParam{-14, 0x200};
constexpr tagFILE_TYPE kFileTypeDraw{-15, 0x200};
constexpr tagFILE_TYPE kFileTypeColorFont{-18, 0x200};
constexpr tagFILE_TYPE kFileTypeFee{-20, 0x200};
constexpr tagFILE_TYPE kFileTypeExportDay{-30, 0x200};
constexpr tagFILE_TYPE kFileTypeExportMin5{-31, 0x200};
// The code -32 skipped here belongs to the last entry of kFileTypeHisStore.
constexpr tagFILE_TYPE kFileTypeExportMin1{-33, 0x200};
// An export of the extended data is a kind of its own: -34 at 0x200, against -25 at 0x101 for
// kFileTypeExtData.
constexpr tagFILE_TYPE kFileTypeExportExtData{-34, 0x200};
// Exports of the daily tables: margin trading, institutional investors, foreign investors and
// main-force holdings.
constexpr tagFILE_TYPE kFileTypeExportMargin{-50, 0x101};
// This and the next two stand at 0x100, one below the margin export's 0x101.
constexpr tagFILE_TYPE kFileTypeExportInstitutional{-51, 0x100};
constexpr tagFILE_TYPE kFileTypeExportForeign{-52, 0x100};
constexpr tagFILE_TYPE kFileTypeExportMainForce{-53, 0x100};
// History store files by their index 0..8.
constexpr tagFILE_TYPE kFileTypeHisStore[9] = {
    {-35, 0x200}, {-36, 0x200}, {-37, 0x200}, {-38, 0x200}, {-55, 0x200},
    {-56, 0x200}, {-57, 0x200}, {-58, 0x200}, {-32, 0x200}};
// Follows -38, the code of history store 3. Stores 4 to 7 continue at -55 and store 8 has -32, so
// a store's code must be looked up in the table, not computed from its index.
constexpr tagFILE_TYPE kFileTypeEstDay{-39, 0x200};
constexpr tagFILE_TYPE kFileTypeTradeTestModel{-21, 0x200};
constexpr tagFILE_TYPE kFileTypeTradeTestOptimize{-19, 0x200};
constexpr tagFILE_TYPE kFileTypeTradeTestEvaluate{-22, 0x200};
constexpr tagFILE_TYPE kFileTypeFinanceSupplement{-41, 0x200};
constexpr tagFILE_TYPE kFileTypeSplitSupplement{-42, 0x200};
// The version is 0x103, unlike the 0x200 of its neighbours.
constexpr tagFILE_TYPE kFileTypeRadar{-23, 0x103};
constexpr tagFILE_TYPE kFileTypeCandleTemplate{-24, 0x200};
constexpr tagFILE_TYPE kFileTypeIndicatorTemplate{-26, 0x200};
constexpr tagFILE_TYPE kFileTypeBlockAnalysis{-27, 0x200};
constexpr tagFILE_TYPE kFileTypeIndexAnalysis{-28, 0x200};
constexpr tagFILE_TYPE kFileTypeIndicatorReport{-29, 0x200};
constexpr tagFILE_TYPE kFileTypeExtData{-25, 0x101};
constexpr tagFILE_TYPE kFileTypeSelfData{-71, 0x200};
constexpr tagFILE_TYPE kFileTypeTextData{-72, 0x200};
constexpr tagFILE_TYPE kFileTypeForecast{-73, 0x200};
constexpr tagFILE_TYPE kFileTypePosition{-74, 0x200};
constexpr tagFILE_TYPE kFileTypeCorrelation{-75, 0x200};
constexpr tagFILE_TYPE kFileTypeBackTestParams{-77, 0x200};
constexpr tagFILE_TYPE kFileTypePattern{-78, 0x200};
constexpr tagFILE_TYPE kFileTypePatternMethod{-79, 0x200};
// The codes are not in numeric order and reach down to -87. A new kind needs one that is absent
// both from the kinds above and from kReservedFileCodes; nothing here makes the compiler reject a
// duplicate.
constexpr tagFILE_TYPE kFileTypeFncTrade{-81, 0x200};

// Codes that head no file and that no new kind may take.
constexpr int kReservedFileCodes[] = {-2, -3, -43, -60, -76, -80};

// Extensions: three letters in a four-byte zero-terminated field.
using FileExt = char[4];
// Each is an array of exactly four bytes, so sizeof gives 4 and a literal of four letters does not
// compile. They hold no dot, which suits ListFolderFiles: it adds the dot itself and ignores
// letter case.
constexpr FileExt kExtSBK = "SBK", kExtCBK = "CBK", kExtZBK = "ZBK", kExtXBK = "XBK",
                  kExtALG = "ALG", kExtFCC = "FCC", kExtIVS = "IVS", kExtIMM = "IMM",
                  kExtLYT = "LYT", kExtBKC = "BKC", kExtDLG = "DLG", kExtDRW = "DRW",
                  kExtSID = "SID", kExtQDA = "QDA", kExtQM5 = "QM5", kExtQM1 = "QM1",
                  kExtQED = "QED", kExtQRT = "QRT", kExtHQD = "HQD", kExtHED = "HED",
                  kExtTTM = "TTM", kExtTTO = "TTO", kExtTTR = "TTR", kExtCWD = "CWD",
                  kExtCQD = "CQD", kExtKTP = "KTP", kExtCHT = "CHT", kExtFJL = "FJL",
                  kExtPDC = "PDC", kExtSPA = "SPA", kExtCRA = "CRA", kExtCTB = "CTB",
                  kExtOPM = "OPM", kExtPTT = "PTT", kExtPTW = "PTW", kExtSSI = "SSI";

// Whole file names without a folder; the caller puts the path in front.
constexpr const char* kFileStkData = "StkData.sif";
constexpr const char* kFileStkDataV6 = "StkData_V6.sif";
constexpr const char* kFileEntrustCache = "entrust.cache";
// An ending such as "cache" is too long for FileExt, so these names are spelled out in full.
constexpr const char* kFileTickCache = "tick.cache";
constexpr const char* kFileTickResend = "tick.resend";
constexpr const char* kFileSymbol = "symbol.dat";
constexpr const char* kFileReport = "report.dat";
constexpr const char* kFileFinanceCache = "finance.cache";
// A different file from "report.dat" above; its ending repeats kExtQRT.
constexpr const char* kFileReportQrt = "Report.QRT";
constexpr const char* kFileSysFormula = "SysFml.fal";
constexpr const char* kFileUserFormula = "UserFml.fal";
constexpr const char* kFileSysFormulaOld = "SysFml.oal";
constexpr const char* kFileParams = "Params.dfp";
constexpr const char* kFileAlert = "Alert.alt";
// The ending repeats kExtDRW as text, as "INDIRPT.SID" does kExtSID and "Default.CRA" does
// kExtCRA, so a changed extension has to be changed in both places.
constexpr const char* kFileDraw = "Draw.DRW";
constexpr const char* kFileDrawParam = "DrawParam.DPR";
constexpr const char* kFileExtData = "EXTDATA.EDA";
constexpr const char* kFileSelfData = "SELFDATA.SDA";
constexpr const char* kFileBlockAnalysis = "BLKANA.BAD";
constexpr const char* kFileIndexAnalysis = "IDXANA.IAD";
constexpr const char* kFileIndicatorReport = "INDIRPT.SID";
constexpr const char* kFileCorrelation = "Default.CRA";
constexpr const char* kFileFncTrade = "FncTrade.FTD";
constexpr const char* kFileFee = "Fee.dat";
constexpr const char* kFileLunar = "lunar.dat";
constexpr const char* kFileColorFont = "ClrFnt.dat";
constexpr const char* kFileOption = "Option.ini";
constexpr const char* kFileHqOnline = "HqOnline.ini";
constexpr const char* kFileUserStkBlock = "UserStkBlock.ini";
// The file dialog's filter form: the shown text, a bar, the pattern, and two bars to end the list.
// The pattern is kExtALG in small letters.
constexpr const char* kFormulaFileFilter = "公式檔案(*.alg)|*.alg||";
