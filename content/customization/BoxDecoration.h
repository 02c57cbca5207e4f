#pragma once
// What makes a box model wear its saved colour (and its painted stickers): every box of a model,
// in the levels, in the customisation area and on the shelf, loads the same saved look.
namespace engine {
class GameObject;
}

namespace content {

// `onlyLoad`: the box shows the saved look but ignores choices (level and shelf boxes); the box
// being decorated applies and saves each choice.
void AddBoxDecoration(engine::GameObject& box, bool onlyLoad);

}  // namespace content
