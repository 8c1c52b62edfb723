/*
 * Turns paths into shared pictures, sheets and emitter descriptions. A request looks on its shelf
 * first and loads on a miss: the image's header gives its size, a half-size twin may take its
 * place, and for a sheet each entry of a JSON table is read, checked and turned into a frame
 * placed by fractions. A failed load is logged and shelved like any other, so the same path is not
 * tried again until a sweep drops it. The sweep in tick() goes by reference counts: what nothing
 * but its shelf holds is forgotten.
 */
#include "runtime/display/artLibrary.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "runtime/display/emitterDescription.h"
#include "runtime/render/textureSource.h"
#include "runtime/runtime.h"

namespace wz {
namespace {

// Seldom enough that a short-lived picture, such as a bubble, is not loaded afresh for each one.
constexpr int kTicksBetweenSweeps = 4 * kTicksPerSecond;

// Not zero, so that whatever is scaled or given a body by a picture's size stays sound.
constexpr Vec2 kMissingPictureSize{32, 32};

// `fullSize` is what content is laid out by; `textureSize` is that of the file that is drawn,
// which is the twin when `halfSize` is set.
struct ImageFile {
  std::shared_ptr<const TextureSource> texture;
  Vec2 fullSize;
  Vec2 textureSize;
  bool halfSize = false;
};

PicturePtr missingPicture() { return std::make_shared<Picture>(Picture{.size = kMissingPictureSize}); }

// Without a dot, rfind() gives npos and the whole path is the stem, so the suffixes below go at
// the end.
std::string_view stemOf(std::string_view path) { return path.substr(0, path.rfind('.')); }

// "blocks/gear/gears.png" becomes "blocks/gear/gears-x05.png".
std::string halfSizePath(std::string_view path) { return std::string(path).insert(stemOf(path).size(), "-x05"); }

// A sheet larger than one texture may hold goes on in "name-page2.png" and so on.
std::string pagePath(std::string_view path, int page) {
  if (page == 1) return std::string(path);
  return std::string(path).insert(stemOf(path).size(), fmt::format("-page{}", page));
}

// The full-size file must be there even when its twin is drawn, since its header gives the size
// for layout. The twin's size is read from its own header, not worked out by halving. A missing
// twin is no error: the full-size file is drawn instead.
std::optional<ImageFile> findImageFile(Runtime& runtime, std::string_view path, Folder folder) {
  const std::string file = runtime.files().path(path, folder);
  const std::optional<PixelSize> size = readImageSize(file);
  if (!size) {
    runtime.log().print("ERROR: the image {} is missing or unreadable", path);
    return std::nullopt;
  }
  if (runtime.screen().halfSizeArt) {
    const std::string halfFile = runtime.files().path(halfSizePath(path), folder);
    if (const std::optional<PixelSize> halfSize = readImageSize(halfFile)) {
      return ImageFile{std::make_shared<FileTexture>(halfFile), toVec2(*size), toVec2(*halfSize), true};
    }
  }
  return ImageFile{std::make_shared<FileTexture>(file), toVec2(*size), toVec2(*size)};
}

// A corner of (64, 0) and a size of (32, 32) in a whole of 128 x 64 give 0.5, 0, 0.75, 0.5.
Bounds fractionsOf(Vec2 whole, Vec2 corner, Vec2 size) {
  return {corner.x / whole.x, corner.y / whole.y, (corner.x + size.x) / whole.x, (corner.y + size.y) / whole.y};
}

// A sheet is a texture, and no texture is larger than this on a side.
constexpr float kLargestFrameSide = 8192;  // pixels

// The frame's place in the sheet and in its untrimmed picture, in full-size pixels.
struct FrameTableEntry {
  std::string name;
  int page = 1;
  // `corner` and `stored` are measured on the page; `trimCorner`, `shown` and `size` in the
  // untrimmed picture.
  Vec2 corner, shown, stored, trimCorner, size;  // `stored` is less than `shown` where the frame was shrunk to fit
};

// Throws for a missing field or one of the wrong type.
FrameTableEntry readEntry(const nlohmann::json& entry) {
  // at() throws for a missing field and the conversion to a number for a wrong type; loadSheet()
  // catches both, entry by entry.
  const auto pair = [&](const char* x, const char* y) { return Vec2{entry.at(x), entry.at(y)}; };
  FrameTableEntry frame{.name = entry.at("name"),
                        .page = entry.value("page", 1),
                        .corner = pair("x", "y"),
                        .shown = pair("width", "height"),
                        .trimCorner = pair("sourceX", "sourceY"),
                        .size = pair("sourceWidth", "sourceHeight")};
  // A frame too large for a texture is stored with fewer pixels and stretched back.
  frame.stored = entry.contains("storedWidth") ? pair("storedWidth", "storedHeight") : frame.shown;
  return frame;
}

// Why the frame cannot be drawn from a page of this size, or nothing.
std::optional<std::string> faultOf(const FrameTableEntry& frame, Vec2 pageSize) {
  const auto isLength = [](float value) { return std::isfinite(value) && value >= 0 && value <= kLargestFrameSide; };
  // Comes first, so that the sums below add only finite numbers that are not negative.
  for (const Vec2 pair : {frame.corner, frame.shown, frame.stored, frame.trimCorner, frame.size}) {
    if (!isLength(pair.x) || !isLength(pair.y))
      return fmt::format("its numbers must lie from 0 to {}", kLargestFrameSide);
  }
  if (frame.stored.x == 0 || frame.stored.y == 0 || frame.shown.x == 0 || frame.shown.y == 0) return "it is empty";
  const Vec2 end = frame.corner + frame.stored;
  if (end.x > pageSize.x || end.y > pageSize.y) {
    return fmt::format("it reaches {} x {}, beyond its page's {} x {}", end.x, end.y, pageSize.x, pageSize.y);
  }
  // As `shown` is above 0 by now, passing this test means that `size` is too, and toFrame() can
  // divide by it.
  const Vec2 trimEnd = frame.trimCorner + frame.shown;
  if (trimEnd.x > frame.size.x || trimEnd.y > frame.size.y) return "its pixels reach beyond its untrimmed size";
  return std::nullopt;
}

ImageSheet::Frame toFrame(const FrameTableEntry& frame, const ImageFile& image) {
  // The table is in full-size pixels, so for the twin the corner is halved and the stored size
  // halved and rounded up: a side of 33 takes 17 pixels.
  const Bounds uv = image.halfSize ? fractionsOf(image.textureSize, frame.corner / 2,
                                                 {std::ceil(frame.stored.x / 2), std::ceil(frame.stored.y / 2)})
                                   : fractionsOf(image.textureSize, frame.corner, frame.stored);
  // The last rectangle is the part of the untrimmed picture that the pixels cover: 50 shown from
  // 10 on in a width of 100 is 0.1 to 0.6. It uses `shown`, not `stored`, which is what stretches
  // a shrunk frame back.
  return {frame.name, {frame.size, image.texture, uv, fractionsOf(frame.size, frame.trimCorner, frame.shown)}};
}

// The shelf compares without building a string, so the path is copied only on a miss. The pointer
// is returned as a copy, and that copy is the hold which tick() counts.
template <class Shelf, class Load>
auto findOrLoad(Shelf& shelf, std::string_view path, Load load) {
  auto found = shelf.find(path);
  if (found == shelf.end()) found = shelf.emplace(path, load()).first;
  return found->second;
}

}  // namespace

PicturePtr ArtLibrary::picture(std::string_view path, Folder folder) {
  // A file outside the resources may be written again under the same name.
  if (folder != Folder::resources) return loadPicture(path, folder);
  return findOrLoad(pictures_, path, [&] { return loadPicture(path, folder); });
}

SheetPtr ArtLibrary::sheet(std::string_view path) {
  return findOrLoad(sheets_, path, [&] { return loadSheet(path); });
}

PicturePtr ArtLibrary::frame(const SheetPtr& sheet, std::string_view frameName) {
  // This pointer leads to the frame but shares ownership of the whole sheet, so the sheet can be
  // neither swept nor destroyed while one of its frames is held.
  if (const Picture* picture = sheet->find(frameName)) return {sheet, picture};
  runtime_.log().print("ERROR: In {} there is no sprite frame named\t{}", sheet->path(), frameName);
  return missingPicture();
}

std::shared_ptr<const EmitterDescription> ArtLibrary::emitter(std::string_view path) {
  return findOrLoad(emitters_, path, [&] { return loadEmitter(path); });
}

void ArtLibrary::tick() {
  if (runtime_.tickCount() % kTicksBetweenSweeps != 0) return;
  // A count of 1 is the shelf's own hold.
  const auto unused = [](const auto& entry) { return entry.second.use_count() == 1; };
  std::erase_if(emitters_, unused);  // first, since they hold pictures
  std::erase_if(pictures_, unused);
  std::erase_if(sheets_, unused);
}

PicturePtr ArtLibrary::loadPicture(std::string_view path, Folder folder) const {
  const std::optional<ImageFile> image = findImageFile(runtime_, path, folder);
  return image ? std::make_shared<Picture>(Picture{image->fullSize, image->texture}) : missingPicture();
}

SheetPtr ArtLibrary::loadSheet(std::string_view path) const {
  std::vector<ImageSheet::Frame> frames;
  // Pages are opened when first mentioned. A missing one is kept as an empty entry, so its file is
  // looked for only once. Entries of a map do not move, so a reference to one page stays good
  // while others are added.
  std::map<int, std::optional<ImageFile>> pages;
  const auto pageImage = [&](int page) -> const std::optional<ImageFile>& {
    auto found = pages.find(page);
    if (found == pages.end())
      found = pages.emplace(page, findImageFile(runtime_, pagePath(path, page), Folder::resources)).first;
    return found->second;
  };
  // findImageFile() has logged the error already; the sheet is left without frames and its table
  // is not read.
  if (!pageImage(1)) return std::make_shared<ImageSheet>(std::string(path), std::move(frames));
  const std::string tablePath = std::string(stemOf(path)) + ".sheet.json";
  const std::optional<std::string> text = runtime_.files().read(tablePath);
  // Told not to throw, the parser answers bad text with a discarded value. That is not an object,
  // so it ends in the error below.
  const auto table = nlohmann::json::parse(text.value_or(""), nullptr, false);
  const auto list = table.is_object() ? table.find("frames") : table.end();
  if (list == table.end() || !list->is_array()) {
    runtime_.log().print("ERROR: the frame table {} {}", tablePath,
                         !text                  ? "is missing"
                         : table.is_discarded() ? "is not JSON"
                                                : "has no list of frames");
    return std::make_shared<ImageSheet>(std::string(path), std::move(frames));
  }
  // A frame that cannot be drawn keeps its place, so that the frames after it keep their numbers.
  for (const nlohmann::json& entry : *list) {
    // Counts from 1. It matches the entry's place in the table because every entry adds exactly
    // one frame, usable or not.
    const std::size_t number = frames.size() + 1;
    // Inside the loop, so that a malformed entry costs only its own frame.
    try {
      const FrameTableEntry frame = readEntry(entry);
      // Null stands for a page number below 1, for which no file is looked up; a pointer to an
      // empty optional stands for a page that could not be read.
      const std::optional<ImageFile>* image = frame.page >= 1 ? &pageImage(frame.page) : nullptr;
      std::optional<std::string> fault;
      if (!image) {
        fault = fmt::format("its page {} is below 1", frame.page);
      } else if (!*image) {
        fault = fmt::format("its page {} is missing", frame.page);
      } else {
        // Checked against the full size even when the twin is drawn, since the table's numbers are
        // full-size pixels.
        fault = faultOf(frame, (*image)->fullSize);
      }
      if (fault) {
        runtime_.log().print("ERROR: in the frame table {}, frame {} ({}) cannot be used: {}", tablePath, number,
                             frame.name, *fault);
        // The name is kept, so that looking it up finds this blank picture.
        frames.push_back({frame.name, *missingPicture()});
      } else {
        frames.push_back(toFrame(frame, **image));
      }
    } catch (const nlohmann::json::exception& error) {
      runtime_.log().print("ERROR: in the frame table {}, frame {} cannot be used: {}", tablePath, number,
                           error.what());
      // The entry may have failed before its name was read, so the name is left blank.
      frames.push_back({"", *missingPicture()});
    }
  }
  return std::make_shared<ImageSheet>(std::string(path), std::move(frames));
}

std::shared_ptr<const EmitterDescription> ArtLibrary::loadEmitter(std::string_view path) {
  try {
    const std::optional<std::string> text = runtime_.files().read(path);
    // Thrown so that a missing file takes the same way out as a bad description: one log line and
    // a default description.
    if (!text) throw std::invalid_argument("there is no such file");
    // parse() is handed this library, so loading an emitter may add to the other shelves; that is
    // why this method, unlike the other two loaders, is not const.
    return std::make_shared<EmitterDescription>(EmitterDescription::parse(*text, *this));
  } catch (const std::exception& error) {
    runtime_.log().print("ERROR: the emitter {} cannot be used: {}", path, error.what());
    return std::make_shared<EmitterDescription>();
  }
}

}  // namespace wz
