#pragma once

#include "engine/scene/template.h"

namespace Content {

/// The taxi's passenger, a `TaxiCharacter` in any of the townsfolk's skins.
Template PassengerTemplate();

}  // namespace Content
