#!/usr/bin/env bash
# Fails when code reaches past its layer. The layers, lowest first:
#   platform < localisation < shell < a game's rules (GAME/) < the scene kit (scenes/)
#   < a game's scene (GAME/scene/) < app
# (examples/ sits on the platform alone). Each folder includes only its own layer and those
# below it, a game never another game, and the scene kit no game at all. Game and scene code
# also keeps to the platform layer for SDL, the clock, files and random devices.
set -u
root=${1:-.}
cd "$root" || exit 2
status=0
# The game folders, as the games table names them.
mapfile -t games < <(sed -nE 's/^QUARTET_GAME[A-Z_]*\("[^"]*", *([a-z0-9_]+).*/\1/p' scenes/games.def)

# The layer a path of the tree belongs to: platform, localisation, shell, scenes, examples,
# app, GAME (its rules) or GAME/scene; nothing for paths outside the layers.
layer_of() {
  local path=$1 top=${1%%/*} g
  case $top in
    platform | localisation | shell | scenes | examples | app) echo "$top"; return ;;
  esac
  for g in "${games[@]}"; do
    if [ "$top" = "$g" ]; then
      case $path in
        "$g"/scene/*) echo "$g/scene" ;;
        *) echo "$g" ;;
      esac
      return
    fi
  done
}

# The layers a layer may include.
allowed_for() {
  case $1 in
    platform) echo "platform" ;;
    localisation) echo "platform localisation" ;;
    shell) echo "platform localisation shell" ;;
    scenes) echo "platform localisation shell scenes" ;;
    examples) echo "platform examples" ;;
    */scene) echo "platform localisation shell scenes ${1%/scene} $1" ;;
    *) echo "platform localisation shell $1" ;;
  esac
}

# Every quoted include, resolved the way the compiler does: beside the file first, then from
# the top of the tree.
check_folder() {
  local dir=$1 file inc resolved from to allowed
  while IFS= read -r file; do
    from=$(layer_of "$file")
    [ -n "$from" ] || continue
    allowed=" $(allowed_for "$from") "
    while IFS= read -r inc; do
      resolved=$inc
      [ -e "${file%/*}/$inc" ] && resolved=$(realpath -m --relative-to=. "${file%/*}/$inc")
      to=$(layer_of "$resolved")
      [ -n "$to" ] || continue
      if [[ $allowed != *" $to "* ]]; then
        echo "$file ($from) includes $inc ($to)"; status=1
      fi
    done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/p' "$file")
  done < <(find "$dir" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.def' -o -name '*.inc' \) | sort)
}

for d in platform localisation shell scenes examples "${games[@]}"; do
  [ -d "$d" ] && check_folder "$d"
done

forbidden='#include[[:space:]]*[<"](SDL|chrono|random|fstream|filesystem|ctime|time\.h|sys/|unistd)|std::chrono|std::random_device|std::rand\b|\bfopen\(|\bgetenv\(|\btime\(nullptr\)'
for d in shell localisation scenes "${games[@]}"; do
  [ -d "$d" ] || continue
  if hits=$(grep -rnE "$forbidden" "$d" --include='*.h' --include='*.cpp'); then
    echo "$d reaches past the platform layer:"; echo "$hits"; status=1
  fi
done
[ $status -eq 0 ] && echo "layering ok"
exit $status
