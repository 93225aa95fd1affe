// Saves of the program's own stores for the walk, kept apart from the walk's window headers.
#pragma once

// The drawings, the drawing tools' defaults and the user formula library, as the program
// writes them; false when one of them could not be written.
bool SaveTheDrawingsAndTheUserFormulas();
