/*
 * Turns JSON text into checked BoxModel values and writes such values back out as JSON. Parse
 * hands each entry of the list to ReadBox, which reads the plain fields first and then
 * compartments, dividers and placements, because the later steps lean on what the earlier ones
 * stored in the box. Most mistakes don't stop the reading: they gather as text in one error list,
 * so a single load can name several, and boxes that came through stay usable. Default keeps one
 * loaded set for the whole run.
 */
#include "content/boxes/BoxModel.h"

#include "content/ContentEntryReader.h"
#include "content/ContentLocation.h"
#include "content/HexColor.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace content {
namespace {

using nlohmann::json;

constexpr float kMinSize = 0.01f;
constexpr float kMaxExtent = BoxModels::kMaxExtent;

// The vector's y holds the floor's z, so the pair is written as [x, z], the order in which points
// are read back.
json Point(engine::Vector2 p) { return json::array({p.x, p.y}); }

bool Inside(engine::Vector2 p, const BoxCompartment& c) {
  // Edges count as inside, and the slack absorbs float rounding: against a max of 1.0, 1.00005
  // passes and 1.001 does not.
  constexpr float slack = 1e-4f;
  return p.x >= c.min.x - slack && p.x <= c.max.x + slack && p.y >= c.min.y - slack && p.y <= c.max.y + slack;
}

std::optional<game::PlacementType> FootprintByName(std::string_view name) {
  const auto type = game::PlacementTypeFromString(name);
  // "none" is treated like an unknown name, so a placement can't be read without a real footprint.
  if (!type || *type == game::PlacementType::none) return std::nullopt;
  return type;
}

// The tray an element of a stacked model lies on; a model of one floor has none.
int ReadLayer(ContentEntryReader& reader, const BoxModel& box) {
  // The "layer" field isn't even looked at here, so a box of one floor keeps 0 on all its
  // elements.
  if (box.layers == 0) return 0;
  // The fallback to the bottom tray only lets reading go on without a value.
  return reader.Int("layer", true, 1, box.layers).value_or(1);
}

void ReadCompartments(ContentEntryReader& reader, BoxModel& box) {
  const json* list = reader.List("compartments", true, 1, BoxModels::kMaxCompartments);
  if (!list) return;
  // The floor is centred on the origin, so an inner size of 2 by 1.5 spans -1 to 1 in x and -0.75
  // to 0.75 in z. This needs box.inner to be read already.
  const BoxCompartment floor{-box.inner * 0.5f, box.inner * 0.5f};
  for (std::size_t i = 0; i < list->size(); ++i) {
    auto compartment = reader.Nested(fmt::format("compartments[{}]", i), (*list)[i]);
    if (!compartment) continue;
    const auto min = compartment->Point("min", true, -kMaxExtent, kMaxExtent);
    const auto max = compartment->Point("max", true, -kMaxExtent, kMaxExtent);
    if (!min || !max) continue;
    // Equal values fail too, so a compartment always has some width and depth.
    if (max->x <= min->x || max->y <= min->y) {
      compartment->Fail("max", "must lie beyond \"min\" on both axes");
      continue;
    }
    // Kept even when outside, so the placements' compartment numbers still count right.
    box.compartments.push_back({*min, *max, ReadLayer(*compartment, box)});
    if (!Inside(*min, floor) || !Inside(*max, floor)) compartment->Fail("", "lies outside the floor");
  }
}

void ReadDividers(ContentEntryReader& reader, BoxModel& box) {
  const json* list = reader.List("dividers", false, 0, BoxModels::kMaxDividers);
  if (!list) return;
  for (std::size_t i = 0; i < list->size(); ++i) {
    auto divider = reader.Nested(fmt::format("dividers[{}]", i), (*list)[i]);
    if (!divider) continue;
    const auto from = divider->Point("from", true, -kMaxExtent, kMaxExtent);
    const auto to = divider->Point("to", true, -kMaxExtent, kMaxExtent);
    if (!from || !to) continue;
    // The comparison is exact: (0, -1) to (0, 1) shares its x and passes, while (0, -1) to (0.1,
    // 1) shares neither coordinate and fails.
    if (from->x != to->x && from->y != to->y) {
      divider->Fail("", "expected a divider along x or along z");
      continue;
    }
    box.dividers.push_back({*from, *to, ReadLayer(*divider, box)});
  }
}

void ReadPlacements(ContentEntryReader& reader, BoxModel& box) {
  const json* list = reader.List("placements", true, 0, BoxModels::kMaxPlacements);
  // Without compartments there is nothing to place into; that mistake is noted already.
  if (!list || box.compartments.empty()) return;
  for (std::size_t i = 0; i < list->size(); ++i) {
    auto spot = reader.Nested(fmt::format("placements[{}]", i), (*list)[i]);
    if (!spot) continue;
    BoxPlacement placement;
    spot->Name("type", true, "footprint", FootprintByName, placement.type);
    // With three compartments the valid numbers are 0 to 2. The early return for an empty list
    // keeps the upper bound from becoming -1.
    const auto compartment = spot->Int("compartment", true, 0, static_cast<int>(box.compartments.size()) - 1);
    const auto center = spot->Point("center", true, -kMaxExtent, kMaxExtent);
    const auto size = spot->Point("size", true, kMinSize, kMaxExtent);
    const json* anchors = spot->List("anchors", true, 1, BoxModels::kMaxAnchors);
    // Checked only after every field above was read, so one pass can report several mistakes in
    // the same placement. Ok() also covers the type, whose result isn't kept in a variable.
    if (!spot->Ok() || !compartment || !center || !size || !anchors) continue;
    placement.compartment = *compartment;
    placement.center = *center;
    placement.size = *size;
    placement.layer = ReadLayer(*spot, box);
    const BoxCompartment& home = box.compartments[placement.compartment];
    // Reading goes on after this mistake, so the anchors are still checked against the
    // compartment.
    if (home.layer != placement.layer) spot->Fail("layer", "differs from its compartment's tray");
    for (const json& value : *anchors) {
      const auto anchor = ContentEntryReader::AsPoint(value, -kMaxExtent, kMaxExtent);
      if (!anchor) {
        spot->Fail("anchors", fmt::format("expected [x, z] points, each a number from {} to {}", -kMaxExtent, kMaxExtent));
        // A malformed anchor ends the list, whereas a well-formed one outside the compartment is
        // noted and the next is still read.
        break;
      }
      if (!Inside(*anchor, home)) spot->Fail("anchors", "a point lies outside its compartment");
      placement.anchors.push_back(*anchor);
    }
    box.placements.push_back(std::move(placement));
  }
}

// Every mistake is reported with the box and the field, and a faulty box is left out.
std::optional<BoxModel> ReadBox(const json& entry, const std::string& where, std::vector<std::string>& errors) {
  ContentEntryReader reader(entry, where, errors);
  if (!entry.is_object()) {
    reader.Fail("", "expected an object");
    return std::nullopt;
  }
  BoxModel box;
  reader.Box("model", true, box.model);
  reader.Number("cellSize", false, kMinSize, kMaxExtent, box.cellSize);
  reader.Number("wallHeight", false, kMinSize, kMaxExtent, box.wallHeight);
  if (const auto inner = reader.Point("inner", true, kMinSize, kMaxExtent)) box.inner = *inner;
  // Must be read before the three lists: ReadLayer uses it both to decide whether a tray number is
  // expected and as that number's upper limit.
  box.layers = reader.Int("layers", false, 0, BoxModels::kMaxLayers).value_or(0);
  reader.Color("body", box.body);
  reader.Color("floor", box.floor);
  reader.Color("lid", box.lid);
  reader.Color("divider", box.divider);
  ReadCompartments(reader, box);
  ReadDividers(reader, box);
  ReadPlacements(reader, box);
  // Asked once at the end rather than after each field, so the lists are checked even when a plain
  // field was wrong.
  if (!reader.Ok()) return std::nullopt;
  return box;
}

}  // namespace

BoxModels BoxModels::Parse(std::string_view text, const std::string& fileName) {
  BoxModels models;
  const std::optional<json> boxes = ParseContentList(text, fileName, "boxes", "boxes", kMaxBoxes, models.errors_);
  if (!boxes) return models;
  for (std::size_t i = 0; i < boxes->size(); ++i) {
    const std::string where = fileName + ": " + EntryLabel(i, (*boxes)[i], "model");
    std::optional<BoxModel> box = ReadBox((*boxes)[i], where, models.errors_);
    if (!box) continue;
    // Only boxes already accepted count as duplicates. If the first entry for a model was faulty
    // and dropped, a later good entry for it is taken.
    if (models.Find(box->model) != nullptr) {
      models.errors_.push_back(where + ": field \"model\": listed twice; the first is kept");
      continue;
    }
    models.models_.push_back(std::move(*box));
  }
  return models;
}

BoxModels BoxModels::Load(const std::string& path) {
  BoxModels models;
  // Parse builds a fresh result that replaces the local one; the local one is returned only when
  // the file couldn't be read, and then it holds no models.
  if (const std::optional<std::string> text = ReadContentFile(path, models.errors_)) return Parse(*text, path);
  return models;
}

const BoxModels& BoxModels::Default() {
  // Initialised on the first call and kept until the program ends, so errors are logged once,
  // later edits to the file aren't picked up, and pointers from Find on this set stay valid
  // meanwhile.
  static const BoxModels models = [] {
    BoxModels loaded = Load((ContentDirectory() / "boxes/boxes.json").string());
    for (const std::string& error : loaded.Errors()) engine::Log::Error("{}", error);
    return loaded;
  }();
  return models;
}

// The pointer leads into models_, so it must not outlive this object. It is null when no box has
// the type, which callers have to expect.
const BoxModel* BoxModels::Find(game::LunchBoxType type) const {
  for (const BoxModel& model : models_) {
    if (model.model == type) return &model;
  }
  return nullptr;
}

std::string BoxModels::ToJson(const std::vector<BoxModel>& models) {
  // One placement per line keeps the file readable and its diffs small.
  std::string out = "{\n  \"boxes\": [\n";
  for (std::size_t m = 0; m < models.size(); ++m) {
    const BoxModel& box = models[m];
    json head = {{"model", game::ToString(box.model)}, {"cellSize", box.cellSize}, {"inner", Point(box.inner)},
                 {"wallHeight", box.wallHeight}, {"body", ToHexColor(box.body)}, {"floor", ToHexColor(box.floor)},
                 {"lid", ToHexColor(box.lid)}, {"divider", ToHexColor(box.divider)}};
    if (box.layers > 0) head["layers"] = box.layers;
    // dump() without an indent gives one line ending in "}". Dropping that brace lets the lists be
    // appended by hand, and the "]}" after the placements closes the object again.
    std::string text = head.dump();
    text.pop_back();  // reopen the object
    json compartments = json::array();
    for (const BoxCompartment& c : box.compartments) {
      compartments.push_back({{"min", Point(c.min)}, {"max", Point(c.max)}});
      // Written only for stacked models, matching ReadLayer, which requires the field there and
      // ignores it elsewhere.
      if (c.layer > 0) compartments.back()["layer"] = c.layer;
    }
    json dividers = json::array();
    for (const BoxDivider& d : box.dividers) {
      dividers.push_back({{"from", Point(d.from)}, {"to", Point(d.to)}});
      if (d.layer > 0) dividers.back()["layer"] = d.layer;
    }
    text += ",\n     \"compartments\": " + compartments.dump() + ",\n     \"dividers\": " + dividers.dump() +
            ",\n     \"placements\": [\n";
    for (std::size_t i = 0; i < box.placements.size(); ++i) {
      const BoxPlacement& p = box.placements[i];
      json anchors = json::array();
      for (engine::Vector2 a : p.anchors) anchors.push_back(Point(a));
      json row = {{"type", game::ToString(p.type)}, {"compartment", p.compartment},
                  {"center", Point(p.center)}, {"size", Point(p.size)}, {"anchors", anchors}};
      if (p.layer > 0) row["layer"] = p.layer;
      // JSON allows no comma after the last element, so the last row ends with a bare line break.
      text += "       " + row.dump() + (i + 1 < box.placements.size() ? ",\n" : "\n");
    }
    text += "     ]}";
    out += "    " + text + (m + 1 < models.size() ? ",\n" : "\n");
  }
  out += "  ]\n}\n";
  return out;
}

}  // namespace content
