// Any bytes and search strings through the replace; replacing a string by itself with letter
// case mattering changes nothing.
#include "engine/lines/replace_text.h"
#include "fuzz/fuzz_input.h"
#include "settings/typ_ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qb::FuzzInput in(data, size);
  qb::TypIni ini;
  ini.Search = in.String();
  ini.Replace = in.String();
  ini.Kubetsu = in.Flag();
  std::string_view text = in.Text();
  qb::ReplaceText(text, ini);
  ini.Replace = ini.Search;
  ini.Kubetsu = true;
  qb::FuzzCheck(qb::ReplaceText(text, ini) == text);
  return 0;
}
