#include "content/boxes/BoxModel.h"

#include "content/ContentLocation.h"
#include "content/HexColor.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace content {
namespace {

using nlohmann::json;

std::optional<game::LunchBoxType> LunchBoxTypeFromString(const std::string& name) {
  for (int i = 1; i <= 9; ++i) {
    const auto type = static_cast<game::LunchBoxType>(i);
    if (game::ToString(type) == name) return type;
  }
  return std::nullopt;
}

json Point(engine::Vector2 p) { return json::array({p.x, p.y}); }

bool ReadPoint(const json& value, engine::Vector2& out) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return false;
  out = {value[0].get<float>(), value[1].get<float>()};
  return true;
}

bool Inside(engine::Vector2 p, const BoxCompartment& c) {
  constexpr float slack = 1e-4f;
  return p.x >= c.min.x - slack && p.x <= c.max.x + slack && p.y >= c.min.y - slack && p.y <= c.max.y + slack;
}

// Reads one box; every mistake is reported with the box and the field, and a faulty box is left out.
class BoxReader {
 public:
  BoxReader(const std::string& file, std::size_t index, std::vector<std::string>& errors)
      : file_(file), name_("box " + std::to_string(index)), errors_(errors) {}

  std::optional<BoxModel> Read(const json& entry) {
    if (!entry.is_object()) {
      Fail("", "expected an object");
      return std::nullopt;
    }
    BoxModel box;
    if (entry.contains("model") && entry["model"].is_string()) {
      const std::string name = entry["model"].get<std::string>();
      name_ += " (" + name + ")";
      if (auto type = LunchBoxTypeFromString(name)) box.model = *type;
      else Fail("model", "unknown box model \"" + name + "\"");
    } else {
      Fail("model", "missing");
    }
    Number(entry, "cellSize", box.cellSize);
    Number(entry, "wallHeight", box.wallHeight);
    if (!entry.contains("inner") || !ReadPoint(entry["inner"], box.inner) || box.inner.x <= 0 || box.inner.y <= 0) {
      Fail("inner", "expected [width, depth], both positive");
    }
    ColorField(entry, "body", box.body);
    ColorField(entry, "floor", box.floor);
    ColorField(entry, "lid", box.lid);
    ColorField(entry, "divider", box.divider);
    ReadCompartments(entry, box);
    ReadDividers(entry, box);
    ReadPlacements(entry, box);
    if (!ok_) return std::nullopt;
    return box;
  }

 private:
  void Fail(const std::string& field, const std::string& what) {
    errors_.push_back(file_ + ": " + name_ + ": field \"" + field + "\": " + what);
    ok_ = false;
  }
  void Number(const json& entry, const char* field, float& out) {
    if (!entry.contains(field)) return;
    if (!entry[field].is_number() || entry[field].get<float>() <= 0) Fail(field, "expected a positive number");
    else out = entry[field].get<float>();
  }
  void ColorField(const json& entry, const char* field, engine::Color& out) {
    if (!entry.contains(field)) return;
    const auto color = entry[field].is_string() ? ParseHexColor(entry[field].get<std::string>()) : std::nullopt;
    if (color) out = *color;
    else Fail(field, "expected \"#RRGGBB\"");
  }
  void ReadCompartments(const json& entry, BoxModel& box) {
    if (!entry.contains("compartments") || !entry["compartments"].is_array() || entry["compartments"].empty()) {
      Fail("compartments", "expected at least one compartment");
      return;
    }
    const BoxCompartment floor{-box.inner * 0.5f, box.inner * 0.5f};
    for (std::size_t i = 0; i < entry["compartments"].size(); ++i) {
      const json& c = entry["compartments"][i];
      BoxCompartment compartment;
      const std::string field = "compartments[" + std::to_string(i) + "]";
      if (!c.is_object() || !c.contains("min") || !c.contains("max") || !ReadPoint(c["min"], compartment.min) ||
          !ReadPoint(c["max"], compartment.max) || compartment.max.x <= compartment.min.x ||
          compartment.max.y <= compartment.min.y) {
        Fail(field, "expected {\"min\": [x, z], \"max\": [x, z]} with max beyond min");
        continue;
      }
      if (!Inside(compartment.min, floor) || !Inside(compartment.max, floor)) Fail(field, "lies outside the floor");
      box.compartments.push_back(compartment);
    }
  }
  void ReadDividers(const json& entry, BoxModel& box) {
    if (!entry.contains("dividers")) return;
    if (!entry["dividers"].is_array()) {
      Fail("dividers", "expected a list");
      return;
    }
    for (std::size_t i = 0; i < entry["dividers"].size(); ++i) {
      const json& d = entry["dividers"][i];
      BoxDivider divider;
      if (!d.is_object() || !d.contains("from") || !d.contains("to") || !ReadPoint(d["from"], divider.from) ||
          !ReadPoint(d["to"], divider.to) || (divider.from.x != divider.to.x && divider.from.y != divider.to.y)) {
        Fail("dividers[" + std::to_string(i) + "]", "expected an axis-aligned {\"from\", \"to\"}");
        continue;
      }
      box.dividers.push_back(divider);
    }
  }
  void ReadPlacements(const json& entry, BoxModel& box) {
    if (!entry.contains("placements") || !entry["placements"].is_array()) {
      Fail("placements", "expected a list");
      return;
    }
    for (std::size_t i = 0; i < entry["placements"].size(); ++i) {
      const json& p = entry["placements"][i];
      const std::string field = "placements[" + std::to_string(i) + "]";
      BoxPlacement placement;
      if (!p.is_object()) {
        Fail(field, "expected an object");
        continue;
      }
      const auto type = p.contains("type") && p["type"].is_string()
                            ? game::PlacementTypeFromString(p["type"].get<std::string>())
                            : std::nullopt;
      if (!type || *type == game::PlacementType::none) {
        Fail(field + ".type", "expected a footprint name");
        continue;
      }
      placement.type = *type;
      if (!p.contains("compartment") || !p["compartment"].is_number_integer() ||
          p["compartment"].get<int>() < 0 || p["compartment"].get<int>() >= static_cast<int>(box.compartments.size())) {
        Fail(field + ".compartment", "expected the index of a compartment");
        continue;
      }
      placement.compartment = p["compartment"].get<int>();
      if (!p.contains("center") || !ReadPoint(p["center"], placement.center) || !p.contains("size") ||
          !ReadPoint(p["size"], placement.size)) {
        Fail(field, "expected \"center\" and \"size\" as [x, z]");
        continue;
      }
      if (!p.contains("anchors") || !p["anchors"].is_array() || p["anchors"].empty()) {
        Fail(field + ".anchors", "expected at least one anchor point");
        continue;
      }
      const BoxCompartment& home = box.compartments[placement.compartment];
      for (const json& a : p["anchors"]) {
        engine::Vector2 anchor;
        if (!ReadPoint(a, anchor)) {
          Fail(field + ".anchors", "expected [x, z] points");
          break;
        }
        if (!Inside(anchor, home)) Fail(field + ".anchors", "a point lies outside its compartment");
        placement.anchors.push_back(anchor);
      }
      box.placements.push_back(std::move(placement));
    }
  }

  const std::string& file_;
  std::string name_;
  std::vector<std::string>& errors_;
  bool ok_ = true;
};

}  // namespace

BoxModels BoxModels::Parse(std::string_view text, const std::string& fileName) {
  BoxModels models;
  json root;
  try {
    root = json::parse(text);
  } catch (const json::parse_error& error) {
    models.errors_.push_back(fileName + ": not valid JSON: " + error.what());
    return models;
  }
  if (!root.is_object() || !root.contains("boxes") || !root["boxes"].is_array()) {
    models.errors_.push_back(fileName + ": field \"boxes\": expected a list of boxes");
    return models;
  }
  for (std::size_t i = 0; i < root["boxes"].size(); ++i) {
    auto box = BoxReader(fileName, i, models.errors_).Read(root["boxes"][i]);
    if (!box) continue;
    if (models.Find(box->model) != nullptr) {
      models.errors_.push_back(fileName + ": box " + std::to_string(i) + ": field \"model\": listed twice; the first is kept");
      continue;
    }
    models.models_.push_back(std::move(*box));
  }
  return models;
}

BoxModels BoxModels::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    BoxModels models;
    models.errors_.push_back(path + ": cannot be read");
    return models;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

const BoxModels& BoxModels::Default() {
  static const BoxModels models = [] {
    BoxModels loaded = Load((ContentDirectory() / "boxes/boxes.json").string());
    for (const std::string& error : loaded.Errors()) engine::Log::Error("{}", error);
    return loaded;
  }();
  return models;
}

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
    std::string text = head.dump();
    text.pop_back();  // reopen the object
    json compartments = json::array();
    for (const BoxCompartment& c : box.compartments) compartments.push_back({{"min", Point(c.min)}, {"max", Point(c.max)}});
    json dividers = json::array();
    for (const BoxDivider& d : box.dividers) dividers.push_back({{"from", Point(d.from)}, {"to", Point(d.to)}});
    text += ",\n     \"compartments\": " + compartments.dump() + ",\n     \"dividers\": " + dividers.dump() +
            ",\n     \"placements\": [\n";
    for (std::size_t i = 0; i < box.placements.size(); ++i) {
      const BoxPlacement& p = box.placements[i];
      json anchors = json::array();
      for (engine::Vector2 a : p.anchors) anchors.push_back(Point(a));
      const json row = {{"type", game::ToString(p.type)}, {"compartment", p.compartment},
                        {"center", Point(p.center)}, {"size", Point(p.size)}, {"anchors", anchors}};
      text += "       " + row.dump() + (i + 1 < box.placements.size() ? ",\n" : "\n");
    }
    text += "     ]}";
    out += "    " + text + (m + 1 < models.size() ? ",\n" : "\n");
  }
  out += "  ]\n}\n";
  return out;
}

}  // namespace content
