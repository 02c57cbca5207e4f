/*
 * Puts each wanted food of the catalogue on a stage in a world drawn off screen, captures the
 * frame and pastes three cut-outs of it, the label, the play view and the tray view, into one
 * large image that is written as a PNG at the end. The first captured frame fixes the tile sizes
 * and the size of the sheet, and later foods are placed on that same grid by their index. The
 * result is 0 on success, 1 when the backend, a capture or the writing fails, and 2 when the
 * filter leaves no food.
 */
#include "app/ContactSheet.h"

#include "app/GameIdentity.h"
#include "content/foods/FoodContactStage.h"
#include "engine/backend/Backend.h"
#include "engine/backend/sdl/PngFile.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace app {
namespace {

constexpr int kMostColumns = 6;
// In pixels: between tiles, around the sheet's edge, and between the two views inside a tile.
constexpr int kGap = 6;
// Frames between putting a food on the stage and reading the screen: its objects start on the
// first, the tray camera frames the set on the second.
constexpr int kSettleFrames = 3;
constexpr std::uint8_t kSheetColour[4] = {250, 240, 230, 255};

// `from` (screen pixels, origin bottom left) copied to the sheet with its top-left corner at
// (x, y); what lies off the frame stays the sheet's colour.
void Paste(const engine::FrameImage& frame, const engine::Rect& from, engine::FrameImage& sheet, int x, int y) {
  const int width = static_cast<int>(from.width), height = static_cast<int>(from.height);
  // Rects count y from the bottom while image rows run from the top. In a frame 960 high, a rect
  // at y 100 and 200 high starts at row 960 - 100 - 200 = 660.
  const int left = static_cast<int>(from.x), top = frame.height - static_cast<int>(from.y) - height;
  for (int row = 0; row < height; ++row) {
    const int sourceRow = top + row, sheetRow = y + row;
    if (sourceRow < 0 || sourceRow >= frame.height || sheetRow < 0 || sheetRow >= sheet.height) continue;
    for (int column = 0; column < width; ++column) {
      const int sourceColumn = left + column, sheetColumn = x + column;
      if (sourceColumn < 0 || sourceColumn >= frame.width || sheetColumn < 0 || sheetColumn >= sheet.width) continue;
      // Four bytes a pixel; the row is widened to size_t before multiplying, so a large sheet does
      // not overflow int.
      std::memcpy(&sheet.rgba[(static_cast<std::size_t>(sheetRow) * sheet.width + sheetColumn) * 4],
                  &frame.rgba[(static_cast<std::size_t>(sourceRow) * frame.width + sourceColumn) * 4], 4);
    }
  }
}

// The label band is cut to the tile's width around the middle of the name.
engine::Rect Narrowed(engine::Rect rect, float width) {
  // A label 540 wide at x 0, cut to 300, starts at x 120.
  return {rect.x + (rect.width - width) * 0.5f, rect.y, width, rect.height};
}

}  // namespace

int WriteContactSheet(const Options& options) {
  std::vector<content::FoodRecord> records;
  for (const content::FoodRecord& record : content::FoodCatalogue::Default().Records()) {
    const auto& wanted = options.contactSheetFoods;
    // Names must match exactly. A name that matches nothing goes unreported as long as another one
    // matches.
    if (wanted.empty() || std::find(wanted.begin(), wanted.end(), game::ToString(record.data->Type)) != wanted.end())
      records.push_back(record);
  }
  if (records.empty()) {
    std::fprintf(stderr, "bento: --foods names no food of the catalogue\n");
    return 2;
  }
  // Nothing is shown: the sheet is drawn off screen wherever it runs, and no save is opened.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::BackendSettings settings;
  settings.title = kGameTitle;
  settings.width = options.windowWidth;
  settings.height = options.windowHeight;
  settings.device = options.device;
  settings.openGlEs = options.openGlEs;
  settings.vsync = false;
  std::string error;
  std::unique_ptr<engine::Backend> backend = engine::CreateSdlBackend(settings, error);
  if (!backend) {
    std::fprintf(stderr, "bento: %s\n", error.c_str());
    return 1;
  }
  // The block below ends the stage and the world before the backend goes. A failed capture leaves
  // the loop by break, not return, so that Detach is still reached.
  int result = 0;
  {
    engine::World world{engine::WorldConfig{}};
    backend->Attach(world);
    content::FoodContactStage stage;
    engine::FrameImage sheet;
    int columns = 1, tileWidth = 0, tileHeight = 0, labelHeight = 0, playSize = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
      stage.Show(records[i]);
      for (int frame = 0; frame < kSettleFrames; ++frame) {
        backend->PollEvents(world);
        world.Step();
        backend->Present();
      }
      engine::FrameImage frame;
      if (!backend->CaptureFrame(frame)) {
        std::fprintf(stderr, "bento: no frame was drawn for the contact sheet\n");
        result = 1;
        break;
      }
      const engine::Rect play = stage.PlayView(), tray = stage.TrayView(), label = stage.LabelView();
      if (sheet.rgba.empty()) {
        playSize = static_cast<int>(play.width);
        labelHeight = static_cast<int>(label.height);
        tileWidth = playSize + static_cast<int>(tray.width) + kGap;
        tileHeight = labelHeight + playSize;
        columns = std::min<int>(kMostColumns, static_cast<int>(records.size()));
        // Rounds up: 8 foods in 6 columns take (8 + 5) / 6 = 2 rows.
        const int rows = static_cast<int>((records.size() + columns - 1) / columns);
        sheet.width = columns * (tileWidth + kGap) + kGap;
        sheet.height = rows * (tileHeight + kGap) + kGap;
        sheet.rgba.resize(static_cast<std::size_t>(sheet.width) * sheet.height * 4);
        for (std::size_t p = 0; p < sheet.rgba.size(); p += 4) std::memcpy(&sheet.rgba[p], kSheetColour, 4);
      }
      // With 6 columns, index 7 lands in column 1 of row 1, both counted from 0.
      const int x = kGap + static_cast<int>(i % columns) * (tileWidth + kGap);
      const int y = kGap + static_cast<int>(i / columns) * (tileHeight + kGap);
      Paste(frame, Narrowed(label, static_cast<float>(tileWidth)), sheet, x, y);
      Paste(frame, play, sheet, x, y + labelHeight);
      // The tray view is centred on the play view's height: 300 against 100 puts it 100 pixels
      // lower.
      Paste(frame, tray, sheet, x + playSize + kGap, y + labelHeight + (playSize - static_cast<int>(tray.height)) / 2);
    }
    if (result == 0 && !engine::WritePng(options.contactSheet, sheet, error)) {
      std::fprintf(stderr, "bento: %s\n", error.c_str());
      result = 1;
    }
    if (result == 0)
      std::printf("contact sheet of %zu foods: %s (%dx%d)\n", records.size(), options.contactSheet.c_str(), sheet.width,
                  sheet.height);
    backend->Detach(world);
  }
  return result;
}

}  // namespace app
