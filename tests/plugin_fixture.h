// Loads the plug-in afresh before each test: every process-wide value as at
// library load, and the native substitute with its defaults.
#pragma once

#include <gtest/gtest.h>

#include "host/substitute/substitute_host.h"
#include "plugin/library_reload.h"

class PluginTest : public ::testing::Test {
protected:
    void SetUp() override { loadLibraryAgain(); }
};
