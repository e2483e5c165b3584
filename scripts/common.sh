# Shared by the scripts: moves to the project's root, installs what is missing, and builds.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# need PACKAGE...: installs the Debian packages that are not there yet.
need() {
  local package missing=() root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == 'install ok installed' ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || root=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${root[@]}" apt-get update -qq >&2
  "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET [CMAKE OPTION...]
configure() {
  local preset=$1
  shift
  need cmake ninja-build
  case $preset in
    windows) need g++-mingw-w64-x86-64-posix wine wine64 googletest ;;
    windows32) need g++-mingw-w64-i686-posix ;;
    *) need g++ libqrcodegen-dev libgtest-dev zbar-tools locales ;;
  esac
  cmake --preset "$preset" --log-level=WARNING "$@" >&2
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  configure "$preset" ${CI:+-DCMAKE_COMPILE_WARNING_AS_ERROR=ON}
  cmake --build "build/$preset" ${1:+--target "$@"} >&2
}

# Gives Wine a quiet home of its own, and leaves no server behind.
start_wine() {
  export WINEPREFIX=$PWD/build/wine WINEDEBUG=-all
  trap 'wineserver --kill || true' EXIT
  mkdir -p "$WINEPREFIX"
  wineserver --persistent || true
  wineboot --init >/dev/null 2>&1
}
