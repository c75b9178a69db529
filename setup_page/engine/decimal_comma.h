// The setup page's one rule for a decimal comma, which many players write
// for the decimal point ("0,05"): the page's number fields put the text it
// gives into the file, and the settings report suggests that same text for
// a file that holds such a number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where the whole of `text` is a number written with one decimal comma (white
// space around it, an optional sign, digits, the comma, at least one digit),
// the same number with a full stop, the sign kept as written and a 0 before
// the stop where no digit is ("0,05" gives "0.05", ",5" gives "0.5", "-,5"
// gives "-0.5"); empty for any other text ("1,5e3", "1,5px", "1.5,3"), which
// the plug-in reads as it is.
std::optional<std::string> commaAsPoint(std::string_view text);
