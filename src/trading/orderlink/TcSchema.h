// The tables of tc.db (docs/formats/tc-db.md): each with its CREATE TABLE, its indexes and the
// rows a new table starts with. The conditional-order manager creates every table missing
// from the file at each opening, after dropping those its version has outdated.
#pragma once

constexpr int kTcSchemaVersion = 12;

struct tagTC_TABLE {
    const char* name;
    const char* create;
    const char* indexes[2];  // unused ones null
    const char* seedRow;     // null: none
};

// The version table; made before the others, as the version decides the drops.
constexpr const char* kTcCreateConfig = "create table config( version INTEGER )";

// Tables an older version left in a layout that can no longer be used are dropped, with their
// rows, when the file's version is below `below`.
struct tagTC_DROP {
    const char* table;
    int below;
};

constexpr tagTC_DROP kTcDrops[] = {
    {"alertLog", 9}, {"cjk", 10}, {"keepingHis", 11}, {"CjHisLog", 12}, {"CjHis", 12},
};

constexpr tagTC_TABLE kTcTables[] = {
    {"commands",
     "create table commands( idx INTEGER PRIMARY KEY, companyID varchar(12), clientID varchar(12), "
     "jysdm varchar(2), label varchar(20), command varchar(2), action varchar(2), wtjg float, wtsl INTEGER, "
     "dynaIndex varchar(2), cmpDirect varchar(1), trigerPrice float, productDay varchar(8), "
     "sourceHtxh varchar(10), execHtxh varchar(10), stat varchar(2), jybm varchar(10) NULL )",
     {"create index idx_cc_id on commands(companyID,clientID)"},
     nullptr},
    {"varietyConfig",
     "create table varietyConfig( jysdm varchar(2), label varchar(20), defaultWtsl INTEGER, "
     "defaultPercentLoss float, defaultPercentSplus float, defaultLossDiff INTEGER, defaultSplusDiff INTEGER, "
     "closeMode INTEGER, priceDiff INTEGER, primary key(jysdm,label) )",
     {},
     "insert into varietyConfig values('','',1,10,10,0,0,1,2)"},
    // timeStamp is no key: several changes may be logged within one second.
    {"tcLog",
     "create table tcLog( timeStamp INTEGER, idx INTEGER, companyID varchar(12), clientID varchar(12), "
     "jysdm varchar(2), label varchar(20), command varchar(2), action varchar(2), wtjg float, wtsl INTEGER, "
     "dynaIndex varchar(2), cmpDirect varchar(1), trigerPrice float, productDay varchar(8), "
     "sourceHtxh varchar(10), execHtxh varchar(10), stat varchar(2), jybm varchar(10), comment varchar(255) )",
     {"create index idx_tcLog_idx on tcLog(idx)", "create index idx_tcLog_time on tcLog(timeStamp)"},
     nullptr},
    {"alertLog",
     "create table alertLog( timeStamp INTEGER, companyID varchar(12), clientID varchar(12), jysdm varchar(2), "
     "label varchar(20), bs INTEGER, openClose INTEGER, wtsl INTEGER, optionWtjg float, actualWtjg float, "
     "enterType INTEGER, enterFixedVol INTEGER, enterFixedMoney INTEGER, enterAvailableRatio INTEGER, "
     "enterTotalRatio INTEGER, exitType INTEGER, exitRatio INTEGER, exitFixedVol INTEGER, maxOPI INTEGER, "
     "maxOPITotal INTEGER, isSended INTEGER, comment varchar(255), idx INTEGER PRIMARY KEY )",
     {"create index idx_alertLog_client on alertLog(companyID,clientID)",
      "create index idx_alertLog_time on alertLog(timeStamp)"},
     nullptr},
    {"CjHisLog",
     "create table CjHisLog( companyID varchar(12), clientID varchar(12), Month char(6) )",
     {"create unique index idx_cjhisLog on CjHisLog(companyID,clientID,Month)"},
     nullptr},
    {"CjHis",
     "create table CjHis( companyID varchar(12), clientID varchar(12), day varchar(8), jysdm varchar(4), "
     "label varchar(20), htxh varchar(10), bs varchar(4), openClose varchar(4), touBao varchar(4), wtjg FLOAT, "
     "wtsl INTEGER, wtTime varchar(8), cjjg FLOAT, cjsl INTEGER, jybm varchar(10), sysNo varchar(10), "
     "cjNo varchar(10), cjTime varchar(8), sxf FLOAT, jyf FLOAT )",
     {"create unique index idx_cjhis on CjHis(companyID,clientID,day,cjNo)"},
     nullptr},
    {"cjk",
     "create table cjk( companyID varchar(12), clientID varchar(12), day varchar(8), jysdm varchar(4), "
     "label varchar(20), cjNo varchar(10), htxh varchar(10), bs varchar(4), openClose varchar(4), "
     "touBao varchar(4), cjjg FLOAT, cjsl INTEGER, jybm varchar(10), cjTime varchar(8) )",
     {"create unique index idx_cj on cjk(companyID,clientID,day,cjNo)"},
     nullptr},
    {"wtcjk",
     "create table wtcjk( companyID varchar(12), clientID varchar(12), day varchar(8), jysdm varchar(4), "
     "label varchar(20), htxh varchar(10), bs varchar(4), openClose varchar(4), touBao varchar(4), wtjg FLOAT, "
     "wtsl INTEGER, wtTime varchar(8), cjjg FLOAT, cjsl INTEGER, jybm varchar(10), sysNo varchar(10), "
     "cjNo varchar(10) )",
     {"create unique index idx_wtcj on wtcjk(companyID,clientID,day,htxh)"},
     nullptr},
    {"OneKeyWt",
     "create table OneKeyWt( companyID varchar(12), clientID varchar(12), jysdm varchar(4), label varchar(20), "
     "bs varchar(4), openClose varchar(4), wtsl INTEGER, jybm varchar(10) )",
     {"create unique index idx_onekeywt on OneKeyWt(companyID,clientID,jysdm,label,bs,openClose)"},
     nullptr},
    {"varietyInfo",
     "create table varietyInfo( jysdm varchar(4), jysmc varchar(10), label varchar(20), vName varchar(10), "
     "unit INTEGER, touJi float, baoZhi float, lastDate INTEGER, wispLabel varchar(20) )",
     {"create unique index idx_varietyinfo on varietyInfo(jysdm,label)"},
     nullptr},
    // (label, timeStamp) is no key: two accounts may change the same contract within one second.
    {"keepingHis",
     "create table keepingHis( companyID varchar(12), clientID varchar(12), jysdm varchar(4), label varchar(20), "
     "timeStamp INTEGER, buyPos integer, sellPos integer )",
     {"create index idx_keepingHis_cc on keepingHis(companyID,clientID,jysdm,label)",
      "create index idx_keepingHis_lt on keepingHis(label,timeStamp)"},
     nullptr},
    {"keepingInfo",
     "create table keepingInfo( companyID varchar(12), clientID varchar(12), jysdm varchar(4), label varchar(20), "
     "buyPos integer, sellPos integer )",
     {},
     nullptr},
};
