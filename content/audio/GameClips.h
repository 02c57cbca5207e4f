#pragma once
// The sounds under the game's clip names (AudioClipPath): the engine's built-in sounds where one
// fits the name, and small recipes for the rest.
namespace content {

// Registers a loader for every name of AudioClipPath that has none yet; the clips are
// synthesised on first load.
void RegisterGameClips();

}  // namespace content
