set(DRIVO_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets CACHE PATH "Where the build puts the files that the game loads")

# Whatever puts files there is a dependency of this target.
add_custom_target(assets ALL)
