// The rebuild of one of a market's daily-table block files (extended day data and the four
// daily tables), which gives back the room of removed records: every entry is exported into a
// temporary exchange file of the program's private folder, the file is set aside as ".BAK", made
// anew and the export imported back. The ".BAK" goes only when every security reads back the same
// records; otherwise it is put back. The rebuild of the ticks (kind 2) makes the open quote file
// (Report.QRT) anew, empty. User-interface thread.
#pragma once

class CStkData;
class CStkMarket;

// Kinds 2 and 20 to 24; bar kinds (8, 4, 3) are not rebuilt. True when the file was rebuilt;
// false when it was not open, nothing was exported or the rebuilt file was not sound (the old
// one stays).
bool RebuildHisFile(CStkMarket& market, int kind);
// Every market's extended day data (EXTDAY.HED) emptied: closed, deleted and made anew where it
// was open; the custom index market has none. The extended-data manager's full update runs it.
void ResetExtDataFiles(CStkData& store);
