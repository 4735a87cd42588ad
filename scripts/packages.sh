# Installs the Debian packages named in the arguments that are not installed yet.
install_missing_packages() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

BUILD_PACKAGES=(build-essential cmake pkg-config libx11-dev libx11-xcb-dev libxcb-shm0-dev libxext-dev libxrandr-dev libcairo2-dev libpango1.0-dev fonts-liberation fonts-dejavu-core)
BUILD_PACKAGES+=(libfontconfig-dev)  # the program's own font configuration
TEST_PACKAGES=(googletest libgtest-dev libgmock-dev xvfb xdotool x11-utils x11-xserver-utils openbox imagemagick desktop-file-utils clang-16 libclang-rt-16-dev)
BENCH_PACKAGES=(libbenchmark-dev libx11-dev libxdamage-dev x11-apps zenity)
