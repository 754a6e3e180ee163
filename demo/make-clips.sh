#!/usr/bin/env bash
# Regenerates the demo portal's trailer clips from ffmpeg's test sources: 4 s, 320x180,
# WebM VP8 without sound (the web engine in Debian plays VP8/VP9, not H.264).
# A keyframe each second keeps seeking in the player quick.
set -euo pipefail
media="$(dirname "$0")/site/media"

clip() {  # clip <name> <lavfi source>
    ffmpeg -hide_banner -loglevel error -y -f lavfi -i "$2" -t 4 \
        -c:v libvpx -b:v 160k -crf 24 -g 24 -pix_fmt yuv420p -an "$media/$1.webm"
}

clip wugang "gradients=size=320x180:rate=24:c0=0x1d3557:c1=0x8ab6c9:c2=0x2a4b5c:nb_colors=3:seed=7:speed=0.04"
clip xinghe "mandelbrot=size=320x180:rate=24:start_scale=2.5:end_scale=0.4"
clip zhulin "gradients=size=320x180:rate=24:c0=0x0f3d2e:c1=0x6fae6a:c2=0xd8e8b0:nb_colors=3:seed=11:speed=0.05"
clip zhifeiji "life=size=160x90:rate=12:seed=3:life_color=0xffa94d:death_color=0x1b2a3a,scale=320:180:flags=neighbor,fps=24"
