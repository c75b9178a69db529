// Fuzzes the setup page's version reader as the page runs it on a file: the
// resource range from the file's first peHeadSize bytes, then the version
// from as much of that range as the file holds (File.slice gives no more).
// A range or an answer that breaks the reader's promises aborts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "setup_page/engine/pe_version.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    const PeResourceRange range = peResourceRange(file.first(std::min<std::size_t>(size, peHeadSize)));
    if (!range.found) {
        if (range.offset != 0 || range.length != 0 || range.baseRva != 0) std::abort();
        return 0;
    }
    if (range.length == 0 || range.length > peResourceLimit) std::abort();
    const std::size_t start = std::min<std::size_t>(range.offset, size);
    const PeVersion version =
        peVersion(file.subspan(start, std::min<std::size_t>(range.length, size - start)), range.baseRva);
    if (!version.found && (version.fileVersionMS != 0 || version.fileVersionLS != 0 || version.productIsTallowmark)) {
        std::abort();
    }
    return 0;
}
