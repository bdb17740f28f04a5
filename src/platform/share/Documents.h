#pragma once
// The desktop's side of list files: where the user keeps documents, writing an export there
// and reading a file dropped on the window.

#include <string>
#include <string_view>

namespace platform::share {

// $XDG_DOCUMENTS_DIR as the user-dirs file names it ($XDG_CONFIG_HOME/user-dirs.dirs, else
// ~/.config/user-dirs.dirs), else ~/Documents; "" without a home.
std::string DocumentsFolder();
// Writes `content` into `folder` as `fileName`, creating the folder; a name that is not a plain
// file name is refused. The path written, or "" on failure.
std::string WriteExport(const std::string& folder, std::string_view fileName, std::string_view content);
// At most `maxBytes` + 1 bytes of the file (so that a reader sees it was longer); false when
// it cannot be read.
bool ReadShared(const std::string& path, size_t maxBytes, std::string& content);

}  // namespace platform::share
