#pragma once

namespace Content {

void BuildMainMenu();

}  // namespace Content
