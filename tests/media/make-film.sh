#!/usr/bin/env bash
# Regenerates the tests' 720p film from ffmpeg's test source: 4 s of 1280x720 at 30 frames a
# second, WebM VP8 without sound (what Debian's web engine plays), small rather than sharp.
set -euo pipefail
cd "$(dirname "$0")"
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "testsrc2=size=1280x720:rate=30" -t 4 \
    -c:v libvpx -b:v 100k -crf 40 -g 30 -pix_fmt yuv420p -an film-720p.webm
