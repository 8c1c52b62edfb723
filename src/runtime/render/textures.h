#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/render/pixels.h"

namespace wz {

class DrawList;
class TextureSource;

// The textures of one OpenGL context. Each lives as long as its source has an owner.
class Textures {
 public:
  Textures();
  Textures(const Textures&) = delete;
  Textures& operator=(const Textures&) = delete;
  ~Textures();

  // Frees the textures that nobody owns any more and loads those the list needs. Answers the names of the sources
  // that failed to load; these draw nothing from then on.
  std::vector<std::string> prepare(const DrawList& list);

  // The OpenGL name of a prepared source; plain white for none.
  unsigned nameOf(const TextureSource* source) const;

  int count() const { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    std::weak_ptr<const TextureSource> source;
    unsigned name = 0;
  };

  void freeOrphans();
  std::vector<const TextureSource*> enterMissing(const DrawList& list);

  std::unordered_map<const TextureSource*, Entry> entries_;
  unsigned white_;
};

}  // namespace wz
