#!/usr/bin/env bash
# Builds the browser build's libraries (SDL2, SDL2_ttf with FreeType and HarfBuzz, SDL2_image
# with its own PNG and SVG readers, SDL2_mixer with its own OGG decoder) as static wasm
# libraries into one prefix, from Debian's source packages. Each library's sources are
# compiled straight with emcc: their configure scripts would run emcc hundreds of times.
#   tools/web/build_libs.sh SOURCES PREFIX JOBS
# SOURCES holds the unpacked source packages, each under its package's name (script/web
# fetches them); PREFIX gets include/ and lib/.
set -euo pipefail
src=$1 prefix=$2 jobs=${3:-2}
here=$(cd "$(dirname "$0")" && pwd)
work=$prefix/obj
rm -rf "$prefix"
mkdir -p "$prefix/include/SDL2" "$prefix/lib" "$work"

sdl=$src/libsdl2 ttf=$src/libsdl2-ttf img=$src/libsdl2-image
mix=$src/libsdl2-mixer ft=$src/freetype hb=$src/harfbuzz

# Size matters more than speed for everything but the drawing paths, which run on the GPU.
common=(-Os -w -fno-exceptions)

# compile NAME FLAGS... -- SOURCES...: objects into $work/NAME, then lib NAME.a
compile() {
  local name=$1; shift
  local flags=()
  while [ "$1" != "--" ]; do flags+=("$1"); shift; done
  shift
  mkdir -p "$work/$name"
  local i=0 list=$work/$name.cmds
  : >"$list"
  for s in "$@"; do
    i=$((i + 1))
    printf '%q ' emcc -c "${common[@]}" "${flags[@]}" "$s" -o "$work/$name/$i.o" >>"$list"
    printf '\n' >>"$list"
  done
  xargs -d '\n' -P "$jobs" -I{} bash -c {} <"$list"
  emar rcs "$prefix/lib/lib$name.a" "$work/$name"/*.o
}

# SDL2: the emscripten video, audio, joystick and timer back ends and the generic rest; files
# of other systems are guarded by the emscripten configuration header and compile to nothing.
cp "$sdl"/include/*.h "$prefix/include/SDL2/"
sdl_srcs=()
for d in . atomic audio audio/emscripten audio/dummy audio/disk cpuinfo dynapi events file \
         filesystem/emscripten haptic haptic/dummy joystick joystick/emscripten locale \
         locale/emscripten misc misc/emscripten power power/emscripten render render/opengles2 \
         render/software sensor sensor/dummy stdlib thread thread/generic timer timer/unix \
         video video/emscripten video/dummy video/yuv2rgb loadso/dlopen; do
  for f in "$sdl/src/$d"/*.c; do sdl_srcs+=("$f"); done
done
compile SDL2 -I"$sdl/include" -I"$sdl/src" -- "${sdl_srcs[@]}"

# FreeType: TrueType fonts only, drawn in grey levels; no compressed fonts, so no zlib.
mkdir -p "$work/ftconf"
cat >"$work/ftconf/quartet_ftoption.h" <<'H'
#include <freetype/config/ftoption.h>
#undef FT_CONFIG_OPTION_USE_ZLIB
#undef FT_CONFIG_OPTION_USE_LZW
#undef FT_CONFIG_OPTION_USE_BZIP2
#undef FT_CONFIG_OPTION_USE_PNG
#undef FT_CONFIG_OPTION_USE_BROTLI
#undef FT_CONFIG_OPTION_USE_HARFBUZZ
H
cat >"$work/ftconf/quartet_ftmodule.h" <<'H'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
H
ft_flags=(-DFT2_BUILD_LIBRARY -I"$ft/include" -I"$work/ftconf"
  '-DFT_CONFIG_OPTIONS_H="quartet_ftoption.h"' '-DFT_CONFIG_MODULES_H="quartet_ftmodule.h"')
ft_srcs=()
for f in ftbase ftbbox ftbitmap ftdebug ftglyph ftinit ftmm ftstroke ftsynth ftsystem; do
  ft_srcs+=("$ft/src/base/$f.c")
done
for f in autofit/autofit truetype/truetype sfnt/sfnt smooth/smooth psnames/psnames; do
  ft_srcs+=("$ft/src/$f.c")
done
compile freetype "${ft_flags[@]}" -- "${ft_srcs[@]}"
mkdir -p "$prefix/include/freetype2"
cp -r "$ft/include/." "$prefix/include/freetype2/"
cp "$work/ftconf"/*.h "$prefix/include/freetype2/"

# HarfBuzz, one file, single-threaded, over FreeType: shapes text as the desktop's SDL2_ttf does.
compile harfbuzz -DHAVE_FREETYPE -DHB_NO_MT -I"$prefix/include/freetype2" "${ft_flags[@]:1}" -- \
  "$hb/src/harfbuzz.cc"
mkdir -p "$prefix/include/harfbuzz"
cp "$hb"/src/hb*.h "$prefix/include/harfbuzz/"

compile SDL2_ttf -DTTF_USE_HARFBUZZ=1 -I"$prefix/include/SDL2" -I"$prefix/include/freetype2" \
  "${ft_flags[@]:1}" -I"$prefix/include/harfbuzz" -- "$ttf/SDL_ttf.c"
cp "$ttf/SDL_ttf.h" "$prefix/include/SDL2/"

# SDL2_image: PNG through stb_image, SVG through nanosvg, PNG out through miniz; the other
# formats' files compile to their "not supported" stubs.
img_srcs=()
for f in "$img"/IMG*.c; do
  case $f in *IMG_WIC.c | *IMG_svg.c) continue ;; esac
  img_srcs+=("$f")
done
img_flags=(-DLOAD_PNG -DLOAD_SVG -DUSE_STBIMAGE -I"$prefix/include/SDL2")
# nanosvg rasterises every picture, without threads on the web: at -O3 its small helpers are
# inlined and a screen's background takes far less time, to the same pixels.
compile SDL2_image_svg -O3 "${img_flags[@]}" -- "$img/IMG_svg.c"
compile SDL2_image "${img_flags[@]}" -- "${img_srcs[@]}"
cp "$work/SDL2_image_svg/1.o" "$work/SDL2_image/svg.o"
rm -f "$prefix/lib/libSDL2_image.a" "$prefix/lib/libSDL2_image_svg.a"
emar rcs "$prefix/lib/libSDL2_image.a" "$work/SDL2_image"/*.o
cp "$img/SDL_image.h" "$prefix/include/SDL2/"

# SDL2_mixer: WAV and OGG (stb_vorbis), nothing else.
mix_srcs=("$mix"/src/*.c "$mix"/src/codecs/*.c)
compile SDL2_mixer -DMUSIC_WAV -DMUSIC_OGG -DOGG_USE_STB -I"$prefix/include/SDL2" \
  -I"$mix/include" -I"$mix/src" -I"$mix/src/codecs" -- "${mix_srcs[@]}"
cp "$mix/include/SDL_mixer.h" "$prefix/include/SDL2/"

rm -rf "$work"
echo "web libraries in $prefix"
