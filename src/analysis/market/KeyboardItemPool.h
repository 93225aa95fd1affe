// The records every keyboard wizard takes its rows from. They live for the whole run and are
// reused from one wizard to the next: a wizard counts the records it has taken (from 0 when its
// window opens) and asks for the one at its count, so one wizard takes from the pool at a time.
// The program's exit deletes them. User-interface thread only.
#pragma once

#include "analysis/market/KeyboardItem.h"

// The record at taken, emptied (appended when the pool has no more); taken moves on by one.
tagKEYBD_ITEM* NewKeyboardItem(int& taken);
// Deletes every record; a wizard must not hold rows any more.
void FreeKeyboardItems();
int GetKeyboardItemPoolSize();
