// Puts every substitute and every process-wide variable of the plug-in back
// to its library-load state before each test.
#pragma once

#include <gtest/gtest.h>

#include "indicator/battery_textures.h"
#include "plugin/indicator_loop.h"
#include "settings/settings.h"
#include "tests/fakes/recording_host.h"
#include "tools/simhost/library_load_state.h"

class PluginTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::reset();
        restoreLibraryLoadState();
    }
};
