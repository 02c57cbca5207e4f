/*
 * Hands each ad call straight to the channel object from DesktopChannel::Get() and returns its
 * answer unchanged, so no state is kept here and no argument is checked.
 */
#include "channel/ADManager.h"

#include "channel/DesktopChannel.h"

namespace channel {

const char* ToString(ADResult result) {
  switch (result) {
    case ADResult::NotReady: return "NotReady";
    case ADResult::Success: return "Success";
    case ADResult::Failed: return "Failed";
  }
  // Reached only by a value outside the three enumerators, for instance one cast from an integer.
  return "?";
}

// Both callbacks arrive by value and are moved on, so captured state is not copied a second time;
// empty ones are passed along as they are.
void ADManager::OpenAd(const std::string& adName, AdCallback callBackFun, AdStartCallback adStartFun) {
  DesktopChannel::Get().OpenAd(adName, std::move(callBackFun), std::move(adStartFun));
}

bool ADManager::IsAdReady(const std::string& adName) { return DesktopChannel::Get().IsAdReady(adName); }

bool ADManager::IsAdBeOpenInLevel(const std::string& adName, int level) {
  return DesktopChannel::Get().IsAdBeOpenInLevel(adName, level);
}

// The last argument is all that separates the two native openings: false here, true in
// OpenYsAdWhenReady.
void ADManager::OpenYsAd(const engine::Rect& rect, const std::string& adName) {
  DesktopChannel::Get().OpenNativeAd(rect, adName, false);
}

void ADManager::OpenYsAdWhenReady(const engine::Rect& rect, const std::string& adName) {
  DesktopChannel::Get().OpenNativeAd(rect, adName, true);
}

void ADManager::CloseAd(const std::string& adName) { DesktopChannel::Get().CloseAd(adName); }

std::string ADManager::GetNativeData(const std::string& adName) { return DesktopChannel::Get().GetNativeData(adName); }

void ADManager::ShowMsgAD(const std::string& adName, const engine::Rect& showRect,
                          const std::vector<engine::Rect>& clickRect, AdCallback callBackFun1,
                          AdCallback callBackFun2) {
  DesktopChannel::Get().ShowMessageAd(adName, showRect, clickRect, std::move(callBackFun1), std::move(callBackFun2));
}

void ADManager::CloseMSGAD(const std::string& adName) { DesktopChannel::Get().CloseMessageAd(adName); }

}  // namespace channel
