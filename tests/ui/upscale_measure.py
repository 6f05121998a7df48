#!/usr/bin/python3
"""Says whether part of a screenshot shows an image enlarged from a smaller
bitmap or one rendered at its size: the figures of upscale_measure.h.

    upscale_measure.py SCREENSHOT X Y WIDTH HEIGHT SCALE

X, Y, WIDTH and HEIGHT are device pixels of the screenshot; SCALE is the
display scale (2 for 2x; the blocks are SCALE x SCALE). Prints the share of
one-colour blocks (1.0 for pixels repeated), the edge sharpness (about 0.3
or less for smooth enlarging, 0.45 to 0.5 for a crisp rendering) and the
verdict. Needs python3-pil and python3-numpy.
"""

import sys

import numpy as np
from PIL import Image


def uniform_block_share(rgb, scale):
    h, w = rgb.shape[0] // scale * scale, rgb.shape[1] // scale * scale
    blocks = rgb[:h, :w].reshape(h // scale, scale, w // scale, scale, 3)
    return float((blocks == blocks[:, :1, :, :1]).all(axis=(1, 3, 4)).mean())


def edge_sharpness(rgb):
    grey = rgb.astype(float) @ np.array([0.299, 0.587, 0.114])
    near = np.concatenate([(grey[:, 1:-1] - grey[:, :-2]).ravel(), (grey[1:-1] - grey[:-2]).ravel()])
    far = np.concatenate([(grey[:, 2:] - grey[:, :-2]).ravel(), (grey[2:] - grey[:-2]).ravel()])
    total = (far ** 2).sum()
    return float((near ** 2).sum() / total) if total else 1.0


def main():
    if len(sys.argv) != 7:
        sys.exit(__doc__.strip().splitlines()[2].strip())
    x, y, w, h, scale = (int(v) for v in sys.argv[2:])
    rgb = np.array(Image.open(sys.argv[1]).convert('RGB'))[y:y + h, x:x + w]
    if rgb.shape[:2] != (h, w):
        sys.exit('the region runs past the screenshot')
    uniform, sharpness = uniform_block_share(rgb, scale), edge_sharpness(rgb)
    verdict = 'enlarged' if uniform >= 0.99 or sharpness < 0.4 else 'rendered'
    print('uniform %dx%d blocks %.3f, edge sharpness %.3f: %s' % (scale, scale, uniform, sharpness, verdict))


if __name__ == '__main__':
    main()
