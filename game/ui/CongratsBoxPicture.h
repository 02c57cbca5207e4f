#pragma once
// What the congratulation panel shows of the box just finished: a picture of it taken from the
// play view the moment its lid starts to close (foods in, lid still up), and the coins it earned
// once the day has counted them. Until a picture arrives (a run that draws nothing never gets
// one) the drawn miniature box stands in. Sits on an object that stays active while the panel
// is hidden, so it sees the box close before the panel comes up.
#include "engine/core/Engine.h"

#include <memory>

namespace engine {
class GameObject;
class Image;
class SceneSnapshot;
class Text;
}  // namespace engine

namespace game {

enum class LunchBoxState;
class LunchBox;

class CongratsBoxPicture : public engine::Behaviour {
 public:
  // Room around the box in the picture, as a share of its size on screen.
  static constexpr float kMargin = 0.08f;

  engine::Ref<engine::Image> picture;
  // The drawn stand-in, shown while there is no picture.
  engine::Ref<engine::GameObject> miniature;
  engine::Ref<engine::Text> coinsText;
  engine::Ref<engine::GameObject> coinsRow;

  bool HasPicture() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnLunchBoxState(LunchBoxState state);
  void TakePicture(const LunchBox& box);
  void ShowPicture(bool shown);

  std::shared_ptr<engine::SceneSnapshot> snapshot_;
  int shownCoins_ = -1;
};

}  // namespace game
