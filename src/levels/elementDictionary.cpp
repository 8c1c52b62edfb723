/*
 * Holds the meaning of the words that stand for elements in level files: a table of ready-made
 * entries, filled once by the constructor, and a parser for the words that carry a number. The
 * mechanisms go in first, then the art that all castles share, then one castle after another.
 * Pictures pass through Shelf, which stamps the kind, the sheet and the chapter on them and fills
 * in what a family of pieces has in common, so that the lists name little more than what differs.
 */
#include "levels/elementDictionary.h"

#include <initializer_list>
#include <utility>

#include "levels/chainText.h"

namespace wz {
namespace {

constexpr float kBackBrickAlpha = 0.55f;
constexpr float kLowOffset = 58.f;   // of the back walls whose name ends in "_low"
constexpr float kMidOffset = 110.f;  // of the pieces that stand between two cells
constexpr int kMaxLiftCells = 99;
constexpr int kMaxMirrorDeg = 180;

using Names = std::initializer_list<std::string_view>;
using Infos = std::initializer_list<CellInfo>;

// How the columns of one castle are drawn. On Android, androidAlpha and additive blending take the
// place of the first two, so a change of alpha does not show there until androidAlpha is changed
// as well.
struct ColumnLook {
  float alpha;
  OrnamentBlend blend = OrnamentBlend::custom;
  float androidAlpha = 0.15f;  // there the custom blend is replaced by an additive one
};

// Adds the entries of one sheet. An entry's frame is its own name unless it gives a `type`.
struct Shelf {
  ElementDictionary::Entries& entries;
  Platform platform;
  // Stays absent for the art that belongs to no single castle.
  std::optional<int> chapter{};
  CastleSheet sheet = CastleSheet::chapter;

  // Overwrites the kind and the sheet whatever the caller gave. All castles share one map, so a
  // name used twice keeps only the later entry.
  void add(ElementKind kind, CellInfo info) const {
    info.bl = kind;
    info.sheet = sheet;
    if (info.type.empty()) info.type = info.name;
    entries[info.name] = {info, chapter};
  }

  void addAll(ElementKind kind, Names plain, Infos others) const {
    for (const std::string_view name : plain) add(kind, {.name = std::string(name)});
    for (const CellInfo& info : others) add(kind, info);
  }

  void earth(Names plain, Infos others) const { addAll(ElementKind::earth, plain, others); }
  void solids(Names plain, Infos others) const { addAll(ElementKind::ornamentSolid, plain, others); }
  void passThrough(Names plain, Infos others) const { addAll(ElementKind::ornamentPassThrough, plain, others); }

  // Both sun flags are set here, so values for them in the list are lost.
  void towers(Infos infos, bool backOfSun = false) const {
    for (CellInfo info : infos) {
      info.transparentForSun = true;
      info.backOfSun = backOfSun;
      add(ElementKind::ornamentSolid, info);
    }
  }

  // A triangle as drawn, mirrored ("_R"), upside down ("_flip"), and both.
  void triangleFourWays(const std::string& frame) const {
    // The outline needs no scales of its own: absent ones follow xSc and ySc, which mirror the
    // picture. Both mirrors together look like a half turn.
    solids({frame}, {{.name = frame + "_flip", .type = frame, .ySc = -1},
                     {.name = frame + "_R", .type = frame, .xSc = -1},
                     {.name = frame + "_R_flip", .type = frame, .xSc = -1, .ySc = -1}});
  }

  // Every castle has the same four frames and the three low ones, but its own choice of turned ones.
  void backWalls(const std::string& dark, Names turned) const {
    for (const char* frame : {"", "top", "top2", "top3"}) backWall(dark + frame, "", {});
    for (const char* frame : {"top", "top2", "top3"}) backWall(dark + frame, "_low", {.offY = kLowOffset});
    // "_180" and "bot" are the same half turn. No name can end in two of these suffixes, so each
    // gives one entry at most, and a name with none of them gives no entry.
    static constexpr std::pair<std::string_view, float> kTurns[]{
        {"_left", -90}, {"_right", 90}, {"_180", 180}, {"bot", 180}};
    for (const std::string_view name : turned) {
      for (const auto& [suffix, rot] : kTurns) {
        if (!name.ends_with(suffix)) continue;
        // With "block_yellowDark", the name "top2_left" is split into the frame
        // "block_yellowDarktop2" and the suffix "_left", and turned by -90 degrees.
        backWall(dark + std::string(name.substr(0, name.size() - suffix.size())), suffix, {.rot = rot});
      }
    }
  }

  void backWall(const std::string& frame, std::string_view suffix, CellInfo info) const {
    info.name = frame + std::string(suffix);
    info.type = frame;
    // The rearmost of the three depths behind the blocks: back walls 1, back bricks 2, columns 3.
    info.sortDepth = 1;
    add(ElementKind::ornamentPassThrough, info);
  }

  void columns(ColumnLook look, Infos infos) const {
    const bool android = platform == Platform::android;
    for (CellInfo info : infos) {
      info.alpha = android ? look.androidAlpha : look.alpha;
      info.blend = android ? OrnamentBlend::additive : look.blend;
      info.sortDepth = 3;
      info.isColumn = true;
      add(ElementKind::ornamentPassThrough, info);
    }
  }

  void backBricks(Infos infos, float scale) const {
    for (CellInfo info : infos) {
      // Multiplied, not set, so that a mirrored brick stays mirrored: -1 becomes -2.
      info.xSc *= scale;
      info.ySc *= scale;
      info.alpha = kBackBrickAlpha;
      info.sortDepth = 2;
      add(ElementKind::ornamentPassThrough, info);
    }
  }
};

void addMechanisms(ElementDictionary::Entries& entries) {
  using enum ElementKind;
  // These do not go through Shelf::add: an empty type stays empty, and only the info is written,
  // so no chapter is set. That is why "emptyBody" has to spell out its type.
  const Infos mechanisms{
      {.bl = gate, .name = "gate"},
      {.bl = gate, .name = "entrance", .gateType = GateType::entrance},
      {.bl = rack, .name = "rackHor", .direction = RackDirection::horizontal},
      {.bl = rack, .name = "rackVer", .direction = RackDirection::vertical},
      {.bl = nail, .name = "nailL", .motorDir = -1},
      {.bl = nail, .name = "nailL_c", .motorDir = -1, .controlled = true},
      {.bl = nail, .name = "nailR", .motorDir = 1},
      {.bl = nail, .name = "nailR_c", .motorDir = 1, .controlled = true},
      {.bl = hatch, .name = "hatchROpen", .side = Side::right, .state = HatchState::open},
      {.bl = hatch, .name = "hatchRClosed", .side = Side::right, .state = HatchState::closed},
      {.bl = hatch, .name = "hatchLOpen", .side = Side::left, .state = HatchState::open},
      {.bl = hatch, .name = "hatchLClosed", .side = Side::left, .state = HatchState::closed},
      {.bl = earth, .name = "emptyBody", .type = "emptyBody"},
  };
  for (const CellInfo& info : mechanisms) entries[info.name].info = info;
  // The rest go by the word of their kind, and "nail" is the axle without a motor. Kinds missing
  // here and above, such as crocTop or sweet, are not found under their own word, while lift and
  // mirror need a number after a colon. "rackSide" can be found, which lets checkChain refuse it
  // with a message of its own.
  for (const ElementKind kind :
       {bridge_entrance, harp, croc, potion, chest, ghost, lever, bridge, key, gear, rackSide, nail}) {
    const std::string name(toString(kind));
    entries[name].info = {.bl = kind, .name = name};
  }
}

void addArt(const Shelf& art) {
  // Three colours share one frame, so these words differ in name only. The next three do the same
  // with another frame.
  for (const char* colour : {"yellow", "pink", "red"}) {
    art.earth({}, {{.name = std::string("block_pattern_") + colour, .type = "block_pattern_yellow-pink-orange-red"}});
  }
  for (const char* colour : {"green", "orange", "creme"}) {
    art.earth({}, {{.name = std::string("block_pattern_") + colour, .type = "block_pattern_green-creme"}});
  }
  // The anchor shifts the picture over its cell. The mirrored tall brick has 0.75 where the plain
  // one has 0.26, close to 1 - 0.26, so it reaches about as far to each side. The whole list is
  // drawn at scale 2.
  art.backBricks(
      {{.name = "back_brick1row", .anchorX = 0.505f, .anchorY = 0.66f},
       {.name = "back_brick1row_flipleft", .type = "back_brick1row", .xSc = -1, .anchorX = 0.6f, .anchorY = 0.66f},
       {.name = "back_brick2rows", .anchorX = 0.41f, .anchorY = 0.15f},
       {.name = "back_brick3rows"},
       {.name = "back_brick3rows_flipleft", .type = "back_brick3rows", .xSc = -1, .anchorX = 0.64f},
       {.name = "back_brick3rows_90", .type = "back_brick3rows", .offY = 213, .rot = 90},
       {.name = "back_brick5x3rows"},
       {.name = "back_brickTall", .anchorX = 0.26f, .anchorY = 0.21f},
       {.name = "back_brickTall_pinT", .type = "back_brickTall", .anchorX = 0.26f, .anchorY = 0.21f},
       {.name = "back_brickTall_pinB", .type = "back_brickTall", .anchorX = 0.26f, .anchorY = 0.35f},
       {.name = "back_brickTall_flipleft", .type = "back_brickTall", .xSc = -1, .anchorX = 0.75f, .anchorY = 0.21f},
       {.name = "back_brickTall_flipleft_pinT",
        .type = "back_brickTall",
        .xSc = -1,
        .anchorX = 0.75f,
        .anchorY = 0.21f},
       {.name = "back_brickTall_flipleft_pinB",
        .type = "back_brickTall",
        .xSc = -1,
        .anchorX = 0.75f,
        .anchorY = 0.35f},
       {.name = "back_brickSquare", .anchorX = 0.39f, .anchorY = 0.495f},
       {.name = "back_bricksinglecell", .anchorX = 0.25f, .anchorY = 0.35f}},
      2.f);
  art.backBricks({{.name = "chamber_back_bricks", .anchorY = 0.74f}}, 2.5f);
  // A cell is 220 units wide and high, so offsets near 110 put a line or a base on the cell's
  // edge. The last four lie at depth 5, in front of the others with their default 4. A smudge with
  // one alternative shows each of its two frames half of the time.
  art.passThrough(
      {"block_lines"},
      {{.name = "block_double_line", .offX = 108, .offY = -107},
       {.name = "block_double", .offX = -3, .offY = 110},
       {.name = "block_single_line", .offY = -107},
       {.name = "corner_lines", .offX = 3, .offY = 13},
       {.name = "corner_lines_flipLeft", .type = "corner_lines", .offX = -3, .offY = 13, .xSc = -1},
       {.name = "corner_lines_flipTop", .type = "corner_lines", .offX = 5, .offY = -12, .ySc = -1},
       {.name = "corner_lines_flipTopLeft", .type = "corner_lines", .offX = -3, .offY = -13, .xSc = -1, .ySc = -1},
       {.name = "block_smudge1", .alternatives = {"block_smudge1b"}},
       {.name = "block_smudge2", .alternatives = {"block_smudge2b"}},
       {.name = "smudge_lines", .alternatives = {"smudge_linesb"}},
       {.name = "block_base", .offY = 92, .sortDepth = 5},
       {.name = "block_base_top", .type = "block_base", .offY = -96, .sortDepth = 5},
       {.name = "columntopedge_mid", .type = "Columntopedge_mid", .offY = 83, .sortDepth = 5},
       {.name = "column_botedge", .type = "Column_botedge", .offY = 82, .sortDepth = 5}});
}

void addYellowCastle(const Shelf& castle) {
  // The angle turns the picture only, so the turned triangles keep the same body. "earth_darkRed"
  // is one more word for the plain yellow frame.
  castle.earth(
      {"block_yellow", "block_yellow_flat", "block_yellowTriangle", "block_yellowOrnament", "block_yellowOrnament_edge",
       "block_yellow1Shadow_180", "block_yellow2Shadow_180", "block_yellow2Shadow_180_edge", "block_yellowShadow_edge3",
       "block_blackWindow", "block_yellow_brick1", "block_yellow_brick2"},
      {{.name = "earth_darkRed", .type = "block_yellow"},
       {.name = "block_yellow_180", .type = "block_yellow", .rot = 180},
       {.name = "block_yellowTriangle_90", .type = "block_yellowTriangle", .rot = 90},
       {.name = "block_yellowTriangle_180", .type = "block_yellowTriangle", .rot = 180},
       {.name = "block_yellowTriangle_270", .type = "block_yellowTriangle", .rot = 270}});
  // An offset of 330 is one and a half cells: the entry stands in the leftmost of four cells, and
  // its picture is centred over them. In the same way, the triple towers of other castles have
  // about 220, one cell.
  castle.towers({{.name = "block_towerSingle", .offY = -253}, {.name = "block_towerQuad", .offX = 330, .offY = -258}});
  const std::string triangle = "block_yellowTriangleSingle";
  // The body does not turn with the picture, so the outline is mirrored to fit. A quarter turn
  // moves the right angle of a triangle to the corner where a mirror along one axis would put it,
  // a half turn to where both would. "_R" needs nothing, as the outline follows xSc.
  castle.solids({triangle, triangle + "_grad"},
                {{.name = triangle + "_90", .type = triangle, .rot = 90, .phScaleY = -1},
                 {.name = triangle + "_180", .type = triangle, .rot = 180, .phScaleX = -1, .phScaleY = -1},
                 {.name = triangle + "_270", .type = triangle, .rot = 270, .phScaleX = -1},
                 {.name = triangle + "_R", .type = triangle, .xSc = -1},
                 {.name = triangle + "_grad_R", .type = triangle + "_grad", .xSc = -1}});
  castle.backWalls("block_yellowDark", {"top2_left", "top2_right", "top2bot"});
  // A column n cells high is anchored at about 1/(2n), the middle of an end cell: 0.25 for two
  // cells and 0.167 for three.
  castle.columns({.alpha = 0.2f}, {{.name = "columncreme", .type = "column"},
                                   {.name = "columncreme_2", .type = "column_2", .anchorY = 0.25f},
                                   {.name = "columncreme_3", .type = "column_3", .anchorY = 0.167f}});
}

void addPinkCastle(const Shelf& castle) {
  // "block_pink_180" is mirrored from top to bottom, where "block_yellow_180" is turned, so here
  // left stays left.
  castle.earth({"block_blackWindowpink", "block_pink", "block_pink1Shadow_180", "block_pink1Shadow_180_2",
                "block_pink2Shadow_180", "block_pink2Shadow_solo", "block_pink2Shadow_solo2", "block_pink_brick1",
                "block_pink_brick2", "block_pinkOrnament", "block_pinkOrnament_edge", "block_pink_continueShadow",
                "block_pink_continueShadowBot", "block_pink_continueShadowFull"},
               {{.name = "block_pink_180", .type = "block_pink", .ySc = -1}});
  castle.towers(
      {{.name = "block_towerpinkQuad", .offX = 330, .offY = -230}, {.name = "block_towerpinkSingle", .offY = -253}});
  castle.triangleFourWays("block_pinkTriangleSingle_grad");
  castle.triangleFourWays("block_blackTriangleSingle_grad");
  castle.backWalls("block_pinkDark", {"top2_left", "top2_right", "top3_left"});
  // Through backWalls this name would be turned by 180 degrees, which also swaps left and right.
  // Here the picture is only mirrored from top to bottom.
  castle.backWall("block_pinkDarktop2", "bot", {.ySc = -1});
  castle.columns({.alpha = 0.4f}, {{.name = "columnpink", .type = "column_pink"},
                                   {.name = "columnpink_2", .type = "column_pink2", .anchorY = 0.25f},
                                   {.name = "columnpink_3", .type = "column_pink3", .anchorY = 0.167f},
                                   {.name = "columnpink_4", .type = "column_pink4", .anchorY = 0.127f}});
}

void addGreenCastle(const Shelf& castle) {
  // The turned triangles have frames of their own and so no angle. The frame numbers do not follow
  // the angles: 180 takes frame 4 and 270 takes frame 3.
  castle.earth({"block_blackWindowgreen", "block_greenTriangle", "block_green", "block_green_brick1",
                "block_green_brick2", "block_greenOrnament_edge", "block_greenOrnament", "block_green_continueShadow",
                "block_green_continueShadowFull", "block_green_continueShadowBot", "block_green1Shadow_180",
                "block_green2Shadow_180", "block_green2Shadow_solo", "block_green2Shadow_solo2",
                "block_green1Shadow_180_double"},
               {{.name = "block_greenTriangle_90", .type = "block_greenTriangle2"},
                {.name = "block_greenTriangle_180", .type = "block_greenTriangle4"},
                {.name = "block_greenTriangle_270", .type = "block_greenTriangle3"},
                {.name = "block_green_180", .type = "block_green", .ySc = -1}});
  // The "_mid" tower stands half a cell further right, at 330 + 110 = 440. Its outline is moved by
  // the same 110 to stay with the picture.
  castle.towers({{.name = "block_towerQuadZebra", .type = "block_towergreenQuad", .offX = 330, .offY = -198},
                 {.name = "block_towerQuadZebra_mid",
                  .type = "block_towergreenQuad",
                  .offX = 330 + kMidOffset,
                  .offY = -198,
                  .phOffsetX = kMidOffset},
                 {.name = "block_towerTripleZebra", .type = "block_towergreenTripleZebra", .offX = 220, .offY = -140},
                 {.name = "block_towerSingleSomon", .type = "block_towergreenSingle", .offY = -164},
                 {.name = "block_towerTripleSomon", .type = "block_towergreenTripleColor", .offX = 221, .offY = -177}});
  const std::string triangle = "block_greenTriangleSingle_grad";
  castle.solids({triangle, triangle + "2", triangle + "_R_shadow"},
                {{.name = triangle + "_R", .type = triangle, .xSc = -1},
                 {.name = triangle + "2_R", .type = triangle + "2", .xSc = -1}});
  castle.backWalls("block_greenDark", {"top2_left", "top2_right", "top2bot", "top3_left"});
  // The "_mid" columns stand on the border between this cell and the next one to the right.
  castle.columns({.alpha = 0.45f},
                 {{.name = "column_green"},
                  {.name = "column_green_mid", .type = "column_green", .offX = kMidOffset},
                  {.name = "column_green_2", .type = "column_green2", .anchorY = 0.25f},
                  {.name = "column_green_2_mid", .type = "column_green2", .offX = kMidOffset, .anchorY = 0.25f},
                  {.name = "column_green_3", .type = "column_green3", .anchorY = 0.167f}});
  castle.passThrough({"lamp"}, {});
}

void addOrangeCastle(const Shelf& castle) {
  castle.earth({"block_orange", "block_orangeWindow", "block_orangeOrnament", "block_orangesymbol2Triangles",
                "block_orangesymbolRomvus", "block_orangeblackWindow"},
               {{.name = "block_orangebrick", .type = "block_orangeBrick"},
                {.name = "block_orangebrick_180", .type = "block_orangeBrick_180"},
                {.name = "block_orangesymbol2Triangles90", .type = "block_orangesymbol2Triangles", .rot = 90}});
  castle.towers({{.name = "block_orangetowerTripleZebra", .offX = 220, .offY = -195},
                 {.name = "block_orangetowerTriple", .offX = 220, .offY = -234},
                 {.name = "block_orangetowerSingle", .offY = -210}},
                /*backOfSun=*/true);
  const std::string triangle = "block_orangetriangle";
  // Here 90 mirrors the outline along x and 270 along y, the reverse of the yellow triangle, which
  // fits a right angle in another corner of the frame.
  castle.solids({triangle}, {{.name = triangle + "90", .type = triangle, .rot = 90, .phScaleX = -1},
                             {.name = triangle + "180", .type = triangle, .rot = 180, .phScaleX = -1, .phScaleY = -1},
                             {.name = triangle + "270", .type = triangle, .rot = 270, .phScaleY = -1}});
  castle.backWalls("block_orangeDark", {"top_180", "top2_right", "top3_left", "top3_180"});
  // Four cells at 0.38, about 1.5/4, are anchored in the middle of the second cell and not of the
  // first.
  castle.columns({.alpha = 0.2f, .androidAlpha = 0.12f}, {{.name = "columnorange"},
                                                          {.name = "columnorange_2", .anchorY = 0.25f},
                                                          {.name = "columnorange_3", .anchorY = 0.167f},
                                                          {.name = "columnorange_4", .anchorY = 0.38f}});
}

void addCremeCastle(const Shelf& castle) {
  castle.earth({"block_blackWindowCreme", "block_cremeFlat", "block_cremeBrick1", "block_cremeBrick2",
                "block_cremeGradient", "block_cremeGradient_bot", "block_cremeOrnament", "block_cremeOrnament_2",
                "block_cremeOrnament_3", "block_cremeOrnament_180"},
               {{.name = "block_cremeFlat_180", .type = "block_cremeFlat", .ySc = -1},
                {.name = "block_cremeGradient_180", .type = "block_cremeGradient", .ySc = -1},
                {.name = "block_cremeGradient_bot_edge", .offX = -6},
                {.name = "block_cremeGradient_bot_edge2", .type = "block_cremeGradient_bot_edge", .offX = 5, .xSc = -1},
                {.name = "block_cremeOrnament_2_180", .type = "block_cremeOrnament_2", .ySc = -1}});
  const std::string roof = "block_cremeRoofDouble";
  // The two double roofs differ only in place: the plain one is centred on its cell, the one
  // ending in "2" about half a cell further right.
  castle.towers({{.name = "block_cremeRoofSingle", .offY = 68},
                 {.name = roof, .offY = -189},
                 {.name = roof + "2", .type = roof, .offX = 109, .offY = -189}},
                /*backOfSun=*/true);
  // The same roofs as ornaments that can be passed through. They are not added by towers(), so
  // backOfSun is set by hand.
  castle.passThrough({}, {{.name = roof + "_noPhysics", .type = roof, .offY = -189, .backOfSun = true},
                          {.name = roof + "2_noPhysics", .type = roof, .offX = 109, .offY = -189, .backOfSun = true}});
  // The plain name uses the frame ending in "_flip", and "_flipL" mirrors it. For the top
  // triangles, phScaleY mirrors the outline from top to bottom and leaves the picture as it is.
  castle.solids(
      {}, {{.name = "block_cremeTriangle", .type = "block_cremeTriangle_flip"},
           {.name = "block_cremeTriangle_flipL", .type = "block_cremeTriangle_flip", .xSc = -1, .phScaleX = -1},
           {.name = "block_cremeTriangleTop", .phScaleY = -1},
           {.name = "block_cremeTriangleTop_flipL", .type = "block_cremeTriangleTop", .xSc = -1, .phScaleY = -1}});
  castle.backWalls("block_cremeDark", {"top2_left", "top2_right", "top2bot", "top3_left"});
  // Additive with the same alpha in both cases, so these columns are drawn alike on all platforms.
  castle.columns({.alpha = 0.14f, .blend = OrnamentBlend::additive, .androidAlpha = 0.14f},
                 {{.name = "columnbeige", .type = "column_creme"},
                  {.name = "columnbeige_2", .type = "column_creme2", .anchorY = 0.25f},
                  {.name = "columnbeige_3", .type = "column_creme3", .anchorY = 0.167f},
                  {.name = "columnbeige_4", .type = "column_creme4", .anchorY = 0.38f}});
}

void addRedCastle(const Shelf& castle) {
  castle.earth({"block_blackWindowRed", "block_redOrnamentLines", "block_topbricks_noline", "block_topbricks_withline",
                "block_topbricks_withline_edge", "block_redOrnamentTriangles", "block_redBrick", "block_redBrick_180",
                "block_redGradient"},
               {{.name = "block_topbricks_withline_edge_flipleft", .type = "block_topbricks_withline_edge", .xSc = -1},
                {.name = "block_redGradient_180", .type = "block_redGradient", .ySc = -1}});
  castle.towers(
      {{.name = "block_redRoofDouble", .offX = 105, .offY = -291}, {.name = "block_redRoofSingle", .offY = -170}},
      /*backOfSun=*/true);
  // The offsets are those of the towers above. A change there has to be made here too, or the two
  // versions of a roof no longer coincide.
  castle.passThrough(
      {}, {{.name = "block_redRoofDouble_noPhysics",
            .type = "block_redRoofDouble",
            .offX = 105,
            .offY = -291,
            .backOfSun = true},
           {.name = "block_redRoofSingle_noPhysics", .type = "block_redRoofSingle", .offY = -170, .backOfSun = true}});
  // Unlike towers(), solids() sets no sun flag, so each entry asks for it.
  // "block_redTriangle_flip" has a frame of its own and mirrors only the outline.
  // "block_redTriangle2_flip" mirrors the picture, and the outline follows.
  castle.solids(
      {}, {{.name = "block_redTriangle", .transparentForSun = true},
           {.name = "block_redTriangle_flip", .transparentForSun = true, .phScaleX = -1},
           {.name = "block_redTriangle2", .transparentForSun = true},
           {.name = "block_redTriangle2_flip", .type = "block_redTriangle2", .xSc = -1, .transparentForSun = true}});
  castle.backWalls("block_redDark", {"top2_left", "top2_right", "top2bot", "top3_left"});
  castle.columns({.alpha = 0.3f}, {{.name = "columnred", .anchorY = 0.51f},
                                   {.name = "columnred_2", .anchorY = 0.25f},
                                   {.name = "columnred_3", .anchorY = 0.17f},
                                   {.name = "columnred_4", .anchorY = 0.38f}});
}

// Reads words such as "lift:9" and "mirror:-30". The entry keeps the word as written for its name,
// so "mirror:+30" and "mirror:30" give the same tilt under different names. A number out of range,
// such as in "lift:0" or "lift:100", gives nothing, just like an unknown word.
std::optional<CellInfo> entryWithNumber(std::string_view name) {
  const std::size_t colon = name.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view kind = name.substr(0, colon);
  const std::optional<int> number = parseInt(name.substr(colon + 1));
  if (!number) return std::nullopt;
  if (kind == "lift" && *number >= 1 && *number <= kMaxLiftCells) {
    return CellInfo{.bl = ElementKind::lift, .name = std::string(name), .cells = *number};
  }
  if (kind == "mirror" && *number >= -kMaxMirrorDeg && *number <= kMaxMirrorDeg) {
    return CellInfo{.bl = ElementKind::mirror, .name = std::string(name), .rot = static_cast<float>(*number)};
  }
  return std::nullopt;
}

}  // namespace

ElementDictionary::ElementDictionary(Platform platform) {
  addMechanisms(entries_);
  addArt({.entries = entries_, .platform = platform, .sheet = CastleSheet::art});
  int chapter = 0;
  // The order of this list decides the chapter number, from 1 for yellow to 6 for red.
  for (const auto addCastle :
       {addYellowCastle, addPinkCastle, addGreenCastle, addOrangeCastle, addCremeCastle, addRedCastle}) {
    addCastle({.entries = entries_, .platform = platform, .chapter = ++chapter});
  }
}

// Returns a copy. The table is asked first and the number read only after that; such entries
// belong to no chapter.
std::optional<ElementDictionary::Entry> ElementDictionary::find(std::string_view name) const {
  if (const auto found = entries_.find(name); found != entries_.end()) return found->second;
  if (auto info = entryWithNumber(name)) return Entry{std::move(*info), std::nullopt};
  return std::nullopt;
}

}  // namespace wz
