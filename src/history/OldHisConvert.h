// The one-time conversion, in place, of a block history file of an older layout (written below
// version 289) into the current one (version 512, 125 block numbers an entry, 16384 entries): the
// opener of the market's block files runs it and then opens the file again. Entries keep their
// places; codes the market no longer lists and empty entries are dropped (their entry stays
// zero). The converted file is written beside the old one as ".bak" and takes its name only when
// complete. User-interface thread; the progress shows the entries.
#pragma once

#include <string>

class CHisFileMarket;

// The current data offset of a converted file.
constexpr int kConvertedDataOffset = 7143456;
// The most records one entry of the current layout holds (125 blocks of 4000).
constexpr int kConvertedEntryRecords = 500000;

// file: the market's block file 0..7 (3, the extended day data, is not converted). Records are
// copied unchanged and renumbered into blocks of 4000. False when nothing was converted (the
// file is then as it was).
bool ConvertOldHisFile(int file, const std::string& path, CHisFileMarket& market, const std::string& marketName);
// The bar files (0..2) of the futures markets written below version 288: block numbers and the
// records per block stay, the bars' last four bytes (their counts) become 0.
bool ConvertOldFuturesBarFile(int file, const std::string& path, CHisFileMarket& market, const std::string& marketName);
