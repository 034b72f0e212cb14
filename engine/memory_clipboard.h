// A clipboard held in memory: the CLI's stand-in for the platform clipboard, and the tests'.
#pragma once

#include <optional>

#include "engine/platform_ports.h"

namespace qb {

class MemoryClipboard : public ClipboardPort {
 public:
  MemoryClipboard() = default;
  explicit MemoryClipboard(SjisString text) : text_(std::move(text)) {}

  bool HasText() override { return text_.has_value(); }
  SjisString ReadText() override { return text_.value_or(SjisString()); }
  void WriteText(const SjisString& text) override {
    text_ = text;
    ++writes_;
  }

  // No text at all, like a clipboard that holds only a picture.
  void SetNoText() { text_.reset(); }
  const std::optional<SjisString>& Content() const { return text_; }
  int Writes() const { return writes_; }

 private:
  std::optional<SjisString> text_;
  int writes_ = 0;
};

// A busy cursor that only counts, for callers without a screen.
class NullBusyCursor : public BusyCursorPort {
 public:
  void Show() override { ++depth_; }
  void Restore() override { --depth_; }
  int Depth() const { return depth_; }

 private:
  int depth_ = 0;
};

}  // namespace qb
