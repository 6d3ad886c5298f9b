# Sourced by ./play and ./test: the Debian 12 packages that each needs, and the build that they share.

source scripts/packages.sh

game_packages=(
  g++ cmake ninja-build pkgconf ccache mold
  libsdl2-dev libsdl2-mixer-dev libgles-dev libegl1 libgl1-mesa-dri
  libglm-dev libbullet-dev libtinygltf-dev libstb-dev libfreetype-dev
  libcurl4-openssl-dev ca-certificates nettle-dev nlohmann-json3-dev libfmt-dev libutfcpp-dev
  fonts-league-spartan fonts-wqy-microhei
)

test_packages=(libgtest-dev libgmock-dev libcpp-httplib-dev libx11-dev clang-format xvfb xauth xdotool
  openssl)

# build PRESET FOLDER [TARGET...]
build() {
  local preset=$1 folder=$2
  shift 2
  # A compiler needs up to a gigabyte, so a small machine runs fewer than it has cores.
  local jobs gigabytes
  gigabytes=$(awk '/^MemTotal/ { print int($2 / 1000000) }' /proc/meminfo)
  jobs=$(($(nproc) < gigabytes ? $(nproc) : gigabytes))
  [ -f "$folder/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
  ninja -C "$folder" -j "${JOBS:-$((jobs > 0 ? jobs : 1))}" "$@"
}
