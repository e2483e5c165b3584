# Shared by the scripts: moves to the project's root, installs what is missing, and builds.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# installed PACKAGE: whether the Debian package is there.
installed() {
  [[ $(dpkg-query -W -f '${Status}' "$1" 2>/dev/null) == 'install ok installed' ]]
}

# need PACKAGE...: installs the Debian packages that are not there yet, and the foreign architectures they name.
need() {
  local package missing=() root=()
  for package in "$@"; do
    installed "$package" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || root=(sudo)
  echo "Installing ${missing[*]}" >&2
  for package in "${missing[@]}"; do  # adding an architecture that is there already does nothing
    [[ $package != *:* ]] || "${root[@]}" dpkg --add-architecture "${package#*:}"
  done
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
    windows32) need g++-mingw-w64-i686-posix wine wine64 wine32:i386 googletest ;;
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
  # A prefix made before wine32 came has no syswow64, and no program starts in it; wineboot cannot mend it.
  if installed wine32:i386 && [[ ! -d $WINEPREFIX/drive_c/windows/syswow64 ]]; then
    rm -rf "$WINEPREFIX"
  fi
  mkdir -p "$WINEPREFIX"
  wineserver --persistent || true
  wineboot --init >/dev/null 2>&1
}
