/*
 * Points the holder's bgm at AudioMrg's music, or leaves it untouched without an AudioMrg.
 */
#include "content/days/DayMusic.h"

#include "game/core/AudioMrg.h"
#include "game/monetization/VoskGameManager.h"

namespace content {

void BuildDayMusic(game::VoskGameManager& holder) {
  if (game::AudioMrg* audio = game::AudioMrg::instance.Get()) holder.bgm = audio->music;
}

}  // namespace content
