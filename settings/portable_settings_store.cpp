#include <filesystem>
#include <fstream>
#include <system_error>

#include "settings/durable_replace.h"
#include "settings/settings_store.h"

namespace qb {

bool PortableSettingsStore::Exists(const FilePath& file) {
  std::error_code ec;
  std::filesystem::file_status status = std::filesystem::status(file, ec);
  // A file whose state cannot be told is treated as present, so that reading it reports the error
  // instead of a first run overwriting it.
  if (ec) return ec != std::errc::no_such_file_or_directory;
  return status.type() != std::filesystem::file_type::not_found;
}

std::optional<std::string> PortableSettingsStore::ReadAll(const FilePath& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size > kMaxSettingsFileBytes) return std::nullopt;
  std::ifstream in(std::filesystem::path(file), std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(static_cast<size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  if (in.bad() || static_cast<uintmax_t>(in.gcount()) != size) return std::nullopt;
  return bytes;
}

bool PortableSettingsStore::ReplaceAll(const FilePath& file, std::string_view content) {
  return ReplaceFileDurably(file, content, SystemFileReplaceSteps());
}

}  // namespace qb
