/*
 * Turns a settings report and the page's tables into JSON text, built by appending to one string
 * from left to right. Both public functions write the punctuation and the fixed member names
 * themselves and pass text values through appendString, which adds the quotes and escapes.
 * Messages, for the file as a whole and for each reason, share appendMessage. Nothing is kept
 * between calls, and the input is only read.
 */
#include "setup_page/engine/report_json.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "host/image_check.h"

namespace {

// A JSON string: quotes, backslashes and control characters escaped; every
// other byte as it is, so UTF-8 passes through.
void appendString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // The cast matters where char is signed: the UTF-8 byte 0xC3 would be negative
                // there, pass as below 0x20 and be escaped. As unsigned it is 195 and goes out
                // unchanged.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// "words":"…","params":{"name":"value",…}
void appendMessage(std::string& out, const Message& message) {
    // Members without braces: the caller has opened the object, writes the comma before them and
    // closes it after.
    out += "\"words\":";
    appendString(out, message.words);
    out += ",\"params\":{";
    for (const auto& [name, value] : message.params) {
        // The loop binds by reference, so comparing addresses finds the first element without a
        // counter; a copy in the loop would break this.
        if (&name != &message.params.front().first) out += ',';
        appendString(out, name);
        out += ':';
        appendString(out, value);
    }
    out += '}';
}

// Where the field's member lies in IndicatorSettings, in bytes.
int settingOffset(const SettingField& field) {
    // The record serves only for its addresses. The form decides which member pointer is applied,
    // so it must match the one the field has set.
    const IndicatorSettings record{};
    const void* member = field.form == SettingForm::integer ? static_cast<const void*>(&(record.*field.integer))
                                                            : static_cast<const void*>(&(record.*field.decimal));
    return static_cast<int>(static_cast<const char*>(member) - reinterpret_cast<const char*>(&record));
}

}  // namespace

std::string reportJson(const SettingsReport& report) {
    std::string out = "{\"file\":{\"status\":";
    appendString(out, report.status);
    out += ",\"code\":";
    appendString(out, report.code);
    out += ',';
    appendMessage(out, report.message);
    out += "},\"settings\":[";
    for (const SettingReport& setting : report.settings) {
        if (&setting != &report.settings.front()) out += ',';
        out += "{\"name\":";
        appendString(out, setting.name);
        out += setting.found ? ",\"found\":true,\"text\":" : ",\"found\":false,\"text\":";
        appendString(out, setting.text);
        out += ",\"reasons\":[";
        for (const Reason& reason : setting.reasons) {
            if (&reason != &setting.reasons.front()) out += ',';
            out += "{\"code\":";
            appendString(out, reason.code);
            out += ',';
            appendMessage(out, reason.message);
            out += '}';
        }
        out += "]}";
    }
    out += "]}";
    return out;
}

std::string pageTablesJson(const PageTables& tables) {
    std::string out = "{\"settings\":[";
    for (const SettingField& setting : tables.settings) {
        if (&setting != &tables.settings.front()) out += ',';
        out += "{\"element\":";
        appendString(out, setting.element);
        out += ",\"member\":";
        appendString(out, setting.member);
        out += setting.form == SettingForm::integer ? ",\"form\":\"integer\"" : ",\"form\":\"decimal\"";
        // Any role other than key or size is written as "position".
        out += setting.role == SettingRole::key    ? ",\"role\":\"key\""
               : setting.role == SettingRole::size ? ",\"role\":\"size\""
                                                   : ",\"role\":\"position\"";
        out += ",\"offset\":" + std::to_string(settingOffset(setting)) + "}";
    }
    out += "],\"settingsFileName\":";
    // The names given as const char* must not be null, since they become a string_view here.
    appendString(out, tables.settingsFileName);
    out += ",\"pluginFileName\":";
    appendString(out, tables.pluginFileName);
    out += ",\"images\":[";
    for (const BatteryImage& image : tables.images) {
        if (&image != &tables.images.front()) out += ',';
        out += "{\"path\":";
        appendString(out, image.path);
        out += ",\"percent\":" + std::to_string(image.percent) + "}";
    }
    out += "],\"imageCheck\":{\"headSize\":" + std::to_string(imageHeadSize) +
           ",\"tailSize\":" + std::to_string(imageTailSize) + "},\"powerSampleMs\":" +
           std::to_string(tables.powerSampleMs) + ",\"keys\":[";
    for (const Key& key : tables.keys) {
        if (&key != &tables.keys.front()) out += ',';
        out += "{\"code\":" + std::to_string(key.code) + ",\"name\":";
        appendString(out, key.name);
        out += ",\"browserCodes\":[";
        std::string_view codes = key.browserCodes;
        // A flag, not an address comparison, because the pieces are cut out here and empty ones,
        // from doubled or leading spaces, are skipped without a comma.
        bool firstCode = true;
        while (!codes.empty()) {
            const std::size_t space = codes.find(' ');
            const std::string_view code = codes.substr(0, space);
            if (!code.empty()) {
                if (!firstCode) out += ',';
                firstCode = false;
                appendString(out, code);
            }
            // After the last piece the view must be emptied explicitly: npos + 1 wraps to 0, so
            // substr would return the same text and the loop would never end. With "KeyA KeyB",
            // space is 4, then "KeyB" remains, then nothing.
            codes = space == std::string_view::npos ? std::string_view() : codes.substr(space + 1);
        }
        out += "],\"use\":";
        appendString(out, key.use);
        out += '}';
    }
    out += "]}";
    return out;
}
