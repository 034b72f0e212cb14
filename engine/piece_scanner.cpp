#include "engine/piece_scanner.h"

namespace qb {

KeywordMatcher::KeywordMatcher(const std::vector<TypMidSql>& keywords, bool forced)
    : forced_(forced) {
  for (size_t i = 0; i < keywords.size(); ++i) {
    const TypMidSql& k = keywords[i];
    // An entry that no text can hold as a suffix can never match.
    if (k.Text.empty() || (!k.NormalMode && !forced)) continue;
    entries_.push_back({k.Text, static_cast<int32_t>(i + 1), k.BreakBefore, k.BreakAfter});
    longest_ = std::max(longest_, k.Text.size());
  }
  while (ringMask_ + 1 < longest_) ringMask_ = ringMask_ * 2 + 1;
  for (size_t e = 0; e < entries_.size() && e < kMasked; ++e) {
    const SjisString& text = entries_[e].text;
    const uint64_t bit = uint64_t{1} << e;
    for (size_t j = 0; j < 3; ++j) {
      if (j < text.size()) {
        tail_[j][static_cast<unsigned char>(text[text.size() - 1 - j])] |= bit;
      } else {
        for (auto& mask : tail_[j]) mask |= bit;
      }
    }
  }
}

}  // namespace qb
