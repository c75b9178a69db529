// The loader's part of the substitute. A real process loads the plug-in
// once; a test process loads it again and again, so before each load this
// puts every process-wide value of the plug-in back as a freshly loaded
// library holds it. It is the only code below the plug-in that reaches into
// indicator/ and settings/, and that is its whole job.
#pragma once

namespace substitute {

// The plug-in's process-wide values as right after the library is loaded:
// the charge, the settings, the texture set and the cached folder.
void putBackLoadTimeValues();

}  // namespace substitute
