/*
 * Owns a texture made on first use, a stack of pixel copies for undo and a flag for unsaved edits.
 * StoreState has to run before an edit for Undo to bring back what was there, and Apply after it.
 * Save and Load carry the pixels through PlayerPrefs.
 */
#include "engine/facilities/paint/PaintableTexture.h"

#include "engine/core/Base64.h"
#include "engine/core/GameObject.h"
#include "engine/facilities/paint/Paintable.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>

namespace engine {

Texture& PaintableTexture::GetTexture() { return *GetTextureShared(); }

const std::shared_ptr<Texture>& PaintableTexture::GetTextureShared() {
  if (!texture_) {
    texture_ = std::make_shared<Texture>(std::max(size, 1), std::max(size, 1), Color(0, 0, 0, 0));
    texture_->SetName(saveName.empty() ? "paint" : saveName);
    // texture_ must be set by now: ShowPainting comes back here for it, and would find nothing to
    // show otherwise.
    if (Paintable* paintable = GetComponent<Paintable>()) paintable->ShowPainting();
  }
  return texture_;
}

void PaintableTexture::StoreState() {
  undoStates_.push_back(GetTexture().Pixels());
  // The front is the oldest: with a limit of 10 the eleventh state pushes out the first. A limit
  // of 0 or less still keeps one.
  if (static_cast<int>(undoStates_.size()) > std::max(maxUndoStates, 1)) undoStates_.erase(undoStates_.begin());
}

bool PaintableTexture::Undo() {
  if (undoStates_.empty()) return false;
  GetTexture().MutablePixels() = std::move(undoStates_.back());
  undoStates_.pop_back();
  Apply();
  return true;
}

void PaintableTexture::Clear() {
  GetTexture().Fill(Color(0, 0, 0, 0));
  Apply();
}

void PaintableTexture::Apply() {
  GetTexture().Apply();
  unsaved_ = true;
}

void PaintableTexture::Save() {
  if (saveName.empty()) {
    Log::Warning("the painting on '{}' has no save name and is not saved", GetName());
    return;
  }
  PlayerPrefs::SetString(saveName, Base64Encode(GetTexture().EncodePng()));
  unsaved_ = false;
}

void PaintableTexture::Load() {
  unsaved_ = false;
  if (saveName.empty() || !PlayerPrefs::HasKey(saveName)) {
    if (texture_) {
      texture_->Fill(Color(0, 0, 0, 0));
      texture_->Apply();
    }
    return;
  }
  Texture& texture = GetTexture();
  // Blank first, so each failure below needs only its warning.
  texture.Fill(Color(0, 0, 0, 0));
  const auto encoded = Base64Decode(PlayerPrefs::GetString(saveName));
  if (!encoded) {
    Log::Warning("the painting saved under '{}' is not Base64; it starts blank", saveName);
  } else if (auto image = Texture::LoadFromMemory(*encoded, saveName); !image) {
    Log::Warning("the painting saved under '{}' is not an image; it starts blank", saveName);
  } else if (image->GetWidth() != texture.GetWidth() || image->GetHeight() != texture.GetHeight()) {
    Log::Warning("the painting saved under '{}' is {}x{}, not {}x{}; it starts blank", saveName, image->GetWidth(),
                 image->GetHeight(), texture.GetWidth(), texture.GetHeight());
  } else {
    // Reached only for equal sizes, so the pixel buffer keeps the length the texture expects.
    texture.MutablePixels() = image->Pixels();
  }
  // Applied on the texture itself, since this class's Apply() would mark the freshly loaded
  // painting as unsaved.
  texture.Apply();
}

}  // namespace engine
