// What the screening window lends the rest of the program: the formula tree's and the charts'
// "條件選股" open it on a formula, a combined condition or a pattern; the formula tree makes and
// edits combined conditions in its dialog (CConditionGroupDlg); the block tree updates automatic
// blocks through the program's CAutoBlockUpdater. Join sets the hooks at
// start-up; Leave takes them back at the exit. User-interface thread only.
#pragma once

void JoinExplorationHooks();
void LeaveExplorationHooks();
