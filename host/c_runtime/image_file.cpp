// The image check on a real file system, with nothing but the C runtime: on
// Windows the msvcrt.dll that the plug-in imports already, in the browser the
// engine's own file reads.
#include <cstdio>

#include "host/image_check.h"

namespace {

// Closes the file on every way out.
struct OpenFile {
    std::FILE* file;
    explicit OpenFile(const char* path) : file(std::fopen(path, "rb")) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (file != nullptr) std::fclose(file);
    }
};

}  // namespace

bool imageFileLoadable(const char* path) {
    const OpenFile opened(path);
    std::FILE* file = opened.file;
    if (file == nullptr) return false;
    unsigned char head[imageHeadSize];
    unsigned char tail[imageTailSize];
    // A folder of that name opens on some systems; its reads fail, so it is refused here too.
    if (std::fread(head, 1, sizeof head, file) != sizeof head) return false;
    // Seeking from the end keeps the offset small, whatever the file's size;
    // a file too large for ftell's long is refused.
    if (std::fseek(file, -static_cast<long>(sizeof tail), SEEK_END) != 0) return false;
    const long tailStart = std::ftell(file);
    if (tailStart < 0) return false;
    if (std::fread(tail, 1, sizeof tail, file) != sizeof tail) return false;
    return loadableImage(static_cast<std::uint64_t>(tailStart) + sizeof tail, head, tail);
}
