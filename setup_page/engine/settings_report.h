// What the setup page tells a player about a settings file: for each value,
// the text the reader finds and, where it reads 0 or something surprising,
// why. Plain data; the page's export turns it into JSON. The words are the
// page's: a message here is the id of its words in the page's catalogs and
// the values they name.
#pragma once

#include <string>
#include <utility>
#include <vector>

// The id of a message in the page's catalogs ("octal-value") and its named
// values ({"number", "010"}, {"value", "8"}); an empty id says nothing.
struct Message {
    const char* words = "";
    std::vector<std::pair<const char*, std::string>> params;
};

struct Reason {
    const char* code;  // stable: "no-element", "octal", "decimal-comma", ...
    Message message;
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
    Message message;  // what that means and what to do; no words when ok
    std::vector<SettingReport> settings;  // one for each setting, in the reader's order
};

// Reads "Tallowmark.xml" from the current directory as loadSettings does and
// describes it. The values themselves are what loadSettings stores.
SettingsReport reportOnSettingsFile();

// The plug-in's reader and the report on one opening and one parse of the
// file: stores the values as loadSettings does, and describes the file.
SettingsReport readAndReportOnSettingsFile();
