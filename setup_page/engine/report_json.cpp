#include "setup_page/engine/report_json.h"

#include <cstdio>
#include <string_view>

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

}  // namespace

std::string reportJson(const SettingsReport& report) {
    std::string out = "{\"file\":{\"status\":";
    appendString(out, report.status);
    out += ",\"code\":";
    appendString(out, report.code);
    out += ",\"message\":";
    appendString(out, report.message);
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
            out += ",\"message\":";
            appendString(out, reason.message);
            out += '}';
        }
        out += "]}";
    }
    out += "]}";
    return out;
}
