// The Windows API, for the Windows build. Native builds use the declarations
// in host/declared_windows_api.h; CMake picks one folder for the include path.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
