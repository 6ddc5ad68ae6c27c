#pragma once

namespace Content {

void BuildGarageScene();

}  // namespace Content
