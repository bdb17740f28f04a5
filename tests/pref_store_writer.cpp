// A child process for the store's kill test: saves entries without end into the store of the
// data directory it is given and, after each group of saves has returned, prints its number.
// The test kills it at some point and checks that every number printed was kept.

#include <cstdio>
#include <string>

#include "platform/prefs/OpenPrefStore.h"
#include "pref_store_values.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: pref_store_writer DATA_DIR\n", stderr);
    return 2;
  }
  auto store = platform::OpenPrefStore(argv[1], [](std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  });
  for (int i = 0;; ++i) {
    bool saved = store->Set(TextKey(i), TextValue(i)) && store->Set(IntKey(i), IntValue(i)) &&
                 store->Set(FloatKey(i), FloatValue(i)) && store->Set("last", i);
    if (!saved) return 1;
    std::printf("%d\n", i);
    std::fflush(stdout);
  }
}
