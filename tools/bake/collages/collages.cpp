/*
 * Turns a manifest into stills and films. Its script prints a JSON array of works, each with a
 * size and frames, and each frame lists pieces that place a picture by a matrix. The pictures that
 * the pieces name are drawn before any frame, and all frames then read the same bitmaps. A work
 * named .mp4 has its frames drawn on white and joined by ffmpeg, while any other gives its first
 * frame as a PNG.
 */
#include "bake/collages/collages.h"

#include <cairo.h>
#include <fmt/core.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <numbers>
#include <set>

#include "bake/parallel.h"
#include "bake/pictures/pictures.h"
#include "bake/process.h"
#include "bake/sounds/sounds.h"

namespace wz::bake {
namespace {

using Json = nlohmann::json;
using Cast = std::map<std::string, Bitmap>;

constexpr int kCastZoom = 2;            // so that a picture stays sharp when it is shown enlarged
constexpr double kSmallestArea = 1e-4;  // of a picture's own; Cairo fails on what is scaled to nothing

struct Manifest {
  fs::path script;
  std::vector<fs::path> cast;
  fs::path score;  // empty for silence
};

// The script is looked up beside the collage, the cast and the score in the art folder. The script
// and the cast must be named, or at() throws.
Manifest readManifest(const fs::path& collage, const fs::path& artFolder) {
  const Json json = Json::parse(readFile(collage));
  Manifest manifest{.script = collage.parent_path() / json.at("script").get<std::string>()};
  for (const std::string drawing : json.at("cast")) manifest.cast.push_back(artFolder / drawing);
  if (json.contains("score")) manifest.score = artFolder / json.at("score").get<std::string>();
  return manifest;
}

// Collects the names from all frames first, so that no other picture of the cast is drawn. If two
// drawings offer the same name, the later one in the manifest wins. A name that none offers fails
// here, so the lookup in drawPiece finds every picture.
Cast drawCast(const Manifest& manifest, const Json& works, const fs::path& artFolder) {
  std::set<std::string> wanted;
  for (const Json& work : works) {
    for (const Json& frame : work.at("frames")) {
      for (const Json& piece : frame.at("pieces")) wanted.insert(piece.at("picture").get<std::string>());
    }
  }
  Cast cast;
  for (const fs::path& drawing : manifest.cast) {
    for (Picture& picture : picturesOf(drawing, artFolder, {.zoom = kCastZoom, .only = &wanted})) {
      cast[picture.name] = std::move(picture.bitmap);
    }
  }
  for (const std::string& name : wanted) {
    if (!cast.contains(name)) throw std::runtime_error(fmt::format("the cast has no picture \"{}\"", name));
  }
  return cast;
}

// Cairo only reads a source, though it asks for pixels that it could write.
auto surfaceOf(const Bitmap& bitmap) {
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bitmap.pixels.data()));
  return std::shared_ptr<cairo_surface_t>(
      cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4),
      cairo_surface_destroy);
}

// Clips to a rounded rectangle centred on x and y; Cairo joins the four corner arcs with straight
// lines. With radius 10 and width 50 the arcs' centres lie 50 / 2 - 10 = 15 to either side of x.
// Without a width and height both reaches are 0, which makes a circle.
void clipToWindow(cairo_t* canvas, const Json& window) {
  constexpr double kQuarter = std::numbers::pi / 2;
  const double x = window.at("x"), y = window.at("y"), radius = window.at("radius");
  const double xReach = window.value("width", 2 * radius) / 2 - radius;
  const double yReach = window.value("height", 2 * radius) / 2 - radius;
  cairo_arc(canvas, x + xReach, y + yReach, radius, 0, kQuarter);
  cairo_arc(canvas, x - xReach, y + yReach, radius, kQuarter, 2 * kQuarter);
  cairo_arc(canvas, x - xReach, y - yReach, radius, 2 * kQuarter, 3 * kQuarter);
  cairo_arc(canvas, x + xReach, y - yReach, radius, 3 * kQuarter, 4 * kQuarter);
  cairo_clip(canvas);
}

void drawPiece(cairo_t* canvas, const Json& piece, const Cast& cast) {
  const Bitmap& bitmap = cast.at(piece.at("picture"));
  const std::array<double, 6> m = piece.at("matrix");
  const cairo_matrix_t matrix{m[0], m[1], m[2], m[3], m[4], m[5]};
  // The determinant is the factor by which the matrix scales areas, negative for a mirrored piece.
  // A piece scaled by 0.01 and 0.005 has 0.00005 and is skipped.
  if (std::abs(m[0] * m[3] - m[1] * m[2]) < kSmallestArea) return;
  cairo_save(canvas);
  cairo_transform(canvas, &matrix);
  // Undoes the zoom of the cast and puts the picture's centre on the origin, about which the
  // matrix then turns and scales it. A picture 100 wide has a bitmap 200 wide, which starts at
  // -100 and spans -50 to 50 once halved.
  cairo_scale(canvas, 1.0 / kCastZoom, 1.0 / kCastZoom);
  cairo_set_source_surface(canvas, surfaceOf(bitmap).get(), -bitmap.width / 2.0, -bitmap.height / 2.0);
  // Good, and not bilinear: a piece drawn much smaller than its picture, as in the smallest icons, is averaged over
  // its area instead of sampled, so that its fine lines and dots do not break up.
  cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(canvas, piece.value("alpha", 1.0));
  cairo_restore(canvas);
}

Bitmap drawFrame(const Json& work, const Json& frame, const Cast& cast, bool onWhite) {
  Bitmap bitmap(work.at("width"), work.at("height"));
  // A JPEG has no alpha, so without this the empty parts of a film frame would come out black.
  if (onWhite) std::fill(bitmap.pixels.begin(), bitmap.pixels.end(), 0xffffffff);
  const std::shared_ptr<cairo_t> canvas(cairo_create(surfaceOf(bitmap).get()), cairo_destroy);
  if (frame.contains("window")) clipToWindow(canvas.get(), frame.at("window"));
  for (const Json& piece : frame.at("pieces")) drawPiece(canvas.get(), piece, cast);
  // A context keeps its first error and ignores the calls after it, so one check at the end covers
  // every piece.
  if (const cairo_status_t fault = cairo_status(canvas.get())) throw std::runtime_error(cairo_status_to_string(fault));
  return bitmap;
}

std::string encodeFilm(const Json& work, const Cast& cast, const fs::path& score) {
  const TempFolder folder;
  const Json& frames = work.at("frames");
  // The frames can be drawn at the same time because each has its own bitmap and file and only
  // reads the cast. Their numbers start at 0, and ffmpeg reads them in that order through %d.jpg.
  parallelFor(frames.size(), [&](size_t i) {
    writeFile(folder.path() / fmt::format("{}.jpg", i), drawFrame(work, frames[i], cast, true).toJpeg());
  });

  std::vector<std::string> arguments{"ffmpeg", "-v", "error", "-framerate", work.at("rate").dump(), "-i", "%d.jpg"};
  if (!score.empty()) {
    writeFile(folder.path() / "sound.mp3", bakeSounds(score).front().bytes);
    arguments.insert(arguments.end(), {"-i", "sound.mp3", "-c:a", "aac"});
  }
  // These come after both inputs, so they apply to the film. In yuv420p, libx264 takes only even
  // widths and heights.
  arguments.insert(arguments.end(), {"-c:v", "libx264", "-preset", "faster", "-tune", "fastdecode", "-crf", "20",
                                     "-pix_fmt", "yuv420p", "-colorspace", "bt470bg", "film.mp4"});
  run({.arguments = arguments, .folder = folder.path()});
  return readFile(folder.path() / "film.mp4");
}

}  // namespace

bool isCollage(const fs::path& source) { return source.extension() == ".collage"; }

std::vector<fs::path> ingredientsOf(const fs::path& collage, const fs::path& artFolder) {
  try {
    Manifest manifest = readManifest(collage, artFolder);
    // Without a score this adds an empty path, which does not exist and is erased with the missing
    // drawings.
    manifest.cast.push_back(manifest.score);
    std::erase_if(manifest.cast, [](const fs::path& file) { return !fs::exists(file); });
    return manifest.cast;
  } catch (const Json::exception&) {
    return {};
  }
}

Outputs bakeCollage(const fs::path& collage, const fs::path& artFolder) {
  const Manifest manifest = readManifest(collage, artFolder);
  const Json works = Json::parse(runScript(manifest.script, artFolder));
  const Cast cast = drawCast(manifest, works, artFolder);
  Outputs outputs;
  for (const Json& work : works) {
    const std::string name = work.at("name");
    outputs.push_back({name, name.ends_with(".mp4") ? encodeFilm(work, cast, manifest.score)
                                                    : drawFrame(work, work.at("frames").at(0), cast, false).toPng()});
  }
  return outputs;
}

}  // namespace wz::bake
