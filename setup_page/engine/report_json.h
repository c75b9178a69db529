// The report as the page's JavaScript reads it: {"file": {"status", "code",
// "message"}, "settings": [{"name", "found", "text", "reasons": [{"code",
// "message"}]}, ...]}.
#pragma once

#include <string>

#include "setup_page/engine/settings_report.h"

std::string reportJson(const SettingsReport& report);
