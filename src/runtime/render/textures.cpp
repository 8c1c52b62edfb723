#include "runtime/render/textures.h"

#include <GLES3/gl3.h>
#include <SDL_thread.h>
#include <malloc.h>

#include <deque>
#include <future>

#include "runtime/render/drawList.h"
#include "runtime/render/textureSource.h"

namespace wz {
namespace {

// A new scene needs dozens of files at once. More decoders than this would only add to the peak of memory.
constexpr std::size_t kDecodersAtOnce = 4;
// Left to itself, the C library raises the size from which a block gets a mapping of its own whenever such a block is
// freed. Decoded pictures then come from the decoders' arenas and leave them ragged: fifty visits to the castles grew
// the process by 15 to 20 MiB. With the size fixed, each picture's pixels go back to the system with the picture.
constexpr int kOwnMappingFrom = 1 << 20;

GLuint upload(const Pixels& pixels) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width(), pixels.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  return name;
}

Pixels decodeOnWorker(const TextureSource* source) {
  Pixels pixels = source->decode();
  SDL_TLSCleanup();  // SDL keeps an error text for each thread, and frees it only for threads of its own
  return pixels;
}

}  // namespace

Textures::Textures() : white_(upload(Pixels({1, 1}, {255, 255, 255, 255}))) {
  mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
}

Textures::~Textures() {
  for (const auto& [source, entry] : entries_) glDeleteTextures(1, &entry.name);
  glDeleteTextures(1, &white_);
}

std::vector<std::string> Textures::prepare(const DrawList& list) {
  // First, because a new source may have taken the address of an old one.
  freeOrphans();

  const std::vector<const TextureSource*> missing = enterMissing(list);
  std::vector<std::string> failed;
  std::deque<std::future<Pixels>> decoding;
  auto next = missing.begin();
  for (const TextureSource* source : missing) {
    while (next != missing.end() && decoding.size() < kDecodersAtOnce) {
      decoding.push_back(std::async(std::launch::async, decodeOnWorker, *next++));
    }
    Pixels pixels = decoding.front().get();
    decoding.pop_front();
    if (pixels.empty()) {
      failed.push_back(source->name());
      pixels = Pixels({1, 1});
    }
    entries_[source].name = upload(pixels);
  }
  return failed;
}

unsigned Textures::nameOf(const TextureSource* source) const { return source ? entries_.at(source).name : white_; }

void Textures::freeOrphans() {
  std::erase_if(entries_, [](const auto& item) {
    const Entry& entry = item.second;
    if (!entry.source.expired()) return false;
    glDeleteTextures(1, &entry.name);
    return true;
  });
}

std::vector<const TextureSource*> Textures::enterMissing(const DrawList& list) {
  std::vector<const TextureSource*> missing;
  const auto need = [&](const TextureSource* source) {
    if (source && entries_.try_emplace(source, Entry{source->weak_from_this()}).second) missing.push_back(source);
  };
  for (const Batch& batch : list.batches()) {
    for (const TextureSource* texture : batch.textures) need(texture);
    for (const TextureSource* mask : batch.state.masks) need(mask);
  }
  return missing;
}

}  // namespace wz
