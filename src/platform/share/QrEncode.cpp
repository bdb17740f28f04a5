#include "platform/share/QrEncode.h"

#include <qrencode.h>

#include <string>

namespace platform::share {

QrModules QrEncode(std::string_view text) {
  QrModules modules;
  std::string data(text);
  // Version 0: the smallest code that holds the text. Binary mode keeps every byte as it is.
  QRcode* code = QRcode_encodeData(static_cast<int>(data.size()), reinterpret_cast<const unsigned char*>(data.data()),
                                   0, QR_ECLEVEL_L);
  if (code == nullptr) return modules;
  modules.size = code->width;
  modules.dark.resize(static_cast<size_t>(code->width) * static_cast<size_t>(code->width));
  for (size_t i = 0; i < modules.dark.size(); ++i) modules.dark[i] = (code->data[i] & 1) != 0;
  QRcode_free(code);
  return modules;
}

}  // namespace platform::share
