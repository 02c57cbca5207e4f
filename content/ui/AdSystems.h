#pragma once
// The ad systems of the main scene, alive for the whole run: the ad facade with its default
// native-ad rectangle, push item and message item (screen areas the channel draws its ads into),
// the gameplay facade for rewarded videos and break points, the ad pacing, and the "common"
// channel's one-time coin grant.
namespace game {
class ZorvAdsManager;
}

namespace content {

inline constexpr const char* kNativeAdRectName = "OriginAdsRect";
inline constexpr const char* kPushItemName = "ZorvPushItem";
inline constexpr const char* kMessageItemName = "ZorvMsgItem";

game::ZorvAdsManager* BuildAdSystems();

}  // namespace content
