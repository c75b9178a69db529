// The Windows API slice for the native build, which the substitute
// implements (substitute_host.cpp); CMake picks this folder for the include path.
#pragma once

#include "host/declared_windows_api.h"
