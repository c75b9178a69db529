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
    // What is wrong with the file as a whole, if anything: "ok", "missing",
    // "empty", "utf-16", "not-settings" (not text at all, an image say),
    // "damaged" (XML broken part-way), or "second-settings" (read, but a
    // second <SETTINGS> block is ignored).
    const char* code = "ok";
    std::string message;  // what that means and what to do, in plain words; empty when ok
    std::vector<SettingReport> settings;  // one for each setting, in the reader's order
};

// Reads "Tallowmark.xml" from the current directory as loadSettings does and
// describes it. The values themselves are what loadSettings stores.
SettingsReport reportOnSettingsFile();
