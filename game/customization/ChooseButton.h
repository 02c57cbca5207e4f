#pragma once
// A selectable tile of the colour and sticker rows: choosing it unmarks every other tile, marks
// this one and tells the colour or sticker component on the same object. A try-it tile
// (RvOnlyChoose) is chosen only after a rewarded video was watched for it, and is locked again
// each time it is activated.
#include "engine/core/Engine.h"
#include "game/customization/ChooseButtonType.h"
#include "game/monetization/LumoAnalyticsService.h"

#include <string>

namespace engine {
class Feedback;
class Image;
class Outline;
}  // namespace engine

namespace game {

class ChooseButton : public engine::Behaviour {
 public:
  static constexpr const char* kColorLocation = "TryIt_Color";
  static constexpr const char* kStickerLocation = "TryIt_Sticker";

  // Raised whenever any tile is chosen; every active tile hides its marks on it.
  static inline engine::Event<> s_OnChooseButtonClick_event;
  // Raised when this tile is chosen; heard by the colour or sticker button beside it.
  engine::Event<> LocalClickShare_event;

  ChooseButtonType type = ChooseButtonType::none;
  engine::Ref<engine::Image> m_Selected_image;
  bool isDeafult = false;
  bool useSelectionImage = false;
  bool useOutline = false;
  engine::Ref<engine::Outline> outline;
  bool RvOnlyChoose = false;
  engine::Ref<engine::GameObject> TryRv_Gobj;
  engine::Ref<engine::GameObject> TryNoRv_Gobj;
  AnalyticsParams parameters;
  std::string rvLocationName;
  bool isRvWatched = false;
  engine::Ref<engine::Feedback> chooseButton_FB;
  engine::Ref<engine::Feedback> adNotReady_FB;

  void ChooseButtonClicked();
  void EnableSelectionImage();
  void DisableSelectionImage();
  void EnableOutline();
  void DisableOutline();
  void OnRewardAdReady(bool available);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  bool Locked() const { return RvOnlyChoose && !isRvWatched; }
  void Choose();
  void OnVideoFinished();
  void LogRv(const char* event, bool withAdReady);
  static void Play(const engine::Ref<engine::Feedback>& feedback);
};

}  // namespace game
