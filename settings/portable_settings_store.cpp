#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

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
  std::random_device random;
  std::filesystem::path temp = file;
  temp += ".new" + std::to_string(random() % 1000000);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.flush();
    if (!out) {
      out.close();
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace qb
