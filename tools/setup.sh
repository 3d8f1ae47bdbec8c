# What ./play and ./test share: installing what is missing, and building. Run from the project's root.

# Debian 12 packages, by what they are for.
declare -A PACKAGES=(
  ["building"]="clang-16 cmake ninja-build mold ccache pkgconf"
  ["the window, drawing and sound"]="libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri"
  ["maths, text formatting and options"]="libglm-dev libfmt-dev libcli11-dev"
  ["things that fall and roll"]="libbox2d-dev"
  ["files and the network"]="nlohmann-json3-dev zlib1g-dev libzstd-dev libzip-dev libpng-dev libcurl4-openssl-dev"
  ["writing in thirteen languages"]="libfreetype-dev libharfbuzz-dev libfribidi-dev libunibreak-dev fonts-quicksand fonts-noto-core fonts-noto-cjk"
  ["baking pictures, music and the clock's voice"]="librsvg2-dev libxml2-dev libyaml-cpp-dev libfluidsynth-dev timgm6mb-soundfont espeak-ng"
  ["the tests"]="libgtest-dev libgmock-dev"
)

STOCK_PACKAGE=@iconify-json/fluent-emoji-flat@1.2.6
STOCK_SHA256=f5f4cf457c0db2ad5a2e42e033e02e0c87d10e43d0164cfffb3bb84914970a63
STOCK_FOLDER=build/stock

say() { printf '\n== %s\n' "$*"; }

is_debian_12() { grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; }

as_root() { if ((EUID == 0)); then "$@"; else sudo "$@"; fi; }

install_packages() {
  local installed purpose package missing=() reasons=()
  installed=$'\n'$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')$'\n'
  for purpose in "${!PACKAGES[@]}"; do
    local lacking=()
    for package in ${PACKAGES[$purpose]}; do
      [[ $installed == *$'\ninstalled '"$package"$'\n'* ]] || lacking+=("$package")
    done
    ((${#lacking[@]} == 0)) || { missing+=("${lacking[@]}") && reasons+=("for $purpose: ${lacking[*]}"); }
  done
  if [[ ! -f $STOCK_FOLDER/icons.json ]] && ! command -v npm >/dev/null; then
    missing+=(npm ca-certificates) && reasons+=("for fetching the stock pictures: npm ca-certificates")
  fi
  ((${#missing[@]} > 0)) || return 0

  say "Installing Debian packages (this needs root)"
  printf '   %s\n' "${reasons[@]}"
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

name_packages() {
  local purpose
  say "Tidetown needs npm and your system's equivalents of these Debian 12 packages"
  for purpose in "${!PACKAGES[@]}"; do echo "   for $purpose: ${PACKAGES[$purpose]}"; done
}

fetch_stock_pictures() {
  [[ ! -f $STOCK_FOLDER/icons.json ]] || return 0
  say "Fetching the stock pictures ($STOCK_PACKAGE)"
  local download=$STOCK_FOLDER.part
  rm -rf "$download" "$STOCK_FOLDER" && mkdir -p "$download"
  npm pack --loglevel=error --pack-destination "$download" "$STOCK_PACKAGE" >/dev/null
  tar --extract --file "$download"/*.tgz --directory "$download" --strip-components=1
  sha256sum --check --quiet <<<"$STOCK_SHA256  $download/icons.json"
  mv "$download" "$STOCK_FOLDER"
}

set_up() {
  if is_debian_12; then
    install_packages
  elif [[ ! -f build/build.ninja ]]; then
    name_packages
  fi
  fetch_stock_pictures
}

# build PRESET [TARGET...]
build() {
  local folder=build
  [[ $1 == default ]] || folder=build/$1
  if [[ ! -f $folder/build.ninja ]]; then
    say "Building ($1). The first time takes a few minutes"
    cmake --preset "$1" --log-level=WARNING
  fi
  ninja -C "$folder" "${@:2}"
}
