// The range of blocks an analysis window scans, kept in the option store as block names each
// followed by ";". User-interface thread only (blocks of the market data store).
#pragma once

#include <string>
#include <vector>

class CStkBlock;

// The store's blocks the text names, in its order; names of no block are passed over.
std::vector<CStkBlock*> BlocksOfText(const std::string& text);
// Every block's name followed by ";".
std::string BlockRangeText(const std::vector<CStkBlock*>& blocks);
