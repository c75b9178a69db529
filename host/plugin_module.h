// The module handle of the plug-in library itself (not the game's executable),
// for looking up the plug-in's own file name.
#pragma once

#include "windows_api.h"

HMODULE pluginModule();
