// Any bytes as a settings file: loading never fails, and what it loads saves and loads back to
// itself; phrase texts and hot-key texts survive their own encodings.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "settings/multi_line_value.h"
#include "settings/settings_file.h"
#include "ui_models/hot_keys/hot_key_text.h"

namespace {

class TableKeyNames : public qb::KeyNamePort {
 public:
  qb::SjisString KeyName(uint8_t vk) override {
    if (vk == 0xBB) return ";";
    if (vk == 0xDE) return "^";
    if (vk == 0xF3) return "\x94\xBC\x8A\x70";
    return {};
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  qb::SettingsContent first = qb::ParseSettings(bytes);
  std::string saved = qb::FormatSettings(bytes, first.ini, first.items);
  qb::SettingsContent second = qb::ParseSettings(saved);
  qb::FuzzCheck(second.ini == first.ini);
  qb::FuzzCheck(second.items == first.items);
  qb::FuzzCheck(qb::FormatSettings(saved, second.ini, second.items) == saved);

  qb::FuzzCheck(qb::DecodeMultiLine(qb::EncodeMultiLine(bytes)) == bytes);
  qb::FuzzCheck(qb::EncodeMultiLine(bytes).find_first_of("\r\n") == std::string::npos);

  TableKeyNames names;
  qb::ShortCut key = qb::TextToShortCut(bytes.substr(0, 32), names);
  qb::SjisString text = qb::ShortCutToText(key, names);
  qb::FuzzCheck(qb::ShortCutToText(qb::TextToShortCut(text, names), names) == text);
  return 0;
}
