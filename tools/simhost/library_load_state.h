// Puts every process-wide value of the plug-in back to what it holds right
// after the library is loaded, so that one process can start the plug-in
// afresh (the tests before each case, the simulated host before each run).
#pragma once

void restoreLibraryLoadState();
