// What the setup page tells a player about a settings file: for each value,
// the text the reader finds and, where it reads 0 or something surprising,
// why. Plain data; the page's export turns it into JSON.
#pragma once

#include <string>
#include <vector>

struct Reason {
    const char* code;  // stable: "no-element", "octal", "decimal-comma", ...
    std::string message;
};

struct SettingReport {
    const char* name = "";  // the element's name
    bool found = false;
    std::string text;  // the text the reader converts; empty when there is none
    std::vector<Reason> reasons;
};

struct SettingsReport {
    const char* status = "ok";  // "ok", "missing" or "damaged"
    std::string message;  // for the file as a whole; empty when ok
    std::vector<SettingReport> settings;  // one for each setting, in the reader's order
};

// Reads "Tallowmark.xml" from the current directory as loadSettings does and
// describes it. The values themselves are what loadSettings stores.
SettingsReport reportOnSettingsFile();
