/*
 * Bakes drawings into PNG and JPEG files, either one image per picture or one packed sheet with a
 * JSON table of its frames. Both ways go through `picturesOf`, which draws an SVG file or what a
 * script prints and puts the source's name to errors. For a sheet, the frames are gathered,
 * trimmed, shrunk if too long, given cells, packed onto pages and only then pasted. The lists
 * built along the way share one index per frame, so none of them may be reordered or skip an
 * entry.
 */
#include "bake/pictures/pictures.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <set>

#include "bake/parallel.h"
#include "bake/pictures/drawing.h"
#include "bake/pictures/packing.h"
#include "bake/process.h"

namespace wz::bake {
namespace {

constexpr int kExtrusion = 4;  // full-size pixels around a frame; even, so that the half-size sheet keeps half of it

void addBothSizes(Outputs& outputs, const std::string& name, const Bitmap& bitmap, bool isJpeg) {
  const auto encode = isJpeg ? &Bitmap::toJpeg : &Bitmap::toPng;
  const char* extension = isJpeg ? ".jpg" : ".png";
  outputs.push_back({name + extension, (bitmap.*encode)()});
  outputs.push_back({name + "-x05" + extension, (bitmap.halved().*encode)()});
}

std::vector<Picture> framesOf(const std::vector<fs::path>& drawings, const fs::path& artFolder) {
  std::vector<std::vector<Picture>> perDrawing(drawings.size());
  // Each task writes only to its own slot, so no lock is needed and the frames come out in the
  // order of `drawings`, whichever finishes first.
  parallelFor(drawings.size(), [&](size_t i) { perDrawing[i] = picturesOf(drawings[i], artFolder); });

  std::vector<Picture> frames;
  std::set<std::string> names;
  for (size_t i = 0; i < drawings.size(); ++i) {
    for (Picture& picture : perDrawing[i]) {
      // Names must be unique across the whole sheet, not just within a drawing. The error is laid
      // to the later of the two drawings.
      if (!names.insert(picture.name).second) throw SourceError(drawings[i], "a second frame \"" + picture.name + '"');
      frames.push_back(std::move(picture));
    }
  }
  return frames;
}

// Rounds up to even and adds the border on both sides: 100 becomes 108, and 101 becomes 110. Even
// cells get even places, so that each starts on a whole pixel of the half-size sheet too.
int cellSide(int frameSide) { return frameSide + frameSide % 2 + 2 * kExtrusion; }

// A sheet too large for one texture goes on to "castle3-page2.png" and so on, which the game finds by that name.
std::string sheetPageName(const std::string& name, size_t page) {
  return page == 1 ? name : fmt::format("{}-page{}", name, page);
}

}  // namespace

// Compares the end of the whole path, since `extension()` would give only ".py".
bool isScript(const fs::path& source) { return source.string().ends_with(".svg.py"); }

std::string runScript(const fs::path& script, const fs::path& artFolder) {
  std::string importPath = artFolder;
  fs::path folder = artFolder;
  // Puts each deeper folder in front, so that the nearest module wins: for a script in "art/a/b"
  // the path becomes "art/a/b:art/a:art".
  for (const fs::path& step : script.parent_path().lexically_relative(artFolder)) {
    importPath.insert(0, (folder /= step).string() + ":");
  }
  // Python runs in the script's folder, so relative paths would be looked up from there. The fixed
  // hash seed keeps the order of sets of strings the same from run to run, `-B` leaves no bytecode
  // files among the drawings, and UTF-8 mode makes the output independent of the locale.
  return run({.arguments = {"python3", "-B", script},
              .folder = script.parent_path(),
              .variables = {"PYTHONPATH=" + importPath, "PYTHONHASHSEED=0", "PYTHONUTF8=1"}});
}

std::vector<Picture> picturesOf(const fs::path& source, const fs::path& artFolder, const DrawOptions& options) {
  try {
    // Two stems, as there are two extensions: "castle.svg.py" gives "castle".
    if (isScript(source)) return drawPictures(runScript(source, artFolder), source.stem().stem(), options);
    if (source.extension() == ".svg") return drawPictures(readFile(source), source.stem(), options);
  } catch (const std::exception& error) {
    throw SourceError(source, error.what());
  }
  // Stands outside the `try`, so that this error is not wrapped a second time.
  throw SourceError(source, "not a kind of source that can be baked here");
}

Outputs bakeLooseImages(const fs::path& drawing, const fs::path& artFolder) {
  Outputs outputs;
  for (const Picture& picture : picturesOf(drawing, artFolder)) {
    addBothSizes(outputs, picture.name, picture.bitmap, picture.isJpeg);
  }
  return outputs;
}

Outputs bakeSheet(const std::string& name, const std::vector<fs::path>& drawings, const fs::path& artFolder) {
  const std::vector<Picture> frames = framesOf(drawings, artFolder);
  // Without frames there would be no page, and `pages[0]` below needs one.
  if (frames.empty()) return {};

  // A frame too large for a page is stored with fewer pixels, which the game stretches back to its size.
  constexpr int kLongestStoredSide = kMaxSheetSide - 2 * kExtrusion - 1;
  std::vector<PixelRect> kept;
  std::vector<Bitmap> stored;
  std::vector<PlacedCell> cells;
  for (const Picture& frame : frames) {
    const Bitmap& canvas = frame.bitmap;
    const PixelRect& shown =
        kept.emplace_back(frame.isTrimmed ? canvas.visibleBounds() : PixelRect{0, 0, canvas.width, canvas.height});
    Bitmap pixels = canvas.region(shown);
    // The longest side becomes 2039, whose cell is 2039 + 1 + 8 = 2048, just a page's side. A
    // frame of 4078 x 1000 is stored as 2039 x 500; the lower limit of 1 keeps a very thin one
    // from vanishing.
    if (const int longest = std::max(shown.width, shown.height); longest > kLongestStoredSide) {
      const auto shrink = [&](int side) { return std::max(1, side * kLongestStoredSide / longest); };
      pixels = pixels.scaledTo(shrink(shown.width), shrink(shown.height));
    }
    cells.push_back({.place = {0, 0, cellSide(pixels.width), cellSide(pixels.height)}});
    stored.push_back(std::move(pixels));
  }
  const std::vector<PixelRect> pageBounds = pack(cells);

  std::vector<Bitmap> pages;
  for (const PixelRect& bounds : pageBounds) pages.emplace_back(bounds.width, bounds.height);
  nlohmann::ordered_json table{{"sheetContentWidth", pages[0].width}, {"sheetContentHeight", pages[0].height}};
  if (pages.size() > 1) table["pages"] = pages.size();
  for (size_t i = 0; i < frames.size(); ++i) {
    const Bitmap& canvas = frames[i].bitmap;
    const PixelRect& cell = cells[i].place;
    // The region begins 4 pixels above and to the left of the frame and is as large as the cell,
    // so the frame itself lands at the `x` and `y` given in the table. An odd side gets 5 pixels
    // at its far end.
    pages[cells[i].page].paste(stored[i].region({-kExtrusion, -kExtrusion, cell.width, cell.height}), cell.x, cell.y);
    // `width` and `height` are the trimmed size in the drawing's pixels, even if fewer are stored;
    // `sourceX` and `sourceY` say where that part lay on the untrimmed canvas.
    nlohmann::ordered_json entry{
        {"name", frames[i].name}, {"x", cell.x + kExtrusion},    {"y", cell.y + kExtrusion},
        {"width", kept[i].width}, {"height", kept[i].height},    {"sourceX", kept[i].x},
        {"sourceY", kept[i].y},   {"sourceWidth", canvas.width}, {"sourceHeight", canvas.height}};
    // Pages count from 1 in the table, as in the file names, and the first is left out.
    if (cells[i].page > 0) entry["page"] = cells[i].page + 1;
    if (stored[i].width != kept[i].width || stored[i].height != kept[i].height) {
      entry["storedWidth"] = stored[i].width;
      entry["storedHeight"] = stored[i].height;
    }
    table["frames"].push_back(std::move(entry));
  }

  Outputs outputs{{name + ".sheet.json", table.dump()}};
  for (size_t page = 0; page < pages.size(); ++page) {
    addBothSizes(outputs, sheetPageName(name, page + 1), pages[page], false);
  }
  return outputs;
}

}  // namespace wz::bake
