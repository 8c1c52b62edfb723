/*
 * Looks up a sheet's frames by name through a sorted index of pointers, while the frames
 * themselves keep their order.
 */
#include "runtime/display/imageSheet.h"

#include <algorithm>

namespace wz {
namespace {

std::string_view nameOf(const ImageSheet::Frame* frame) { return frame->name; }

}  // namespace

ImageSheet::ImageSheet(std::string path, std::vector<Frame> frames)
    : path_(std::move(path)), frames_(std::move(frames)) {
  // These pointers hold only while frames_ is never changed or moved after this.
  for (const Frame& frame : frames_) byName_.push_back(&frame);
  std::ranges::sort(byName_, {}, nameOf);
}

const Picture* ImageSheet::find(std::string_view frameName) const {
  const auto found = std::ranges::lower_bound(byName_, frameName, {}, nameOf);
  return found != byName_.end() && (*found)->name == frameName ? &(*found)->picture : nullptr;
}

}  // namespace wz
