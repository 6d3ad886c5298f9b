find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer glesv2 bullet freetype2 libcurl nettle stb)
find_library(TINYGLTF tinygltf REQUIRED)

add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json PkgConfig::PLATFORM
                                          ${TINYGLTF})
target_compile_definitions(libraries INTERFACE GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)
target_include_directories(libraries INTERFACE ${CMAKE_SOURCE_DIR}/src)
