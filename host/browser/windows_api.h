// The Windows API slice for the browser build. The page implements these
// functions as the module's imports (host/browser/imports.txt); CMake picks
// this folder for the include path.
#pragma once

#include "host/declared_windows_api.h"
