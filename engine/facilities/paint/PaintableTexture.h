#pragma once
// The texture painted onto a Paintable's surfaces: transparent where nothing was painted, drawn
// over the surfaces' own colour. It keeps undo states, and is saved under a name in the
// preference store (a PNG image, Base64 encoded) so every object that carries the same save
// name shows the same painting, also after a restart.
#include "engine/core/Behaviour.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class PaintableTexture : public Behaviour {
 public:
  static constexpr int kDefaultSize = 512;
  static constexpr int kDefaultUndoStates = 10;

  // The side of the square texture; takes effect when the texture is made (on first use).
  int size = kDefaultSize;
  // The oldest undo state is dropped beyond this many.
  int maxUndoStates = kDefaultUndoStates;
  std::string saveName;

  // Made on first use, blank; from then on the Paintable on this object shows it. Objects of a
  // model that was never painted so never hold one.
  Texture& GetTexture();
  const std::shared_ptr<Texture>& GetTextureShared();
  bool HasTexture() const { return texture_ != nullptr; }

  void StoreState();
  // Steps back to the last stored state; false (and nothing changes) when there is none.
  bool Undo();
  int UndoStateCount() const { return static_cast<int>(undoStates_.size()); }
  // Wipes the painting; the undo states are kept, so a clear can be undone.
  void Clear();
  // The edits become visible.
  void Apply();
  // Painted, undone or cleared since it was last loaded or saved.
  bool HasUnsavedChanges() const { return unsaved_; }

  // Under saveName. A texture saved under no name is not saved, with a warning.
  void Save();
  // What was saved under saveName, or blank when nothing was (without making a texture for it
  // when there is none yet). Saved text that is not Base64, not
  // an image, or an image of another size leaves the texture blank with a warning that names the
  // key; the saved text itself is kept, so nothing is lost until the next save.
  void Load();

 private:
  std::shared_ptr<Texture> texture_;
  std::vector<std::vector<std::uint8_t>> undoStates_;
  bool unsaved_ = false;
};

}  // namespace engine
