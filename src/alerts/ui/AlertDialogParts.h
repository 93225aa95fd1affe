// What the condition editor and the trend-line settings share: the output-block box and the
// sound-file chooser. User-interface thread only.
#pragma once

#include <string>

class CComboBox;
class CStkBlock;
class CWnd;

// The blocks fired securities may join (the system blocks of kind 2 and the custom blocks), each with the block as item data, the given one selected.
void FillAlertOutputBlocks(CComboBox& box, const CStkBlock* selected);
// The block of the box's selection; null without one.
CStkBlock* SelectedAlertBlock(const CComboBox& box);
// Any existing WAVE file; false on Cancel.
bool PickAlertSoundFile(CWnd* parent, std::string& path);
