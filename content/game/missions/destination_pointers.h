#pragma once

class GameObject;

namespace Content {

// A big pin that bobs over a place on the road. Each is a new, inactive root.
GameObject& BuildTaxiPointer();
GameObject& BuildFirePointer();

}  // namespace Content
