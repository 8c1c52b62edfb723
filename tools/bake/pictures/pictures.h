#pragma once

#include <string>
#include <vector>

#include "bake/files.h"
#include "bake/pictures/drawing.h"

namespace wz::bake {

// A Python script that prints a drawing. It may import from its own folder and from those above, up to `artFolder`.
bool isScript(const fs::path& source);

// What a script prints.
std::string runScript(const fs::path& script, const fs::path& artFolder);

// The pictures of an SVG file or a script.
std::vector<Picture> picturesOf(const fs::path& source, const fs::path& artFolder, const DrawOptions& options = {});

// Each picture of a drawing at full and half size.
Outputs bakeLooseImages(const fs::path& drawing, const fs::path& artFolder);

// The pictures of all the drawings on one sheet, at full and half size, and its frame table.
Outputs bakeSheet(const std::string& name, const std::vector<fs::path>& drawings, const fs::path& artFolder);

}  // namespace wz::bake
