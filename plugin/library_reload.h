// A fresh load of the plug-in library, as a native test process needs it
// again and again where a real process loads the library once: every
// process-wide value of the plug-in put back as a freshly loaded library
// holds it, beside the values it puts back, and the substitute host started
// afresh. Native builds only.
#pragma once

// The plug-in's process-wide values as right after the library is loaded:
// the charge, the settings, the texture set and the cached folder.
void putBackLoadTimeValues();

// putBackLoadTimeValues, then the substitute as a new process has it
// (substitute::startAfresh).
void loadLibraryAgain();
