// CBlockListLink: what a block tells the quote list when its members were changed and saved,
// so that a list showing it reloads, and how the block tree has the list show a block. The quote list installs one for its lifetime; without one
// nobody is told. Called on the user-interface thread.
#pragma once

class CStkBlock;
class CStkType;

class CBlockListLink {
public:
    virtual ~CBlockListLink() = default;
    virtual void OnBlockChanged(CStkBlock* block) = 0;
    // The list shows the block of the category (both given).
    virtual void SelectBlock(CStkType* node, CStkBlock* block) = 0;
    // The block (or every block of the category) is about to be deleted: a list showing it
    // moves to another block first.
    virtual void OnBlockRemoving(const CStkType* node, const CStkBlock* block) = 0;
};

// Null until one is set; the caller keeps it alive while it is set.
CBlockListLink* GetBlockListLink();
void SetBlockListLink(CBlockListLink* link);
