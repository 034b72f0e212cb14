// Any bytes and search strings through the replace; replacing a string by itself with letter
// case mattering changes nothing.
#include "engine/replace_text.h"
#include "fuzz/fuzz_input.h"
#include "settings/typ_ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qb::FuzzInput in(data, size);
  qb::Ini = qb::TypIni();
  qb::Ini.Search = in.String();
  qb::Ini.Replace = in.String();
  qb::Ini.Kubetsu = in.Flag();
  std::string_view text = in.Text();
  qb::ReplaceText(text);
  qb::Ini.Replace = qb::Ini.Search;
  qb::Ini.Kubetsu = true;
  qb::FuzzCheck(qb::ReplaceText(text) == text);
  return 0;
}
