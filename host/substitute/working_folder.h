// A fresh temporary folder that is the current directory for as long as it
// lives, as the game folder is for the plug-in: where the settings file goes.
#pragma once

#include <filesystem>
#include <string>

namespace substitute {

class WorkingFolder {
public:
    // Makes a folder named after `name` and this process, and enters it.
    explicit WorkingFolder(const std::string& name);
    // Returns to the previous current directory and removes the folder.
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    // Writes `content` byte for byte to `fileName` inside the folder.
    void write(const std::string& content, const std::string& fileName = "Tallowmark.xml") const;
    const std::filesystem::path& path() const { return folder_; }

private:
    std::filesystem::path previous_, folder_;
};

}  // namespace substitute
