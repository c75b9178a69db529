#include "host/substitute/working_folder.h"

#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace substitute {

WorkingFolder::WorkingFolder(const std::string& name)
    : previous_(fs::current_path()),
      folder_(fs::temp_directory_path() / ("tallowmark-" + name + "-" + std::to_string(::getpid()))) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::current_path(folder_);
}

WorkingFolder::~WorkingFolder() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove_all(folder_, ignored);
}

void WorkingFolder::write(const std::string& content, const std::string& fileName) const {
    const fs::path file = folder_ / fileName;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

}  // namespace substitute
