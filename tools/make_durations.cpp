// Writes <table>.durations beside every dare table under the folder it is given (one folder per
// language), from the durations the tables' texts name; an override entry is kept while its
// line exists. Run through: cmake --build build --target sentence-durations

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data/DareTimer.h"

namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vortello_durations SENTENCES_FOLDER\n");
    return 2;
  }
  int written = 0;
  for (const auto& language : std::filesystem::directory_iterator(argv[1])) {
    if (!language.is_directory()) continue;
    for (const auto& table : std::filesystem::directory_iterator(language.path())) {
      std::string name = table.path().filename().string();
      if (table.path().extension() != ".txt" || name.size() < 9 || name.substr(name.size() - 9) != "dares.txt")
        continue;
      std::filesystem::path side = table.path();
      side.replace_extension(".durations");
      std::string made = MakeDurationFile(ReadAll(table.path()), ReadAll(side));
      if (made != ReadAll(side)) {
        std::ofstream(side, std::ios::binary) << made;
        std::printf("%s written\n", side.string().c_str());
        ++written;
      }
    }
  }
  std::printf("%d side files changed\n", written);
  return 0;
}
