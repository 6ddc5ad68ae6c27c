/*
 * Declares the template from which a mission's water barrels are cloned.
 */
#pragma once

#include "engine/scene/template.h"

namespace Content::Fire {

Template BarrelTemplate();

}  // namespace Content::Fire
