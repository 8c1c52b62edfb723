#pragma once

#include <memory>
#include <string>

#include "runtime/render/pixels.h"

namespace wz {

// Where the pixels of one texture come from. Display objects share it; a renderer asks for the pixels when it first
// draws them, and frees its texture once the last owner has let go. A run without drawing never asks.
class TextureSource : public std::enable_shared_from_this<TextureSource> {
 public:
  virtual ~TextureSource() = default;

  // Empty on failure. Called on a worker thread while the game waits, beside the calls of other sources.
  virtual Pixels decode() const = 0;

  // What to call it in the log.
  virtual std::string name() const = 0;
};

// A PNG or JPEG file.
class FileTexture final : public TextureSource {
 public:
  explicit FileTexture(std::string file) : file_(std::move(file)) {}

  Pixels decode() const override { return loadPixels(file_); }
  std::string name() const override { return file_; }

 private:
  std::string file_;
};

// Pixels made while the game runs: a text, a video frame, a web page.
class MemoryTexture final : public TextureSource {
 public:
  explicit MemoryTexture(Pixels pixels) : pixels_(std::move(pixels)) {}

  Pixels decode() const override { return pixels_; }
  std::string name() const override { return "a picture in memory"; }

 private:
  Pixels pixels_;
};

}  // namespace wz
