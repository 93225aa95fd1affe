// The information-mine windows join the program: the quote list's marker, the chart views'
// markers, settings command and refreshes, and the driver link's messages reach the one
// browser and the settings dialog. Start-up installs them after the main frame; the exit
// takes them out again and lets the browser go. User-interface thread only.
#pragma once

void InstallInfoMineWindows();
void RemoveInfoMineWindows();
