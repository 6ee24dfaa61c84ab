/* SDL2_image's SVG reader, when built here from its source: its functions under names of
   their own, apart from the installed library's. */
#pragma once

#define IMG_isSVG QuartetSvg_isSVG
#define IMG_LoadSVG_RW QuartetSvg_LoadSVG_RW
#define IMG_LoadSizedSVG_RW QuartetSvg_LoadSizedSVG_RW
