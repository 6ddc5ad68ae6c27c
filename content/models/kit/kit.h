#pragma once

// All that it takes to make a model. Begin with `Model`.

#include "content/models/kit/decals.h"
#include "content/models/kit/model_meshes.h"
#include "content/models/kit/solids.h"
