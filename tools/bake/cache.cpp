/*
 * Each entry is one CBOR file named by its key: an array of objects, each with an output's name
 * and bytes. Finding an entry renews its modification time, and forgetUnused goes by that time, so
 * an entry lasts as long as bakes keep asking for it.
 */
#include "bake/cache.h"

#include <glib.h>

#include <chrono>
#include <nlohmann/json.hpp>

namespace wz::bake {
namespace {

constexpr std::chrono::days kKeptFor{14};

}  // namespace

fs::path Cache::usersFolder() { return fs::path(g_get_user_cache_dir()) / "wuzzlets-bake"; }

std::optional<Outputs> Cache::find(const std::string& key) const {
  try {
    Outputs outputs;
    for (const auto& file : nlohmann::json::from_cbor(readFile(folder_ / key))) {
      const auto& bytes = file.at("bytes").get_binary();
      outputs.push_back({file.at("name").get<std::string>(), {bytes.begin(), bytes.end()}});
    }
    fs::last_write_time(folder_ / key, fs::file_time_type::clock::now());
    return outputs;
  } catch (const std::exception&) {
    // A missing entry, malformed CBOR and a failed touch all count as a miss.
    return std::nullopt;
  }
}

void Cache::store(const std::string& key, const Outputs& outputs) const {
  auto files = nlohmann::json::array();
  for (const Output& output : outputs) {
    files.push_back(
        {{"name", output.name}, {"bytes", nlohmann::json::binary({output.bytes.begin(), output.bytes.end()})}});
  }
  std::string entry;
  nlohmann::json::to_cbor(files, entry);
  try {
    writeFile(folder_ / key, entry);
  } catch (const std::runtime_error&) {
    // The next bake makes it again.
  }
}

void Cache::forgetUnused() const {
  const auto oldest = fs::file_time_type::clock::now() - kKeptFor;
  for (const fs::path& entry : entriesOf(folder_)) {
    std::error_code goneAlready;
    // If another baker removed the entry first, the time comes back as the minimum, and the remove
    // that follows finds nothing and does not throw.
    if (fs::last_write_time(entry, goneAlready) < oldest) fs::remove(entry, goneAlready);
  }
}

}  // namespace wz::bake
