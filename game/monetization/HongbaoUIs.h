#pragma once
// The overlay that holds the red-packet windows, drawn above every other canvas. One per run,
// made on first use from the "HongbaoStarterCanvas" resource; it survives day changes.
#include "game/monetization/HongbaoUI.h"

#include <typeinfo>
#include <vector>

namespace engine {
class Canvas;
}

namespace game::HongbaoStarter {

class HongbaoUIs : public engine::Behaviour {
 public:
  static constexpr const char* kResourceName = "HongbaoStarterCanvas";
  // Above every game canvas, whatever orders they use.
  static constexpr int kMinimumSortingOrder = 1000;

  std::vector<engine::Ref<HongbaoUI>> uis;
  engine::Ref<engine::Canvas> canvas;
  bool inited = false;

  // Null, with a warning, when the resource is missing.
  static HongbaoUIs* Instance();
  static HongbaoUIs* InstanceIfAny() { return s_instance.Get(); }
  // One above the highest of `floor` and every root canvas but `except`.
  static int OrderAboveAll(int floor, const engine::Canvas* except);

  // Shows the first window of type T; without one the back action runs at once.
  template <typename T>
  void Show(BackAction back) {
    if (T* ui = Find<T>()) return ui->Show(std::move(back));
    engine::Log::Warning("red packets: the overlay has no {} window", typeid(T).name());
    if (back) back();
  }
  // Hides the first window of type T, running its back action.
  template <typename T>
  void Hide() {
    if (T* ui = Find<T>()) ui->Hide(true);
  }
  template <typename T>
  bool isShowing() const {
    const T* ui = Find<T>();
    return ui && ui->IsShowing();
  }
  void HideAll();
  bool isShowingAny() const;
  void SetVisible(bool visible);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  template <typename T>
  T* Find() const {
    for (const auto& ui : uis) {
      if (auto* found = dynamic_cast<T*>(ui.Get())) return found;
    }
    return nullptr;
  }

  static inline engine::Ref<HongbaoUIs> s_instance;
  static inline engine::StaticReset s_reset{[] { s_instance = {}; }};
};

}  // namespace game::HongbaoStarter
