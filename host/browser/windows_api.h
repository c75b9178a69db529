// The Windows API slice for the browser build: the same declarations as the
// native substitute's. The page implements these functions as the module's
// imports (host/browser/imports.txt); CMake picks this folder for the include path.
#pragma once

#include "host/substitute/windows_api.h"
